/*
 * Builds the program's main window and holds the one instance that the free functions of Hoofd.h
 * reach through g_hoofd. The menus and the toolbar are built from the kMenus and kButtons tables,
 * and each item or button is registered by object name or key, so that menuItem and toolButton can
 * look it up. The window has two states: SluitCompetitie switches it to no competition, and
 * ToonGeladenCompetitie switches it to a loaded competition. Between them, BlokkeerMenu switches
 * off groups of items while a working window is open. The toolbar also carries a round chooser,
 * which is visible only while a competition is loaded, and the club logo, which showLogo scales.
 * Unloading runs once, whether it starts from a close or from destruction.
 */
#include "shell/mdiHoofd.h"

#include "competitions/CompetitieBestand.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "shell/ErrorReport.h"
#include "shell/FileChecks.h"
#include "shell/Hoofd.h"
#include "shell/ImageList.h"
#include "shell/PrintPaginaKop.h"
#include "shell/ModStootwerk.h"
#include "shell/PictureBox.h"
#include "shell/Twips.h"
#include "shell/cLogo.h"
#include "shell/WindowParts.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace sw {
namespace {

// Set by the constructor and cleared by the destructor; while it is null, every free function
// below returns null or an empty image, or does nothing.
mdiHoofd *g_hoofd = nullptr;

const QString kProductCaption = QStringLiteral("Stootwerk FreeWare XP");
const QString kMakerCaption = QStringLiteral("Ravelijn");
const QString kGeenCompetitie = QStringLiteral("Er is momenteel geen competitie geladen");
const QString kGeladenCompetitie = QStringLiteral("Geladen competitie:");

// Indexes into the image list for the status bar's second panel: one for a loaded competition, one
// for none.
constexpr int kLoadedImage = 4;
constexpr int kNoCompetitionImage = 19;

using Handler = void (mdiHoofd::*)();

// An item with a null handler, which every separator has, gets no triggered connection.
struct ItemDef {
    const char *name;
    const char *caption; // "-": a separator
    const char *shortcut;
    bool enabled;
    Handler handler;
};

// The enabled flag is set on the menu's own action; a switched-off menu also stops its items'
// shortcuts, as the triggered handler checks.
struct MenuDef {
    const char *name;
    const char *caption;
    bool enabled;
    std::initializer_list<ItemDef> items;
};

// The menu bar: every top menu and item with its caption, shortcut and enabled flag at start
// (the no-competition state).
const std::initializer_list<MenuDef> kMenus = {
    {"mnuBestand",
     "Bestand",
     true,
     {
         {"mnuBestandNieuw", "Nieuwe competitie aanmaken", "Ctrl+N", true, &mdiHoofd::mnuBestandNieuw_Click},
         {"mnuBestandOpen", "Bestaande competitie openen", "Ctrl+O", true, &mdiHoofd::mnuBestandOpen_Click},
         {"mnuBestandStreep01", "-", "", true, nullptr},
         {"mnuBestandRestore", "Restore competitie", "", true, &mdiHoofd::mnuBestandRestore_Click},
         {"mnuBestandBackup", "Backup competitie", "Ctrl+B", false, &mdiHoofd::mnuBestandBackup_Click},
         {"mnuBestandStreep02", "-", "", true, nullptr},
         {"mnuBestandSluiten", "Huidige competitie sluiten", "", false, &mdiHoofd::mnuBestandSluiten_Click},
         {"mnuBestandExit", "Programma afsluiten", "Ctrl+Q", true, &mdiHoofd::mnuBestandExit_Click},
     }},
    {"mnuLeden",
     "Ledenbeheer",
     true,
     {
         {"mnuLedenNieuw", "Nieuw lid invoeren", "", true, &mdiHoofd::mnuLedenNieuw_Click},
         {"mnuLedenWijzig", "Bestaand lid wijzigen", "", true, &mdiHoofd::mnuLedenWijzig_Click},
         {"mnuLedenDelete", "Bestaand lid verwijderen", "", true, &mdiHoofd::mnuLedenDelete_Click},
         {"mnuLedenStreep01", "-", "", true, nullptr},
         {"mnuLedenOverzicht", "Overzicht leden", "", true, &mdiHoofd::mnuLedenOverzicht_Click},
         {"mnuLedenEtiket", "Etiketten uitdraaien", "", true, &mdiHoofd::mnuLedenEtiket_Click},
         {"mnuLedenStreep02", "-", "", true, nullptr},
         {"mnuLedenBackup", "Backup leden", "", true, &mdiHoofd::mnuLedenBackup_Click},
         {"mnuLedenRestore", "Restore leden", "", true, &mdiHoofd::mnuLedenRestore_Click},
     }},
    {"mnuDisciplines",
     "Disciplines",
     true,
     {
         {"mnuDisciplinesOverzicht", "Overzicht disciplines", "", true,
          &mdiHoofd::mnuDisciplinesOverzicht_Click},
     }},
    {"mnuUitslagen",
     "Uitslagen",
     false,
     {
         {"mnuUitslagenInvoer", "Uitslagen invoeren", "Ctrl+I", true, &mdiHoofd::mnuUitslagenInvoer_Click},
         {"mnuUitslagenWijzig", "Uitslagen wijzigen", "", true, &mdiHoofd::mnuUitslagenWijzig_Click},
         {"mnuUitslagenDelete", "Uitslagen verwijderen", "", true, &mdiHoofd::mnuUitslagenDelete_Click},
     }},
    {"mnuOverzichten",
     "Overzichten",
     false,
     {
         {"mnuOverzichtenStand", "Stand", "Ctrl+S", true, &mdiHoofd::mnuOverzichtenStand_Click},
         {"mnuOverzichtenMatrix", "Matrix", "Ctrl+M", true, &mdiHoofd::mnuOverzichtenMatrix_Click},
         {"mnuOverzichtenStreep01", "-", "", true, nullptr},
         {"mnuOverzichtenSpeler", "Overzicht per speler", "", true, &mdiHoofd::mnuOverzichtenSpeler_Click},
         {"mnuOverzichtenDatum", "Overzicht op datum", "", true, &mdiHoofd::mnuOverzichtenDatum_Click},
     }},
    {"mnuPlanning",
     "Planning",
     false,
     {
         {"mnuPlanningAvond", "Maak avondplanning", "", true, &mdiHoofd::mnuPlanningAvond_Click},
     }},
    {"mnuSpelers",
     "Spelersbeheer",
     false,
     {
         {"mnuSpelersToevoegen", "Spelers toevoegen aan competitie", "", true,
          &mdiHoofd::mnuSpelersToevoegen_Click},
         {"mnuSpelersVerwijderen", "Spelers verwijderen uit competitie", "", true,
          &mdiHoofd::mnuSpelersVerwijderen_Click},
         {"mnuSpelersStreep01", "-", "", true, nullptr},
         {"mnuSpelersCheck", "Check op wijzigingen bij leden", "", true, &mdiHoofd::mnuSpelersCheck_Click},
         {"mnuSpelersBondsnummer", "(Bonds)nummer aanpassen", "", true, &mdiHoofd::mnuSpelersBondsnummer_Click},
         {"mnuSpelersStreep02", "-", "", true, nullptr},
         {"mnuSpelersNaamplaatjes", "Naamplaatjes spelers", "", true, &mdiHoofd::mnuSpelersNaamplaatjes_Click},
         {"mnuSpelersOverzicht", "Overzicht gekoppelde spelers", "", true, &mdiHoofd::mnuSpelersOverzicht_Click},
     }},
    {"mnuMoyenne",
     "Moyennes",
     false,
     {
         {"mnuMoyenneAanpassen", "Aanpassen (periode-overgang)", "", true, &mdiHoofd::mnuMoyenneAanpassen_Click},
         {"mnuStreep10", "-", "", true, nullptr},
         {"mnuMoyenneAanpassenRonde1", "Aanpassen (in ronde 1)", "", true,
          &mdiHoofd::mnuMoyenneAanpassenRonde1_Click},
     }},
    {"mnuDiversen",
     "Diversen",
     true,
     {
         {"mnuDiversenClubnaam", "Clubnaam invoeren", "", true, &mdiHoofd::mnuDiversenClubnaam_Click},
         {"mnuDiversenLogo", "ClubLogo laden", "", true, &mdiHoofd::mnuDiversenLogo_Click},
         {"mnuDiversenKlok", "Klok", "", true, &mdiHoofd::mnuDiversenKlok_Click},
         {"mnuDiversenStreep01", "-", "", true, nullptr},
         {"mnuDiversenCompOverzicht", "Overzicht competitiegegevens", "", false,
          &mdiHoofd::mnuDiversenCompOverzicht_Click},
         {"mnuDiversenCompWijzig", "Competitiegegevens wijzigen", "", false,
          &mdiHoofd::mnuDiversenCompWijzig_Click},
         {"mnuDiversenStreep02", "-", "", true, nullptr},
         {"mnuDiversenBondstabelNormaal", "Bondstabel Normaal", "", true,
          &mdiHoofd::mnuDiversenBondstabelNormaal_Click},
         {"mnuDiversenBondstabelRecreanten", "Bondstabel Recreanten", "", true,
          &mdiHoofd::mnuDiversenBondstabelRecreanten_Click},
     }},
    {"mnuHelp",
     "Help",
     true,
     {
         {"mnuHelpAlgemeen", "Help algemeen", "F1", true, &mdiHoofd::mnuHelpAlgemeen_Click},
         {"mnuHelpWebsite", "Naar website Ravelijn", "", true, &mdiHoofd::mnuHelpWebsite_Click},
         {"mnuHelpStreep01", "-", "", true, nullptr},
         {"mnuHelpInfo", "Info", "", true, &mdiHoofd::mnuHelpInfo_Click},
         {"mnuDiversenLicence", "Licence", "", true, &mdiHoofd::mnuDiversenLicence_Click},
     }},
};

// Buttons are looked up by key; a row with a null key becomes a separator and is not registered.
struct ButtonDef {
    const char *key; // nullptr: a separator
    const char *caption;
    const char *tooltip;
    int image;
    bool check; // a check button stays pressed until clicked again
    bool enabled;
};

// The toolbar, left to right, with the enabled flags of the no-competition state.
const std::initializer_list<ButtonDef> kButtons = {
    {nullptr, nullptr, nullptr, 0, false, true},
    {"But02", "Sluiten", "Programma afsluiten", 1, false, true},
    {"But03", "Openen", "Bestaande competitie openen", 4, true, true},
    {"But04", "Backup", "Backup van geladen competitie maken", 3, true, false},
    {nullptr, nullptr, nullptr, 0, false, true},
    {"But06", "leden", "Leden invoeren", 12, true, true},
    {nullptr, nullptr, nullptr, 0, false, true},
    {"But08", "Uitslagen", "Uitslagen invoeren", 6, true, false},
    {"But09", "Stand", "Stand", 10, true, false},
    {"But10", "Matrix", "Matrix gespeelde partijen", 11, true, false},
    {"But11", "Planning", "Avond-indeling", 15, true, false},
    {nullptr, nullptr, nullptr, 0, false, true},
    {"But12", "Help", "Help algemeen", 2, true, true},
};

// Menu names are object names from kMenus, which may name a top menu or an item; button names are
// keys from kButtons.
struct LockRow {
    std::initializer_list<const char *> menus;
    std::initializer_list<const char *> buttons;
};

// What each window group switches off while one of its windows is open. Group 2 has two rows:
// with a competition loaded and without.
const LockRow kLockGroup1 = {{"mnuLeden", "mnuDisciplines", "mnuDiversen"}, {"But06"}};
// Group 2 chooses its row from bCompetitieGeladen at each call, so a lock and its unlock reach the
// same row only if the loaded state has not changed in between.
const LockRow kLockGroup2Loaded = {{"mnuDisciplines", "mnuDiversen", "mnuBestandBackup", "mnuBestandSluiten",
                                    "mnuUitslagen", "mnuOverzichten", "mnuSpelers", "mnuMoyenne", "mnuPlanning"},
                                   {"But04", "But08", "But09", "But10", "But11"}};
const LockRow kLockGroup2None = {
    {"mnuDisciplines", "mnuDiversen", "mnuBestandNieuw", "mnuBestandOpen", "mnuBestandRestore"}, {"But03"}};
const LockRow kLockGroup3 = {{"mnuBestandBackup", "mnuBestandSluiten", "mnuLeden", "mnuDisciplines",
                              "mnuOverzichten", "mnuSpelers", "mnuMoyenne", "mnuDiversen", "mnuUitslagen"},
                             {"But04", "But06", "But08", "But09", "But10"}};
const LockRow kLockGroup4 = {{"mnuBestandBackup", "mnuBestandSluiten", "mnuLeden", "mnuDisciplines",
                              "mnuOverzichten", "mnuPlanning", "mnuSpelers", "mnuMoyenne", "mnuDiversen"},
                             {"But04", "But06", "But09", "But10", "But11"}};
const LockRow kLockGroup5 = {{"mnuBestandBackup", "mnuBestandSluiten", "mnuLeden", "mnuDisciplines",
                              "mnuUitslagen", "mnuPlanning", "mnuSpelers", "mnuMoyenne", "mnuDiversen"},
                             {"But04", "But06", "But08", "But11"}};
const LockRow kLockGroup6 = {{"mnuBestandBackup", "mnuBestandSluiten", "mnuLeden", "mnuDisciplines",
                              "mnuUitslagen", "mnuOverzichten", "mnuPlanning", "mnuMoyenne", "mnuDiversen"},
                             {"But04", "But06", "But08", "But09", "But10", "But11"}};

// The help text of the round chooser's "?" button; crlfLines joins the lines, and the empty one
// leaves a blank line.
QString chooserHelpText()
{
    return crlfLines({"U kunt in een competitie 4 ronden spelen.",
                      "U kunt bij de invoer van uitslagen en bij het bekijken van de stand en de matrix steeds "
                      "aangeven welke ronde u wilt gebruiken of wilt zien.",
                      "U kunt hier echter aangeven wat de standaard-ronde is waarmee u wilt werken; die ronde "
                      "wordt dan standaard getoond als u uitslagen invoert of de stand en de matrix wilt "
                      "bekijken.",
                      "",
                      "Let op 1: Het aangeven van een standaard-ronde is er voor uw gemak; u kunt later de "
                      "ronde kiezen die u wilt.",
                      "Let op 2: Als u in een nieuwe ronde uitslagen wilt gaan invoeren, bedenk dan eerst of u "
                      "wellicht de moyennes van de spelers wilt aanpassen op basis van hun eindmoyenne uit de "
                      "vorige ronde(n). Zie menu Moyennes."});
}

// Each of the four values is converted on its own, so the position and the size are rounded
// separately.
QRect twipsToPixelRect(const QRect &twips)
{
    return QRect(twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
                 twipsToPixels(twips.height()));
}

} // namespace

// --- The one instance and the interface of Hoofd.h ---

mdiHoofd *hoofd() { return g_hoofd; }

// The lookup needs the exact object name from kMenus; a top menu is found under its menu name.
QAction *menuItem(const QString &objectName) { return g_hoofd ? g_hoofd->menuItem(objectName) : nullptr; }

QAction *toolButton(const QString &key) { return g_hoofd ? g_hoofd->toolButton(key) : nullptr; }

// A null item is ignored. Turning the mark off also makes the item uncheckable, so hasCheckMark
// then reports false.
void setCheckMark(QAction *item, bool on)
{
    if (!item)
        return;
    // Only an item that carries its mark is checkable, so that the others show no empty box.
    if (on) {
        item->setCheckable(true);
        item->setChecked(true);
    } else {
        item->setChecked(false);
        item->setCheckable(false);
    }
}

bool hasCheckMark(const QAction *item) { return item && item->isCheckable() && item->isChecked(); }

QMdiArea *workArea() { return g_hoofd ? g_hoofd->mdiArea() : nullptr; }

void BlokkeerMenu(qint16 iGroep, bool bBlokkeer)
{
    if (g_hoofd)
        g_hoofd->BlokkeerMenu(iGroep, bBlokkeer);
}

void ToonGeladenCompetitie()
{
    if (g_hoofd)
        g_hoofd->ToonGeladenCompetitie();
}

void SluitCompetitie()
{
    if (g_hoofd)
        g_hoofd->SluitCompetitie();
}

void setStatusPanel3(const QString &text)
{
    if (g_hoofd)
        g_hoofd->setStatusPanel3(text);
}

// Returns the picture last given to showLogo, or a null image while there is no window.
QImage clubLogo() { return g_hoofd ? g_hoofd->Picture3() : QImage(); }

void showNewLogo(const QImage &picture)
{
    if (g_hoofd)
        g_hoofd->showLogo(picture);
}

void hideLogo()
{
    if (g_hoofd)
        g_hoofd->clearImage1();
}

void setMainCaption(const QString &caption)
{
    if (g_hoofd)
        g_hoofd->setWindowTitle(caption);
}

// --- The window ---

mdiHoofd::mdiHoofd(QWidget *parent) : QMainWindow(parent)
{
    // The instance is published first, so the free functions already reach this window while the
    // code below runs.
    g_hoofd = this;
    setObjectName(QStringLiteral("mdiHoofd"));
    setContextMenuPolicy(Qt::NoContextMenu); // the toolbar is not the user's to hide

    auto *central = new QWidget(this);
    auto *row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // The side strip, 900 twips wide, that cLogo draws on; its resized signal redraws the strip.
    m_picture1 = new PictureBox(central);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setFixedWidth(twipsToPixels(900));
    m_picture1->setForeColor(QColor(0xE0, 0xE0, 0xE0));
    m_picture1->setBackColor(palette().color(QPalette::Button));
    QFont sideFont(QStringLiteral("Times New Roman"));
    sideFont.setPointSize(36);
    sideFont.setBold(true);
    m_picture1->setFont(sideFont);
    row->addWidget(m_picture1);

    // The MDI area takes all the width the side strip leaves.
    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("MDIClient"));
    m_mdi->setBackground(palette().brush(QPalette::Button));
    row->addWidget(m_mdi, 1);
    setCentralWidget(central);

    // These run before Form_Load, which needs the side strip, the logo label and the status panels
    // to exist.
    buildMenus();
    buildToolbar();
    buildStatusBar();

    connect(m_picture1, &PictureBox::resized, this, [this] { guarded(objectName(), [this] { Form_Resize(); }); });

    Form_Load();
}

// runUnloadOnce does nothing if closeEvent has already unloaded the window.
mdiHoofd::~mdiHoofd()
{
    // A window that goes without being closed (the program is stopped) still unloads once.
    runUnloadOnce();
    if (g_hoofd == this)
        g_hoofd = nullptr;
}

// m_items holds every top menu, item and separator under its object name.
void mdiHoofd::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    for (const MenuDef &m : kMenus) {
        QMenu *menu = bar->addMenu(QString::fromUtf8(m.caption));
        const QString menuName = QString::fromLatin1(m.name);
        menu->setObjectName(menuName);
        QAction *top = menu->menuAction();
        top->setObjectName(menuName);
        top->setEnabled(m.enabled);
        // The top menu's own action is registered under the menu name, which is the action that
        // BlokkeerMenu and SluitCompetitie switch.
        m_items.insert(menuName, top);
        for (const ItemDef &d : m.items) {
            const QString name = QString::fromLatin1(d.name);
            QAction *a = nullptr;
            if (qstrcmp(d.caption, "-") == 0) {
                // A separator gets no caption, shortcut or enabled flag, only its name.
                a = menu->addSeparator();
            } else {
                a = menu->addAction(QString::fromUtf8(d.caption));
                if (*d.shortcut)
                    a->setShortcut(QKeySequence(QString::fromLatin1(d.shortcut)));
                a->setEnabled(d.enabled);
            }
            a->setObjectName(name);
            m_items.insert(name, a);
            if (!d.handler)
                continue;
            const Handler handler = d.handler;
            // a and top are captured by pointer; both are owned by the menu bar, so they live as
            // long as the window.
            connect(a, &QAction::triggered, this, [this, a, top, handler](bool checked) {
                // The item's command decides on its check mark; the click itself leaves it alone.
                if (a->isCheckable())
                    a->setChecked(!checked);
                // A shortcut reaches an item even while its menu is switched off; the menu is not.
                if (!top->isEnabled())
                    return;
                guarded(objectName(), [this, handler] { (this->*handler)(); });
            });
        }
    }
}

void mdiHoofd::buildToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("Toolbar1"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setIconSize(QSize(16, 16));
    // 630 twips is 42 pixels at 15 twips per pixel.
    m_toolbar->setMinimumHeight(twipsToPixels(630));
    // With the view action switched off, the toolbar cannot be hidden through its toggle either.
    m_toolbar->toggleViewAction()->setEnabled(false);
    // The filter catches double-clicks on the bare band; see eventFilter.
    m_toolbar->installEventFilter(this);

    for (const ButtonDef &b : kButtons) {
        if (!b.key) {
            m_toolbar->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        auto *a = new QAction(imageListIcon(b.image), QString::fromUtf8(b.caption), this);
        a->setObjectName(key);
        a->setToolTip(QString::fromUtf8(b.tooltip));
        // A check button's pressed state changes only on clicks here; ToonGeladenCompetitie
        // releases But03 by code.
        a->setCheckable(b.check);
        a->setEnabled(b.enabled);
        m_toolbar->addAction(a);
        // The button widget gets the key as its name as well, so it can be found by the same name
        // as its action.
        if (QWidget *w = m_toolbar->widgetForAction(a))
            w->setObjectName(key);
        m_buttons.insert(key, a);
        connect(a, &QAction::triggered, this,
                [this, key] { guarded(objectName(), [this, key] { Toolbar1_ButtonClick(key); }); });
    }

    // The right end of the band: the round chooser, then the club logo.
    auto *spacer = new QWidget(m_toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolbar->addWidget(spacer);

    // buildRoundChooser creates m_picture2, which must exist before it is added here.
    buildRoundChooser();
    m_picture2Action = m_toolbar->addWidget(m_picture2);
    // The chooser starts hidden because the window starts with no competition loaded.
    m_picture2Action->setVisible(false);

    m_picture4 = new QWidget(m_toolbar);
    m_picture4->setObjectName(QStringLiteral("Picture4"));
    // A 540-twip square; showLogo places Image1 inside it.
    m_picture4->setFixedSize(twipsToPixels(540), twipsToPixels(540));
    m_image1 = new QLabel(m_picture4);
    m_image1->setObjectName(QStringLiteral("Image1"));
    // The pixmap is stretched to whatever geometry showLogo gives the label.
    m_image1->setScaledContents(true);
    m_image1->hide();
    m_toolbar->addWidget(m_picture4);
}

void mdiHoofd::buildRoundChooser()
{
    m_picture2 = new QWidget(m_toolbar);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    m_picture2->setFixedSize(twipsToPixels(4425), twipsToPixels(500));

    auto *label = new QLabel(QStringLiteral("Kies standaard-ronde"), m_picture2);
    label->setObjectName(QStringLiteral("Label1"));
    // Placed in pixels of a 96 dots-per-inch screen, grown with the screen as the text grows.
    QRect labelPlace = screenRect(2, 0, 130, 0);
    labelPlace.setHeight(m_picture2->height());
    label->setGeometry(labelPlace);
    label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);

    for (int k = 1; k <= 4; ++k) {
        auto *option = new QRadioButton(QString::number(k), m_picture2);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(k));
        // Each option is 33 screen pixels wide, starting at 136; option 3 begins at 136 + 2 x 33 =
        // 202.
        QRect place = screenRect(136 + (k - 1) * 33, 0, 33, 0);
        place.setHeight(m_picture2->height());
        option->setGeometry(place);
        // Option1(k) is an assignable slot, filled here for k from 1 to 4 and read by every loop
        // over the options below.
        Option1(k) = option;
        // A user's choice only: selecting a round from code fires no click.
        connect(option, &QRadioButton::clicked, this,
                [this, k] { guarded(objectName(), [this, k] { Option1_Click(k); }); });
    }
    // Round 1 starts selected and shown in red, which is the state before any competition is
    // loaded.
    Option1(1)->setChecked(true);
    setCaptionColour(Option1(1), QColor(0xFF, 0, 0));

    auto *help = new QPushButton(QStringLiteral("?"), m_picture2);
    help->setObjectName(QStringLiteral("Command1"));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSize(12);
    f.setBold(true);
    help->setFont(f);
    // The button sits 28 pixels from the right edge and is centred in height; for a 33-pixel-high
    // chooser that gives (33 - 26) / 2 = 3 pixels from the top.
    help->setGeometry(m_picture2->width() - 28, (m_picture2->height() - 26) / 2, 26, 26);
    connect(help, &QPushButton::clicked, this, [this] { guarded(objectName(), [this] { Command1_Click(); }); });
}

void mdiHoofd::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    // A QFrame gets a sunken panel border; a QLabel is a QFrame, so all three panels get one.
    auto panel = [bar](QWidget *w, int stretch) {
        bar->addPermanentWidget(w, stretch);
        if (auto *frame = qobject_cast<QFrame *>(w))
            frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    };

    m_panel1 = new QLabel(bar);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setMinimumWidth(screenPixels(90));
    m_panel1->setAlignment(Qt::AlignCenter);
    panel(m_panel1, 0);

    auto *p2 = new QFrame(bar);
    p2->setObjectName(QStringLiteral("Panel2"));
    auto *p2row = new QHBoxLayout(p2);
    p2row->setContentsMargins(4, 0, 6, 0);
    p2row->setSpacing(4);
    m_panel2Picture = new QLabel(p2);
    m_panel2Picture->setObjectName(QStringLiteral("Panel2Picture"));
    m_panel2Text = new QLabel(p2);
    m_panel2Text->setObjectName(QStringLiteral("Panel2Text"));
    p2row->addWidget(m_panel2Picture);
    p2row->addWidget(m_panel2Text);
    panel(p2, 0);

    m_panel3 = new QLabel(bar);
    m_panel3->setObjectName(QStringLiteral("Panel3"));
    panel(m_panel3, 1);

    // The status bar starts in the no-competition state, like the menus and buttons.
    setStatusPanel2(kNoCompetitionImage, kGeenCompetitie);
    updateDatePanel();
    m_dateTimer = new QTimer(this);
    // The date is refreshed once a minute, so a change of day shows within a minute.
    m_dateTimer->setInterval(60 * 1000);
    connect(m_dateTimer, &QTimer::timeout, this, &mdiHoofd::updateDatePanel);
    m_dateTimer->start();
}

void mdiHoofd::updateDatePanel()
{
    // Without a clock service, the panel keeps whatever it showed before.
    if (!platform().clock)
        return;
    m_panel1->setText(
        QLocale(QLocale::Dutch, QLocale::Netherlands).toString(platform().clock->today(), QLocale::ShortFormat));
}

// The image index is kept in m_panel2Image along with the picture and text that are shown.
void mdiHoofd::setStatusPanel2(int image, const QString &text)
{
    m_panel2Image = image;
    m_panel2Picture->setPixmap(imageListIcon(image).pixmap(QSize(16, 16), devicePixelRatioF()));
    m_panel2Text->setText(text);
}

void mdiHoofd::setStatusPanel3(const QString &text) { m_panel3->setText(text); }

// Panels 1 to 3 give their text; any other number gives an empty string.
QString mdiHoofd::statusPanelText(int panel) const
{
    switch (panel) {
    case 1:
        return m_panel1->text();
    case 2:
        return m_panel2Text->text();
    case 3:
        return m_panel3->text();
    default:
        return QString();
    }
}

// --- Load, resize, unload ---

void mdiHoofd::Form_Load()
{
    // The logo drawer draws on the side strip, starting with the product caption.
    m_logo = std::make_unique<cLogo>();
    m_logo->setDrawingObject(m_picture1);
    m_logo->setCaption(kProductCaption);
    setWindowTitle(rtrim(sClubNaam));
    vulDisciplineNamen();
    ToonClubLogo();
}

// While the window is minimized with a competition loaded, its title is the competition's name;
// otherwise it is the club name.
void mdiHoofd::Form_Resize()
{
    m_logo->Draw(1);
    const QString competitie = rtrim(m_panel3->text());
    if (isMinimized() && !competitie.isEmpty())
        setWindowTitle(competitie);
    else
        setWindowTitle(rtrim(sClubNaam));
}

// The unload hook runs only if one has been set.
void mdiHoofd::Form_Unload()
{
    if (onHoofdUnload)
        onHoofdUnload();
}

void mdiHoofd::runUnloadOnce()
{
    // m_unloaded is set before anything is closed, so a close that arrives during the unload is
    // accepted at once.
    if (m_unloaded)
        return;
    m_unloaded = true;
    // The working windows go first, each with its own unload.
    m_mdi->closeAllSubWindows();
    guarded(objectName(), [this] { Form_Unload(); });
}

// After an unload, later closes are accepted without question.
void mdiHoofd::closeEvent(QCloseEvent *event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    // The working windows go first, each with its own unload; one that stays open keeps the
    // program running.
    m_mdi->closeAllSubWindows();
    const auto open = m_mdi->subWindowList();
    // A working window that is still visible after the close request refused to close, so the main
    // window stays open and does not unload.
    if (std::any_of(open.begin(), open.end(), [](QMdiSubWindow *w) { return w->isVisible(); })) {
        event->ignore();
        return;
    }
    runUnloadOnce();
    event->accept();
}

void mdiHoofd::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // m_logo is null until Form_Load, so a state change that arrives during construction is
    // skipped.
    if (event->type() == QEvent::WindowStateChange && m_logo)
        guarded(objectName(), [this] { Form_Resize(); });
}

bool mdiHoofd::eventFilter(QObject *watched, QEvent *event)
{
    // Double-clicks on the band toggle the logo caption; the event is consumed only then.
    if (watched == m_toolbar && event->type() == QEvent::MouseButtonDblClick) {
        // Only on the band itself, not on a button or the chooser or logo.
        auto *me = static_cast<QMouseEvent *>(event);
        QWidget *under = m_toolbar->childAt(me->position().toPoint());
        if (!under || (!qobject_cast<QToolButton *>(under) && under != m_picture2 &&
                       !m_picture2->isAncestorOf(under) && under != m_picture4 && !m_picture4->isAncestorOf(under))) {
            guarded(objectName(), [this] { Toolbar1_DblClick(); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Club logo ---

void mdiHoofd::ToonClubLogo()
{
    // No file means no logo, and Image1 keeps whatever it showed.
    const QString path = programmaPad(kLogoBestand);
    if (!BestandBestaat(path))
        return;
    const QImage picture(path);
    // A file that is no picture shows no logo, as a missing one.
    if (picture.isNull())
        return;
    showLogo(picture);
}

// The picture is stored and handed to the page headers before any size check, so a picture with no
// size still replaces the stored logo.
void mdiHoofd::showLogo(const QImage &picture)
{
    m_picture3 = picture;
    hoofdLogo() = picture; // what the printed page headers show
    // The long side fills the 540-twip frame; a wide logo stands with its foot at 600 twips.
    const qint64 h = pixelsToTwips(picture.height());
    const qint64 w = pixelsToTwips(picture.width());
    // An empty picture hides the logo label instead of giving it a zero-sized place.
    if (h <= 0 || w <= 0) {
        clearImage1();
        return;
    }
    // Example: 3000 x 1500 twips is wide; r = 540 x 1500 / 3000 = 270, so the place is (0, 330,
    // 540, 270). The same picture turned upright gives (0, 0, 270, 540). A square one takes the
    // else branch and fills 540 x 540.
    if (h < w) {
        // sngLogoVerhouding is always the short side over the long side, so it lies between 0 and
        // 1.
        sngLogoVerhouding = float(h) / float(w);
        const int r = int(divRoundHalfEven(540 * h, w));
        m_image1Twips = QRect(0, 600 - r, 540, r);
    } else {
        sngLogoVerhouding = float(w) / float(h);
        const int r = int(divRoundHalfEven(540 * w, h));
        m_image1Twips = QRect(0, 0, r, 540);
    }
    m_image1->setGeometry(twipsToPixelRect(m_image1Twips));
    m_image1->setPixmap(QPixmap::fromImage(picture));
    m_image1->show();
}

// The empty m_image1Twips marks that no logo is placed.
void mdiHoofd::clearImage1()
{
    m_image1->clear();
    m_image1->hide();
    m_image1Twips = QRect();
}

// --- The two states ---

void mdiHoofd::SluitCompetitie()
{
    // Each name must exist in kMenus, because the lookup result is used without a null check.
    auto on = [this](const char *name, bool enabled) { menuItem(QString::fromLatin1(name))->setEnabled(enabled); };
    on("mnuBestandBackup", false);
    on("mnuBestandNieuw", true);
    on("mnuBestandOpen", true);
    on("mnuBestandRestore", true);
    on("mnuBestandSluiten", false);
    // Switching off the five top menus also stops their items' shortcuts.
    for (const char *top : {"mnuUitslagen", "mnuOverzichten", "mnuPlanning", "mnuSpelers", "mnuMoyenne"})
        on(top, false);
    on("mnuDiversenCompOverzicht", false);
    on("mnuDiversenCompWijzig", false);

    toolButton(QStringLiteral("But03"))->setEnabled(true);
    for (const char *key : {"But04", "But08", "But09", "But10", "But11"})
        toolButton(QString::fromLatin1(key))->setEnabled(false);

    setStatusPanel2(kNoCompetitionImage, kGeenCompetitie);
    setStatusPanel3(QString());

    // The loaded flag is cleared before anything else reads it, so a later group-2 lock uses the
    // no-competition row.
    bCompetitieGeladen = false;
    setChooserVisible(false);
    // 0 stands for no default round, which is outside the chooser's 1 to 4.
    iStandaardRonde = 0;

    sCompetitieBestand.clear();
    sSpelersBestand.clear();
    sUitslagenBestand.clear();

    // The four percentages and the player count are reset, and the competition record is wiped
    // with them.
    cPctCar1 = cPctMoy1 = cPctCar2 = cPctMoy2 = 0;
    iAantalSpelers = 0;
    WisCompetitieGegevens();

    // The message shows on every call, after all the state has been reset.
    msgBox(QStringLiteral("Competitie gesloten"), MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
}

void mdiHoofd::ToonGeladenCompetitie()
{
    auto on = [this](const char *name, bool enabled) { menuItem(QString::fromLatin1(name))->setEnabled(enabled); };
    on("mnuBestandBackup", true);
    on("mnuBestandNieuw", false);
    // The mark is taken off before the item is switched off, so it does not show again when Open
    // is enabled later.
    setCheckMark(menuItem(QStringLiteral("mnuBestandOpen")), false);
    on("mnuBestandOpen", false);
    on("mnuBestandRestore", false);
    on("mnuBestandSluiten", true);
    on("mnuDiversenCompOverzicht", true);
    on("mnuDiversenCompWijzig", true);
    for (const char *top : {"mnuMoyenne", "mnuOverzichten", "mnuPlanning", "mnuSpelers", "mnuUitslagen"})
        on(top, true);

    QAction *but03 = toolButton(QStringLiteral("But03"));
    // But03 is a check button; it is released as well as switched off.
    but03->setChecked(false);
    but03->setEnabled(false);
    for (const char *key : {"But04", "But08", "But09", "But10", "But11"})
        toolButton(QString::fromLatin1(key))->setEnabled(true);

    setStatusPanel2(kLoadedImage, kGeladenCompetitie);
    setStatusPanel3(rtrim(rCompetitie.Naam));

    setChooserVisible(true);
    // The round comes from the competition record; selectRound shows it without firing
    // Option1_Click.
    selectRound(rCompetitie.StandaardRonde);

    // iStandaardRonde and the loaded flag are set last, after the menus and the chooser reflect
    // the loaded competition.
    iStandaardRonde = rCompetitie.StandaardRonde;
    bCompetitieGeladen = true;
}

void mdiHoofd::setChooserVisible(bool visible)
{
    // The toolbar follows its action at its next layout; the chooser itself changes at once.
    m_picture2Action->setVisible(visible);
    m_picture2->setVisible(visible);
}

// With auto-exclusivity on, the one checked option cannot be unchecked; turning it off for the
// loop lets an index outside 1 to 4 leave all four unchecked.
void mdiHoofd::selectRound(int index)
{
    // A stored round outside 1 to 4 (a damaged file) selects none.
    for (int k = 1; k <= 4; ++k)
        Option1(k)->setAutoExclusive(false);
    for (int k = 1; k <= 4; ++k) {
        Option1(k)->setChecked(k == index);
        setCaptionColour(Option1(k), k == index ? QColor(0xFF, 0, 0) : palette().color(QPalette::ButtonText));
    }
    for (int k = 1; k <= 4; ++k)
        Option1(k)->setAutoExclusive(true);
}

// Unlocking enables every listed item, whatever its state was before the lock. Example: group 5
// unlocked with nothing loaded still enables Uitslagen and Planning. Any group other than 1 to 6
// does nothing.
void mdiHoofd::BlokkeerMenu(qint16 iGroep, bool bBlokkeer)
{
    const LockRow *row = nullptr;
    switch (iGroep) {
    case 1:
        row = &kLockGroup1;
        break;
    case 2:
        row = bCompetitieGeladen ? &kLockGroup2Loaded : &kLockGroup2None;
        break;
    case 3:
        row = &kLockGroup3;
        break;
    case 4:
        row = &kLockGroup4;
        break;
    case 5:
        row = &kLockGroup5;
        break;
    case 6:
        row = &kLockGroup6;
        break;
    default:
        return;
    }
    for (const char *name : row->menus)
        menuItem(QString::fromLatin1(name))->setEnabled(!bBlokkeer);
    for (const char *key : row->buttons)
        toolButton(QString::fromLatin1(key))->setEnabled(!bBlokkeer);
}

// --- The round chooser ---

void mdiHoofd::Option1_Click(int index)
{
    // The clicked option turns red, the others get the normal button text colour, and the clicked
    // index becomes the default round.
    for (int k = 1; k <= 4; ++k) {
        if (k == index) {
            setCaptionColour(Option1(k), QColor(0xFF, 0, 0));
            iStandaardRonde = static_cast<qint16>(index);
        } else {
            setCaptionColour(Option1(k), palette().color(QPalette::ButtonText));
        }
    }
    // Only when checkSettingsFile passes is the round written to the competition file. rCompetitie
    // is then replaced by the record that schrijfStandaardRonde returns.
    if (!checkSettingsFile())
        return;
    rCompetitie = schrijfStandaardRonde(competitiePad(), iStandaardRonde);
}

void mdiHoofd::Command1_Click()
{
    showHelp(chooserHelpText());
}

// Each double-click swaps the strip's caption between the product and the maker, then redraws it.
void mdiHoofd::Toolbar1_DblClick()
{
    m_logo->setDrawingObject(m_picture1);
    m_logo->setCaption(m_logo->Caption() == kProductCaption ? kMakerCaption : kProductCaption);
    m_logo->Draw(1);
}

} // namespace sw
