/*
 * Shows the competition standings for the rounds ticked on the toolbar, in normal or matchpoints
 * mode, with the competition average and the highest series below the list. The constructor builds
 * the controls and then runs Form_Load, which resets mode and minimum, ticks iStandaardRonde and
 * computes. Each round toggle, mode choice and minimum choice first calls checkPlayersFile, then
 * goes through BerekenEnToon. BerekenEnToon turns the ticked buttons into a mask with RondeMasker,
 * computes with BerekenStand and fills the list with ToonStand, or clears the list when no round
 * is ticked. Printing and HTML do not recompute: they use shownStandings, a copy of what is on
 * screen. Form_Unload gives the main window back its overview menu items and toolbar buttons and
 * calls link::BlokkeerMenu(5, false).
 */
#include "standings/frmStand.h"

#include "platform/Services.h"
#include "shell/FileChecks.h"
#include "shell/FixedMath.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "standings/BerekenStand.h"
#include "standings/StandIcons.h"
#include "standings/StandPrint.h"
#include "standings/StandState.h"
#include "standings/frmHTML.h"
#include "widgets/Keyboard.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace sw
{
namespace
{

// --- Texts of the standings window ---

const QString kHelpGemiddelde = crlfLines(
    {"Hier wordt het competitiegemiddelde getoond.",
     "Let op: dit gemiddelde is gebaseerd op de stand zoals die wordt getoond en dus ook op de ronden die "
     "u hebt geselecteerd."});

const QString kHelpHtml = crlfLines(
    {"Met de knop hiernaast (html onder het wereldbolletje) kunt u html-code maken van de stand.",
     "Wat is html-code en waar dient dat voor ? "
     "Html is de taal waarmee webpagina's worden geschreven. Het programma Stootwerk kan de stand "
     "zoals u die "
     "ziet omzetten in html-code. "
     "Met die html-code kunt u dan de stand op Internet publiceren (in uw clubpagina plakken of zo). "
     "U kunt de html-code bijvoorbeeld ook naar een redactie zenden.",
     "Hoe gaat het in z'n werk ? "
     "U krijgt eerst een scherm te zien waarop is aangegeven hoe de stand er ongeveer uit komt te "
     "zien. Daarin "
     "kunt u eerst nog de letterkleur en de achtergrondkleur aanpassen. "
     "Daarna moet u de html-code opslaan in een bestand. Het programma vraagt om een naam en waar het "
     "bestand "
     "opgeslagen moet worden."});

const QString kHelpStand = crlfLines(
    {"U ziet hier de stand met tal van mogelijkheden:",
     "* U kunt de ronde kiezen die u wilt en ook meerdere ronden bij elkaar opgeteld (click op de knoppen "
     "met "
     "de ronde-nummers);",
     "* U kunt de normale stand, maar ook de stand op basis van Matchpunten tonen (behalve bij een vast "
     "aantal "
     "beurten); geef bij Matchpunten aan hoeveel partijen minimaal gespeeld moeten zijn om mee te kunnen "
     "doen "
     "aan een stand op basis van matchpunten. "
     "(Op basis van Matchpunten wil zeggen dat ongeacht het aantal gespeelde partijen bekeken wordt wie "
     "procentueel de meeste partijen heeft gewonnen);",
     "* U kunt de stand, zoals die getoond wordt, uitprinten;", "* U kunt html-code maken van de stand."});

// The columns of the list: caption, width in twips, right-aligned.
struct Kolom {
    const char *kop;
    int breedte;
    bool rechts;
};
// The order here must match the 15 cells built in ToonStand and read back in shownStandings.
// Widths are twips, converted when the list is built. rechts right-aligns both the header and
// every cell of that column.
constexpr Kolom kKolommen[15] = {{"Pos", 500, false},   {"Naam", 3000, false}, {"VL", 800, false},
                                 {"Part", 600, true},   {"Pnt", 600, true},    {"Car", 700, true},
                                 {"Brt", 700, true},    {"Moy", 1000, true},   {"HS", 600, true},
                                 {"P.moy", 1000, true}, {"% car", 1200, true}, {"% moy", 1200, true},
                                 {"W", 500, true},      {"R", 500, true},      {"V", 500, true}};

// These are the choices for the minimum number of games: 1 to 30 one by one, then by fives up to
// 50. Combo1_Click turns the chosen text straight into the number.
const char *const kMinima[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12",
                               "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24",
                               "25", "26", "27", "28", "29", "30", "35", "40", "45", "50"};

// --- Look ---

int clientAreaWidth()
{
    // The window's fixed outer size in screen pixels is reduced by its frame to the client area
    // that the controls are placed in.
    return clientWidth(screenPixels(frmStand::kOuterWidth));
}
int clientAreaHeight()
{
    return clientHeight(screenPixels(frmStand::kOuterHeight));
}

QFont timesBold(double points)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

QLabel *boxedLabel(QWidget *parent, const QString &name, const QRect &place)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Box);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(place);
    return l;
}

QString number(qint64 v)
{
    return QString::number(v);
}

} // namespace

frmStand::frmStand(QWidget *parent) : WorkingWindow(QStringLiteral("frmStand"), parent)
{
    setWindowTitle(QStringLiteral("Stand"));
    buildControls();
    // Form_Load must follow buildControls because it uses But14, the round buttons, the labels and
    // the list.
    runGuarded([this] { Form_Load(); });
}

frmStand::~frmStand()
{
    // A window deleted without being closed still gives the main window back what it took.
    unloadOnce();
}

frmStand *frmStand::open()
{
    return showWorkingWindow(new frmStand);
}

void frmStand::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    setFixedSize(clientAreaWidth(), clientAreaHeight());

    // Toolbar.
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setGeometry(0, 0, clientAreaWidth(), twipsToPixels(630));
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setMovable(false);
    auto knop = [this](const QString &key, const QIcon &icon, const QString &caption, const QString &tip) {
        QAction *a = Toolbar1->addAction(icon, caption);
        a->setObjectName(key);
        a->setToolTip(tip);
        connect(a, &QAction::triggered, this,
                [this, key] { runGuarded([this, key] { Toolbar1_ButtonClick(key); }); });
        return a;
    };
    knop(QStringLiteral("But02"), standicons::sluiten(), QStringLiteral(" Sluiten "),
         QStringLiteral("Scherm sluiten"));
    Toolbar1->addSeparator();
    knop(QStringLiteral("But04"), standicons::printer(), QStringLiteral(" Printen "),
         QStringLiteral("Stand printen"));
    Toolbar1->addSeparator();
    knop(QStringLiteral("But05"), standicons::help(), QStringLiteral("Help"),
         QStringLiteral("Help bij html"));
    knop(QStringLiteral("But07"), standicons::wereldbol(), QStringLiteral("Html"),
         QStringLiteral("Opslaan in HTML"));
    Toolbar1->addSeparator();
    for (int k = 1; k <= 4; ++k) {
        // The key is "But" plus 8 + k as two digits, so k = 1 gives "But09" and k = 4 gives
        // "But12". Toolbar1_ButtonClick finds the round by comparing this object name.
        rondeKnop[k] = knop(QStringLiteral("But%1").arg(8 + k, 2, 10, QLatin1Char('0')), standicons::ronde(k),
                            QStringLiteral("Ronde"), QStringLiteral("Ronde %1").arg(k));
        // The checked state of these buttons is the round selection itself. RondeMasker reads it
        // at every computation.
        rondeKnop[k]->setCheckable(true);
    }
    Toolbar1->addSeparator();
    auto *modusMenu = new QMenu(this);
    modusMenu->setObjectName(QStringLiteral("mnuBut14"));
    modusMenu->addAction(QStringLiteral("Stand normaal"))->setObjectName(QStringLiteral("But1401"));
    modusMenu->addAction(QStringLiteral("Op basis van Matchpunten"))
        ->setObjectName(QStringLiteral("But1402"));
    // The two menu entries are told apart by object name in Toolbar1_ButtonMenuClick.
    connect(modusMenu, &QMenu::triggered, this, [this](QAction *a) {
        const QString key = a->objectName();
        runGuarded([this, key] { Toolbar1_ButtonMenuClick(key); });
    });
    But14 = Toolbar1->addAction(standicons::modus(), QStringLiteral("Mode"));
    But14->setObjectName(QStringLiteral("But14"));
    But14->setToolTip(QStringLiteral("Normaal of Matchpunten"));
    But14->setMenu(modusMenu);
    // With instant popup, one click on Mode opens the menu, since the button has no action of its
    // own.
    if (auto *b = qobject_cast<QToolButton *>(Toolbar1->widgetForAction(But14)))
        b->setPopupMode(QToolButton::InstantPopup);
    Toolbar1->addSeparator();
    knop(QStringLiteral("But17"), standicons::help(), QStringLiteral("Help"), QStringLiteral("Help"));
    toolbarInTabChain(Toolbar1);

    // The mode and the minimum number of games, on the toolbar.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(7800, 0, 2115, 645));
    Label2 = boxedLabel(Picture1, QStringLiteral("Label2"), twipsRect(0, 240, 1065, 315));
    Label2->setText(QStringLiteral("normaal"));
    Label1 = new QLabel(QStringLiteral("min. aantal partijen"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(twipsToPixels(630), 0);
    Label1->adjustSize();
    Combo1 = new QComboBox(Picture1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twipsRect(1260, 240, 750, 315));
    Combo1->setToolTip(QStringLiteral("minimaal aantal partijen"));
    for (const char *m : kMinima)
        Combo1->addItem(QString::fromLatin1(m));
    // No entry is chosen at first. Combo1_Click ignores index -1, so iMinPartijen keeps the 0 that
    // Form_Load set until the user picks a value.
    Combo1->setCurrentIndex(-1);
    connect(Combo1, &QComboBox::activated, this, [this] { runGuarded([this] { Combo1_Click(); }); });

    // The chosen rounds above the list.
    Label3 = new QLabel(QStringLiteral("Stand in ronde"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(timesBold(18));
    Label3->move(twipsToPixels(210), twipsToPixels(840));
    Label3->adjustSize();
    // Both tables are left edges in twips indexed by round number, with index 0 unused. Each plus
    // sign sits 210 twips left of its round box, for example 3045 before 3255 for round 2.
    const int rondeLinks[5] = {0, 2625, 3255, 3885, 4515};
    const int plusLinks[5] = {0, 0, 3045, 3675, 4305};
    for (int k = 1; k <= 4; ++k) {
        Label4[k] = boxedLabel(this, arrayName("Label4", k), twipsRect(rondeLinks[k], 840, 375, 390));
        Label4[k]->setFont(timesBold(18));
        Label4[k]->setText(QString::number(k));
        Label4[k]->hide();
    }
    // Only rounds 2 to 4 have a plus sign, because a plus only ever stands between a lower chosen
    // round and this one.
    for (int k = 2; k <= 4; ++k) {
        Label5[k] = new QLabel(QStringLiteral("+"), this);
        Label5[k]->setObjectName(arrayName("Label5", k));
        Label5[k]->setFont(timesBold(15.75));
        Label5[k]->move(twipsToPixels(plusLinks[k]), twipsToPixels(840));
        Label5[k]->adjustSize();
        Label5[k]->hide();
    }

    // The list.
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(twipsRect(105, 1260, 13980, 6525));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    // Sorting stays off so the rows keep the order given by view.shown, which the Pos column
    // numbers.
    ListView1->setSortingEnabled(false);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setColumnCount(15);
    QStringList koppen;
    for (const Kolom &k : kKolommen)
        koppen << QString::fromLatin1(k.kop);
    ListView1->setHeaderLabels(koppen);
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionsMovable(false);
    for (int c = 0; c < 15; ++c) {
        ListView1->setColumnWidth(c, twipsToPixels(kKolommen[c].breedte));
        ListView1->headerItem()->setTextAlignment(c, (kKolommen[c].rechts ? Qt::AlignRight : Qt::AlignLeft) |
                                                         Qt::AlignVCenter);
    }

    // The competition average and the highest series.
    Frame1 = new QGroupBox(QStringLiteral(" Competitie-gemiddelde "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(210, 7875, 3795, 750));
    Label7 = boxedLabel(Frame1, QStringLiteral("Label7"), twipsRect(1995, 315, 855, 330));
    QFont vet = font();
    vet.setBold(true);
    Label7->setFont(vet);
    Command2 = helpButton(QStringLiteral("Command2"), Frame1);
    Command2->setGeometry(twipsRect(3255, 315, 330, 330));
    connect(Command2, &QPushButton::clicked, this, [this] { runGuarded([this] { Command2_Click(); }); });

    Frame2 = new QGroupBox(QStringLiteral(" Hoogste serie "), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twipsRect(4200, 7875, 3900, 750));
    Label8 = boxedLabel(Frame2, QStringLiteral("Label8"), twipsRect(210, 315, 2745, 330));
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label8->setIndent(3);
    Label8->setFont(vet);
    Label9 = boxedLabel(Frame2, QStringLiteral("Label9"), twipsRect(3150, 315, 540, 330));
    Label9->setFont(vet);

    // The button is out of sight and serves as the cancel button, so Escape closes the window
    // through closeWindow.
    Command1 = cancelOutOfSight(this, QStringLiteral("Command1"), [this] { closeWindow(); });
    setCancelButton(Command1);

    // Picture1 overlaps the toolbar's right part, so it is raised to stay on top of the toolbar
    // created before it.
    Picture1->raise();

    // The minimum number of games (hidden in normal mode) and the list, then the "?" (the toolbar
    // follows, by the toolbar's own rule). Left alone,
    // the work area hands the focus to the hidden chooser, so the window would open with the focus
    // nowhere; it opens on the list instead.
    setTabOrderInputsFirst(this);
}

void frmStand::Form_Load()
{
    // Every load starts in normal mode with no minimum. The label and chooser of the minimum are
    // hidden to match, since they belong to matchpoints mode only.
    iMinPartijen = 0;
    bStandMatchpunten = false;
    // Systems without a fixed most points per game (and a win worth nothing) have no matchpoints
    // standings: the percentage would divide by zero.
    But14->setEnabled(matchpuntenMogelijk(rCompetitie));
    Label1->hide();
    Combo1->hide();
    // If iStandaardRonde is outside 1 to 4, no round is ticked, the mask is 0 and the window opens
    // with an empty list.
    if (iStandaardRonde >= 1 && iStandaardRonde <= 4) {
        rondeKnop[iStandaardRonde]->setChecked(true);
        Label4[iStandaardRonde]->show();
    }
    BerekenEnToon();
}

void frmStand::Form_Unload()
{
    link::setCheckMark(QStringLiteral("mnuOverzichtenStand"), false);
    enableMenuItems({"mnuOverzichtenMatrix", "mnuOverzichtenSpeler", "mnuOverzichtenDatum"});
    raiseToolButton(QStringLiteral("But09"));
    enableToolButtons({"But10"});
    link::BlokkeerMenu(5, false);
}

void frmStand::Toolbar1_ButtonClick(const QString &key)
{
    // Keys are the object names given to the toolbar actions in buildControls.
    if (key == QLatin1String("But02")) {
        closeWindow();
    } else if (key == QLatin1String("But04")) {
        PrintStand(shownStandings());
    } else if (key == QLatin1String("But05")) {
        showHelp(kHelpHtml);
    } else if (key == QLatin1String("But07")) {
        frmHTML voorbeeld(shownStandings(), this);
        platform().modal->exec(&voorbeeld);
    } else if (key == QLatin1String("But17")) {
        showHelp(kHelpStand);
    } else {
        // Any other key is looked up among the four round buttons. A key that matches none does
        // nothing.
        for (int k = 1; k <= 4; ++k) {
            if (rondeKnop[k]->objectName() != key)
                continue;
            // Qt has already toggled the button, so a failed check untoggles it. Otherwise the
            // button would show a round the list does not include.
            if (!checkPlayersFile()) {
                rondeKnop[k]->setChecked(false);
                return;
            }
            // The round's box follows the button. The plus signs are then redone, because each
            // depends on the lower rounds.
            Label4[k]->setVisible(rondeKnop[k]->isChecked());
            ZetPlustekens();
            BerekenEnToon();
        }
    }
}

void frmStand::Toolbar1_ButtonMenuClick(const QString &key)
{
    bool matchpunten = false;
    if (key == QLatin1String("But1401"))
        matchpunten = false;
    else if (key == QLatin1String("But1402"))
        matchpunten = true;
    else
        return;
    // The check comes before any change, so a failed check leaves mode, labels and list as they
    // were.
    if (!checkPlayersFile())
        return;
    Label2->setText(matchpunten ? QStringLiteral("matchpunten") : QStringLiteral("normaal"));
    Label1->setVisible(matchpunten);
    Combo1->setVisible(matchpunten);
    bStandMatchpunten = matchpunten;
    BerekenEnToon();
}

void frmStand::Combo1_Click()
{
    if (!checkPlayersFile())
        return;
    // -1 means nothing has been chosen, which happens before the first pick.
    if (Combo1->currentIndex() < 0)
        return;
    iMinPartijen = static_cast<qint16>(Combo1->currentText().toInt());
    BerekenEnToon();
}

void frmStand::Command2_Click()
{
    showHelp(kHelpGemiddelde);
}

qint16 frmStand::RondeMasker()
{
    // Index 0 is null so that k is the round number. Each sRondeKeuzeN is set to "1 " or "0 ", and
    // its first character is appended. With rounds 1 and 3 ticked, the digits are "1010" and the
    // mask is 1010. With only round 2 ticked, "0100" becomes 100. With none ticked, the mask is 0.
    // The mask is read as decimal digits, not bits.
    QString *keuzes[5] = {nullptr, &sRondeKeuze1, &sRondeKeuze2, &sRondeKeuze3, &sRondeKeuze4};
    QString cijfers;
    for (int k = 1; k <= 4; ++k) {
        *keuzes[k] = rondeKnop[k]->isChecked() ? QStringLiteral("1 ") : QStringLiteral("0 ");
        cijfers += keuzes[k]->left(1);
    }
    return static_cast<qint16>(cijfers.toInt());
}

void frmStand::ZetPlustekens()
{
    // A plus shows before round k only if k is ticked and some lower round is ticked. With rounds
    // 2 and 4 ticked, round 2 has no plus and round 4 has one.
    bool lagereGekozen = rondeKnop[1]->isChecked();
    for (int k = 2; k <= 4; ++k) {
        const bool gekozen = rondeKnop[k]->isChecked();
        Label5[k]->setVisible(gekozen && lagereGekozen);
        lagereGekozen = lagereGekozen || gekozen;
    }
}

void frmStand::BerekenEnToon()
{
    const qint16 masker = RondeMasker();
    // A mask of 0 means no round is ticked. The list and labels are emptied instead of computed.
    if (masker == 0) {
        WisStand();
        return;
    }
    const Standings stand = BerekenStand(masker, bStandMatchpunten, iMinPartijen);
    // iMaxPunten is updated only in matchpoints mode. A maxPunten beyond the qint16 range is
    // clamped to -32768 or 32767 instead of wrapping.
    if (bStandMatchpunten)
        iMaxPunten = static_cast<qint16>(std::clamp<qint64>(stand.maxPunten, -32768, 32767));
    ToonStand(stand);
}

void frmStand::WisStand()
{
    ListView1->clear();
    Label7->clear();
    Label8->clear();
    Label9->clear();
}

void frmStand::ToonStand(const Standings &stand)
{
    ListView1->clear();
    // The header of column 4 switches between MP and Pnt together with the value put in cell 4
    // below.
    ListView1->headerItem()->setText(4, bStandMatchpunten ? QStringLiteral("MP") : QStringLiteral("Pnt"));
    const StandingsView view = standingsView(stand);
    // The competition's number of decimals is used for every cut-off value in the list and for the
    // average.
    const qint16 dec = rCompetitie.Decimalen;
    int teller = 0;
    QList<QTreeWidgetItem *> items;
    // view.shown holds indices into stand.rows in display order. teller numbers the shown rows
    // from 1, whatever their index in stand.rows.
    for (const int i : view.shown) {
        const StandingsRow &r = stand.rows.at(i);
        ++teller;
        const QStringList cellen = {number(teller),
                                    r.achternaam,
                                    r.voorletters,
                                    number(r.partijen),
                                    number(bStandMatchpunten ? r.matchpunten : r.punten),
                                    number(r.caramboles),
                                    number(r.beurten),
                                    formatCut(r.moyenne, dec),
                                    number(r.hoogsteSerie),
                                    formatCut(r.besteMoyenne, dec),
                                    formatCut(r.pctCaramboles, dec),
                                    formatCut(r.pctMoyenne, dec),
                                    number(r.gewonnen),
                                    number(r.remise),
                                    number(r.verloren)};
        auto *item = new QTreeWidgetItem(cellen);
        for (int c = 0; c < 15; ++c)
            item->setTextAlignment(c,
                                   (kKolommen[c].rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        items << item;
    }
    // All rows are added in one call after being built.
    ListView1->addTopLevelItems(items);
    // The average box is blank when the view has no average.
    Label7->setText(view.competitieGemiddelde ? formatCut(*view.competitieGemiddelde, dec) : QString());
    Label8->setText(view.hoogsteSerieHouder);
    Label9->setText(number(view.hoogsteSerie));
}

ShownStandings frmStand::shownStandings() const
{
    ShownStandings s;
    // The copy is taken from the list as displayed, so print and HTML match the screen, including
    // column 4 as MP or Pnt.
    for (int r = 0; r < ListView1->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *item = ListView1->topLevelItem(r);
        QStringList cellen;
        for (int c = 0; c < 15; ++c)
            cellen << item->text(c);
        s.rows << cellen;
    }
    // isHidden reflects only the labels' own show or hide. The copy is therefore right even when
    // the window itself is not on screen.
    for (int k = 1; k <= 4; ++k)
        s.rondeZichtbaar[k] = !Label4[k]->isHidden();
    for (int k = 2; k <= 4; ++k)
        s.plusZichtbaar[k] = !Label5[k]->isHidden();
    s.gemiddelde = Label7->text();
    s.hoogsteSerieHouder = Label8->text();
    s.hoogsteSerie = Label9->text();
    s.matchpunten = bStandMatchpunten;
    return s;
}

} // namespace sw
