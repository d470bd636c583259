/*
 * Shows all members in a sortable table whose columns the user ticks in the frame on the left;
 * number and surname are always shown. The two options switch between address columns and moyenne
 * columns, clearing the other group's boxes. Each tick or switch rebuilds the table from
 * LedenBestand::all(), and m_boxen records which box each extra column belongs to. The printout
 * reads the table rows in their on-screen order and finds fields through m_boxen. Form_Unload
 * gives the main window back the menu items and button this window takes, and the destructor makes
 * sure that happens once.
 */
#include "members/frmLeden.h"

#include "members/LedenBestand.h"
#include "members/LedenHooks.h"
#include "members/LedenOverzicht.h"
#include "platform/Printout.h"
#include "players/SpelersVenster.h"
#include "shell/ModStootwerk.h"
#include "shell/PrintPaginaKop.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "widgets/Keyboard.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QtMath>

#include <algorithm>
#include <optional>

namespace sw {

using namespace ledenoverzicht;

namespace {

// --- Texts of the members overview ---

const QString kPlaats = QStringLiteral("frmLeden");
const QString kCaption = QStringLiteral("Overzicht leden");

// Shown by the toolbar's Help through sHelpTekst.
const QString kHelp = crlfLines(
    {"U kunt hier een overzicht oproepen van uw Leden-gegevens.",
     "Om het aantal gegevens op één formulier een beetje te beperken, moet u kiezen tussen NAW-gegevens of "
     "Moyenne-gegevens.",
     "Kies de soort gegevens en vink vervolgens aan welke kolommen u wilt zien.",
     "Met de printknop in het menu kunt u het overzicht op scherm uitprinten.", "",
     "Tip 1: U kunt op elke kolom clicken om de tabel te sorteren op die kolom.",
     "Tip 2: U kunt de kolombreedte aanpassen door in de kolomkop met ingedrukte muis de kolombreedte te "
     "wijzigen."});

// Captions of boxes 2 to 8; boxes 9 to 20 carry the names of the twelve disciplines.
const char *const kBoxTekst[] = {"Voorletters", "Adres",  "Postcode", "Plaats",
                                 "Telefoon",    "Mobiel", "E-mail"};

// Boxes 2 to 8 take kBoxTekst[index − 2]; higher boxes take the discipline name, so box 9 is
// discipline 1 and box 20 is discipline 12.
QString boxTekst(int index)
{
    return index <= 8 ? QString::fromUtf8(kBoxTekst[index - 2]) : aDisciplineNaam(index - 8).trimmed();
}

const QString kGereed = QStringLiteral("Overzicht wordt uitgeprint");
const QString kTitel = QStringLiteral("Overzicht leden: ");

// Members on a page: a new page starts when the counter passes these.
constexpr int kLimietAdres = 12;
// A member takes three printed lines in the address layout and four in the moyenne layout, hence
// the smaller limit.
constexpr int kLimietMoyenne = 9;

// The printed moyennes: label, label column and the column the decimal separator stands in, for
// the six places of a line; line A holds disciplines 1 to 6, line B 7 to 12.
struct MoyennePlaats {
    const char *label;
    int labelKolom;
    int waardeKolom;
};
// Entry d − 1 belongs to discipline d: the first six entries are line A, the last six line B.
const MoyennePlaats kMoyennePlaatsen[12] = {
    {"Libre klein:", 18, 35},       {"Bandstoten klein:", 43, 64}, {"Driebanden klein:", 73, 95},
    {"(Anker)kad 38/2:", 103, 125}, {"Kader 57/2:", 132, 153},     {"Ankerkad 57/2:", 159, 180},
    {"Libre groot:", 18, 35},       {"Bandstoten groot:", 43, 64}, {"Driebanden groot:", 73, 95},
    {"Ankerkad 47/2:", 103, 125},   {"Ankerkad 47/1:", 132, 153},  {"Ankerkad 71/2:", 159, 180},
};

// The printed address data: box, print column and the word before the value.
struct AdresPlaats {
    int box;
    int kolom;
    const char *voor;
};
// Boxes 3 to 8 are Adres, Postcode, Plaats, Telefoon, Mobiel and E-mail; Voorletters (box 2) is
// joined to the name line instead.
const AdresPlaats kAdresPlaatsen[] = {
    {3, 18, ""}, {4, 53, ""}, {5, 64, ""}, {6, 95, "tel: "}, {7, 117, "mob: "}, {8, 140, "email: "},
};

// Where a moyenne cell keeps its cut value, for lining up the printout.
constexpr int kWaarde = Qt::UserRole;

// Converts twips through twipsToPixelsDown, unlike the labels window, which uses twipsToPixels.
int px(int twips)
{
    return twipsToPixelsDown(twips);
}

// Ticked boxes and the chosen option get a red caption, the rest black.
void kleur(QWidget *w, const QColor &c)
{
    setCaptionColour(w, c);
}

// A column's width on screen. The telephone and mobile numbers hold twelve characters, and their
// columns show all twelve in the list's own font (the given width leaves room for fewer).
int kolomBreedte(int box, const Kolom &k, const QTreeWidget *lijst)
{
    const int breedte = px(k.breedte);
    if (box != 6 && box != 7)
        return breedte;
    // Example: with a focus-frame margin of 2 the side margin is 3; if twelve zeros measure 70.3
    // pixels, the column is at least 71 + 6 = 77 wide.
    const int marge = lijst->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lijst) + 1;
    const qreal tekst = QFontMetricsF(lijst->font()).horizontalAdvance(QString(12, QLatin1Char('0')));
    return std::max(breedte, qCeil(tekst) + 2 * marge);
}

} // namespace

// Form_Load runs through runGuarded, as every handler here does.
frmLeden::frmLeden(QWidget *parent) : WorkingWindow(kPlaats, parent)
{
    setWindowTitle(kCaption);
    setFont(QFont(QStringLiteral("Arial"), 8));
    buildControls();
    runGuarded([this] { Form_Load(); });
}

frmLeden::~frmLeden()
{
    // A window deleted without being closed still gives the main window back what it took.
    unloadOnce();
}

void frmLeden::buildControls()
{
    setFixedSize(clientWidth(screenPixels(kOuterWidth)), clientHeight(screenPixels(kOuterHeight)));

    QToolBar *bar = makeToolbar(
        this,
        {{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
         {"But03", "Printen", QStyle::SP_FileIcon},
         {"But05", "Help", QStyle::SP_MessageBoxQuestion}},
        [this](const QString &key) { runGuarded([this, key] { Toolbar1_ButtonClick(key); }); },
        Qt::ToolButtonTextBesideIcon);
    // 420 twips, 28 pixels at 96 dpi.
    bar->setGeometry(0, 0, width(), px(420));

    auto *frame = new QGroupBox(QStringLiteral(" Kies kolommen "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(px(105), px(525), px(2430), px(8100));

    // The boxes are placed in pixels of a 96 dots-per-inch screen and grow with the screen.
    constexpr int rij = 19;
    // A running top position shared by the lambdas below; each one moves it down past what it
    // placed.
    int y = 20;
    // An always-shown column: a disabled, half-ticked box with a separate red label, matching the
    // ticked boxes' red captions.
    const auto vasteBox = [&](int index, const char *tekst) {
        auto *box = new QCheckBox(frame);
        box->setObjectName(arrayName("Check1", index));
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        box->setEnabled(false);
        box->setGeometry(screenRect(10, y, 20, rij));
        auto *label = new QLabel(QString::fromLatin1(tekst), frame);
        label->setObjectName(arrayName("Label1", index));
        label->setGeometry(screenRect(30, y, 120, rij));
        kleur(label, Qt::red);
        Check1[static_cast<size_t>(index)] = box;
        Label1[static_cast<size_t>(index)] = label;
        y += rij;
    };
    vasteBox(0, "Nummer");
    vasteBox(1, "Achternaam");

    const auto keuzeBox = [&](QWidget *ouder, int index, int x) {
        auto *box = new QCheckBox(boxTekst(index), ouder);
        box->setObjectName(arrayName("Check1", index));
        box->setGeometry(screenRect(x, y, 140, rij));
        Check1[static_cast<size_t>(index)] = box;
        connect(box, &QCheckBox::clicked, this,
                [this, index] { runGuarded([this, index] { Check1_Click(index); }); });
        y += rij;
    };
    keuzeBox(frame, 2, 10);
    y += 6;

    const auto optie = [&](int index, const char *tekst) {
        auto *o = new QRadioButton(QString::fromLatin1(tekst), frame);
        o->setObjectName(arrayName("Option1", index));
        o->setGeometry(screenRect(10, y, 140, rij + 2));
        Option1[static_cast<size_t>(index)] = o;
        connect(o, &QRadioButton::clicked, this,
                [this, index] { runGuarded([this, index] { Option1_Click(index); }); });
        y += rij + 4;
    };
    // Places boxes eerste to laatste in an inner frame, with y restarting at 6 inside it. The
    // frame's height is then the boxes plus 6, and the outer y resumes 8 below the frame. With six
    // boxes: 6 + 6 · 19 = 120 inside, a height of 126, and the outer y becomes top + 134.
    const auto binnenFrame = [&](const char *naam, int eerste, int laatste) {
        auto *inner = new QGroupBox(frame);
        inner->setObjectName(QString::fromLatin1(naam));
        const int top = y;
        y = 6;
        for (int i = eerste; i <= laatste; ++i)
            keuzeBox(inner, i, 8);
        // The width is left at 0 here and set next: the outer frame's width minus 26.
        QRect place = screenRect(18, top, 0, y + 6);
        place.setWidth(frame->width() - screenPixels(26));
        inner->setGeometry(place);
        y = top + y + 6 + 8;
    };
    optie(0, "Adres e.d.");
    binnenFrame("Frame2", kEersteAdresBox, kLaatsteAdresBox);
    optie(1, "Moyennes");
    binnenFrame("Frame3", kEersteMoyenneBox, kLaatsteBox);

    // Starts with a single "Nr" column; VulLijst sets the real columns.
    ListView1 = spelersvenster::maakLijst(this, QStringLiteral("ListView1"), {QStringLiteral("Nr")}, {700});
    ListView1->setGeometry(px(2625), px(630), px(11565), px(7995));
    // Without stretching, the widths VulLijst sets hold.
    ListView1->header()->setStretchLastSection(false);
    // The header's column is zero-based; the handler takes it one-based and subtracts one again.
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { runGuarded([this, c] { ListView1_ColumnClick(c + 1); }); });

    // The boxes in the order the user meets them, then the table. The always-shown columns' boxes
    // stand first but are disabled, and the work area would hand them the focus, which a disabled
    // box does not take: the window would open with the focus nowhere. It opens on "Voorletters".
    setTabOrderInputsFirst(this);
}

// --- Events ---

void frmLeden::Form_Load()
{
    move(0, 0);
    // Starts in address mode, with the moyenne boxes disabled to match; Option1_Click does not run
    // here.
    Option1[0]->setChecked(true);
    for (int i = kEersteMoyenneBox; i <= kLaatsteBox; ++i)
        Check1[static_cast<size_t>(i)]->setEnabled(false);
    kleur(Option1[0], Qt::red);
    kleur(Option1[1], Qt::black);
    kleurBoxen();
    VulLijst();
}

// Unticks the overview's menu item, enables the members menu items and button But06 again, and
// releases menu block 2.
void frmLeden::Form_Unload()
{
    LedenHooks::setMenuChecked(QStringLiteral("mnuLedenOverzicht"), false);
    for (const char *item : {"mnuLedenBackup", "mnuLedenRestore", "mnuLedenDelete", "mnuLedenEtiket",
                             "mnuLedenWijzig", "mnuLedenNieuw"})
        LedenHooks::setMenuEnabled(QString::fromLatin1(item), true);
    LedenHooks::setToolButtonEnabled(QStringLiteral("But06"), true);
    LedenHooks::BlokkeerMenu(2, false);
}

void frmLeden::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02")) {
        closeWindow();
    } else if (key == QLatin1String("But03")) {
        // Prints only when the table has rows; otherwise it beeps.
        if (ListView1->topLevelItemCount() > 0)
            DrukOverzicht();
        else
            QApplication::beep();
    } else if (key == QLatin1String("But05")) {
        // sHelpTekst is shared, and DrukOverzicht also writes its page title into it, so it is set
        // here each time before the help is shown.
        sHelpTekst = kHelp;
        LedenHooks::ToonHelp();
    }
}

// Any box rebuilds the whole table.
void frmLeden::Check1_Click(int)
{
    kleurBoxen();
    VulLijst();
}

// Switching mode unticks every box from kEersteAdresBox to kLaatsteBox and enables only the chosen
// mode's boxes.
void frmLeden::Option1_Click(int index)
{
    kleur(Option1[static_cast<size_t>(index)], Qt::red);
    kleur(Option1[static_cast<size_t>(1 - index)], Qt::black);
    const bool adres = index == 0;
    bool geleegd = false;
    for (int i = kEersteAdresBox; i <= kLaatsteBox; ++i) {
        QCheckBox *box = Check1[static_cast<size_t>(i)];
        geleegd = geleegd || box->isChecked();
        box->setChecked(false);
        // Enabled for a moyenne box in moyenne mode, or for an address box in address mode.
        box->setEnabled(isMoyenneBox(i) != adres);
    }
    kleurBoxen();
    // Emptying a ticked box counts as a click on it: the table follows.
    if (geleegd)
        VulLijst();
}

void frmLeden::ListView1_ColumnClick(int column)
{
    spelersvenster::sorteer(ListView1, column - 1);
}

// Red for ticked boxes, black for the rest.
void frmLeden::kleurBoxen()
{
    for (int i = kEersteBox; i <= kLaatsteBox; ++i) {
        QCheckBox *box = Check1[static_cast<size_t>(i)];
        kleur(box, box->isChecked() ? QColor(Qt::red) : QColor(Qt::black));
    }
}

// --- Table ---

void frmLeden::VulLijst()
{
    // Rebuilt from scratch. m_boxen lists the ticked boxes in box order, and box m_boxen[c] is
    // shown in column c + 2. For example, ticking boxes 2 and 5 gives columns Nr, Achternaam,
    // Voorletters, Plaats.
    ListView1->clear();
    m_boxen.clear();
    for (int i = kEersteBox; i <= kLaatsteBox; ++i)
        if (Check1[static_cast<size_t>(i)]->isChecked())
            m_boxen.append(i);

    QStringList koppen;
    // Boxes 0 and 1, number and surname, always give the first two columns.
    const QList<int> boxen = QList<int>{0, 1} + m_boxen;
    QList<Kolom> kolommen;
    for (int box : boxen)
        kolommen.append(kolom(box));
    for (const Kolom &k : kolommen)
        koppen << k.kop;
    ListView1->setColumnCount(static_cast<int>(kolommen.size()));
    ListView1->setHeaderLabels(koppen);
    for (int c = 0; c < kolommen.size(); ++c) {
        ListView1->setColumnWidth(c, kolomBreedte(boxen[c], kolommen[c], ListView1));
        ListView1->headerItem()->setTextAlignment(c, (kolommen[c].rechts ? Qt::AlignRight : Qt::AlignLeft) |
                                                         Qt::AlignVCenter);
    }

    // Read anew on every rebuild.
    const QList<Lid> leden = LedenBestand::all();
    QList<QTreeWidgetItem *> rijen;
    rijen.reserve(leden.size());
    for (const Lid &l : leden) {
        auto *item = new QTreeWidgetItem(rij(l, m_boxen));
        for (int c = 0; c < m_boxen.size(); ++c) {
            const int box = m_boxen[c];
            if (!isMoyenneBox(box))
                continue;
            const int d = disciplineVanBox(box);
            // Moyenne cells are right-aligned and also keep their cut value, which DrukOverzicht
            // uses to line up the figures.
            item->setTextAlignment(c + 2, Qt::AlignRight | Qt::AlignVCenter);
            item->setData(c + 2, kWaarde, qint64(moyenneAfgekapt(l.Moyenne(d), d)));
        }
        rijen.append(item);
    }
    // All rows are added in a single call.
    ListView1->addTopLevelItems(rijen);
}

// --- Printout ---

void frmLeden::DrukOverzicht()
{
    const bool adres = Option1[0]->isChecked();
    const bool voorletters = m_boxen.contains(2);
    // The table column of a box's field, or nullopt when that box is not ticked.
    const auto cel = [this](int box) -> std::optional<int> {
        const qsizetype at = m_boxen.indexOf(box);
        if (at < 0)
            return std::nullopt;
        return static_cast<int>(at) + 2;
    };

    PrintoutOptions printout;
    printout.place = kPlaats;
    printout.doneText = kGereed;
    printout.orientation = PageOrientation::Landscape;
    printout.fontName = QStringLiteral("Times New Roman");
    runPrintout(printout, [&](Printer &p) {
        // The page title is kept in sHelpTekst, which the page headers receive.
        sHelpTekst =
            kTitel + (adres ? QStringLiteral("n.a.w. gegevens") : QStringLiteral("moyenne gegevens"));
        PrintPaginaKop(p, 2, sHelpTekst, 1);
        const int limiet = adres ? kLimietAdres : kLimietMoyenne;
        const int rijen = ListView1->topLevelItemCount();
        for (int i = 0; i < rijen; ++i) {
            const QTreeWidgetItem *rij = ListView1->topLevelItem(i);
            // Counts members on the page; passing the limit starts a new page with the same title.
            ++iRegelTeller;
            if (iRegelTeller > limiet)
                startNextPage(p, 2, sHelpTekst);
            p.newLine();
            p.tab(8);
            p.write(rij->text(0));
            p.tab(18);
            QString naam = rij->text(1);
            // Safe to dereference: voorletters means box 2 is in m_boxen.
            if (voorletters)
                naam += QStringLiteral(", ") + rij->text(*cel(2));
            p.write(naam);
            p.newLine();
            if (adres) {
                // Only ticked address fields are printed, each at its fixed column with its
                // leading word.
                for (const AdresPlaats &a : kAdresPlaatsen) {
                    if (const std::optional<int> c = cel(a.box)) {
                        p.tab(a.kolom);
                        p.write(QString::fromLatin1(a.voor) + rij->text(*c));
                    }
                }
                p.newLine();
                continue;
            }
            for (int regel = 0; regel < 2; ++regel) {
                for (int plaats = 0; plaats < 6; ++plaats) {
                    // d runs 1 to 6 on line A and 7 to 12 on line B; its box is kEersteMoyenneBox
                    // + d − 1.
                    const int d = regel * 6 + plaats + 1;
                    const std::optional<int> c = cel(kEersteMoyenneBox + d - 1);
                    if (!c)
                        continue;
                    const MoyennePlaats &m = kMoyennePlaatsen[d - 1];
                    p.tab(m.labelKolom);
                    p.write(QString::fromLatin1(m.label));
                    // The tab moves left by the digit count of the kept cut value, so that each
                    // value's decimal separator falls in waardeKolom.
                    p.tab(m.waardeKolom - AantalCijfersFixed(rij->data(*c, kWaarde).toLongLong()));
                    p.write(rij->text(*c));
                }
                p.newLine();
            }
        }
    });
}

} // namespace sw
