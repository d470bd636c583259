/*
 * Shows, for the adjustment choices read by AanpasKeuzes::huidige(), each player's start, end and
 * new moyenne with the previous and new number of caramboles, and lets the user untick players,
 * print the list or accept the new moyennes. The constructor picks one of seven column layouts
 * from the round and the cumulative choice; that layout drives the screen columns, the window
 * width and the printed headings. VulLijst fills the list from aanpasRijen, keeping the rows in
 * m_rijen and each cell's number in item data. A "Kies" button collects the ticked player numbers
 * and passes them with m_rijen to aanvaardAanpassing, for players only or for players and members.
 * In round 5 only the members variant stays visible.
 */
#include "players/frmMoyenne.h"

#include "platform/Printout.h"
#include "platform/Services.h"
#include "players/SpelersOverzicht.h"
#include "players/SpelersVenster.h"
#include "shell/ErrorReport.h"
#include "shell/FileChecks.h"
#include "shell/FixedMath.h"
#include "shell/ModStootwerk.h"
#include "shell/PrintPaginaKop.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>

namespace sw {

using namespace spelersvenster;

namespace {

// --- Texts of the adjustment window ---

const QString kPlaats = QStringLiteral("frmMoyenne");
const QString kCaption = QStringLiteral("Aangepaste moyennes en nieuw te maken caramboles");

// Label next to "Kies" 0 and 1; in round 5 Form_Load puts kAkkoordEind on label 1 instead.
const QString kAkkoordSpelers = QStringLiteral("Akkoord: nieuwe moyennes toekennen aan spelers");
const QString kAkkoordBeide = QStringLiteral("Akkoord: nieuwe moyennes toekennen aan spelers en aan leden");
const QString kAkkoordEind = QStringLiteral("Akkoord: Eindmoyennes toekennen aan Leden");

// Help for the third help button (Command2 index 2); the lines are joined with CRLF.
const QString kHelpNul = crlfLines(
    {"Het kan in bepaalde gevallen voorkomen dat het nieuwe moyenne gelijk is aan 0 (nul).",
     "Bijvoorbeeld als een speler niet heeft gespeeld in een ronde en u kiest ervoor om het nieuwe moyenne "
     "gelijk "
     "te laten zijn aan het eindmoyenne van de vorige ronde(n).",
     "Bij deze spelers is het vakje niet aangevikt en wordt het moyenne niet aangepast (ook niet als u het "
     "vakje "
     "aanvinkt). Deze spelers behouden het moyenne (en bijbehorende caramboles) uit de vorige ronde."});

// Help for the help buttons beside "Kies" 0 and 1. Round 5 returns the end-moyenne text whatever
// the index; otherwise index 0 says the member moyenne stays and index 1 says it changes too.
QString helpAkkoord(int index, qint16 ronde)
{
    QString tekst =
        crlfLines({"Stootwerk werkt met Leden die een bepaald moyenne hebben voor elke discipline.",
                   "Als een Lid aan een competitie wordt gekoppeld, neemt hij zijn moyenne als Speler mee.",
                   "Door de uitslagen van zijn partijen verandert het moyenne van die Speler.",
                   "Na afloop van een ronde kunt u het moyenne van de Speler aanpassen, zodat hij een nieuw "
                   "aantal te maken "
                   "caramboles krijgt."});
    tekst += QStringLiteral("\r\n");
    if (ronde == 5)
        return tekst +
               crlfLines({"U ziet nu de eindmoyennes aan het einde van ronde 4; aanpassing bij de Spelers "
                          "heeft dan geen zin meer.",
                          "U kunt wel het moyenne bij de Leden wijzigen, zodat deze leden met een nieuw "
                          "moyenne aan een nieuwe competitie gekoppeld kunnen worden."});
    tekst += QStringLiteral("U kunt hier dat Spelers-moyenne voor een volgende ronde aanpassen.\r\n");
    if (index == 0)
        return tekst + QStringLiteral("Het moyenne van deze Speler als Lid blijft ongewijzigd.");
    return tekst +
           QStringLiteral("Het nieuwe moyenne van deze Speler wordt ook bij deze Speler als Lid gewijzigd. "
                          "Normaal doet u dat op het moment dat een competitie is afgelopen, maar het kan "
                          "dus op elk moment als u dat wilt.");
}

// Help behind the toolbar key "But05".
const QString kHelpAlgemeen = crlfLines(
    {"Op basis van uw keuzes ziet u hier de oude en het nieuwe moyenne. Ter informatie is eveneens "
     "aangegeven "
     "hoeveel caramboles de spelers zouden moeten maken als u het nieuwe moyenne accepteert.",
     "Met de knop \"Lijst printen\" kunt u deze lijst afdrukken.",
     "Onderaan kiest u of de nieuwe moyennes alleen bij de spelers, of bij de spelers en bij de leden worden "
     "doorgevoerd.",
     "Wilt u het moyenne van een speler niet aanpassen, haal dan het vinkje voor zijn naam weg.",
     "Kadristen in een libre-competitie worden hier niet getoond en niet aangepast; hun eindmoyenne leest u "
     "af in "
     "de eindstand.",
     "De caramboles van een kadrist wijzigt u bij het lid; daarna neemt u ze over met de controle van de "
     "spelers "
     "in het menu Spelersbeheer."});

const QString kBevestigingKop =
    QStringLiteral("U heeft ervoor gekozen om de moyennes van alle aangevinkte Spelers te wijzigen.");
const QString kBevestigingKopBeide =
    QStringLiteral("U heeft ervoor gekozen om de moyennes van alle aangevinkte Spelers te wijzigen,\r\n"
                   "zowel bij de Spelers als bij de Leden.");
const QString kBevestigingEind = QStringLiteral(
    "U heeft ervoor gekozen om de moyennes van alle aangevinkte Spelers te wijzigen bij de Leden.");
const QString kZelfWijzigen =
    QStringLiteral("(N.B. Het aantal te maken caramboles moet u zelf wijzigen bij de Leden !");
const QString kBedoeling = QStringLiteral("Is dit de bedoeling ?");

// Confirmation asked before an adjustment is accepted. Index 1 in round 5 gets only the short
// members text. Otherwise the heading follows the index, and a carambole method of 3 adds the note
// that caramboles must be changed by hand at the members.
QString bevestiging(int index, qint16 ronde, qint16 methode)
{
    const QString rondeTekst = getalMetTeken(ronde);
    if (index == 1 && ronde == 5)
        return kBevestigingEind + QStringLiteral("\r\n") + kBedoeling;
    QStringList regels{index == 0 ? kBevestigingKop : kBevestigingKopBeide};
    if (methode == 3) {
        regels << QStringLiteral("De moyennes worden aangepast voor Ronde ") + rondeTekst << kZelfWijzigen;
    } else if (index == 0) {
        regels << QStringLiteral("De moyennes en de te maken caramboles worden aangepast voor Ronde ") +
                      rondeTekst;
    } else {
        regels << QStringLiteral("De moyennes (en te maken caramboles) worden aangepast voor Ronde ") +
                      rondeTekst;
    }
    regels << kBedoeling;
    return regels.join(QStringLiteral("\r\n"));
}

// Players whose new target does not fit are left as they were; the user learns who.
QString overgeslagenTekst(const QList<AanpasRij> &rijen)
{
    // One line follows the heading for each row: number, surname, initials and the target that did
    // not fit.
    QStringList regels{
        QStringLiteral("Bij de volgende spelers is niets aangepast, omdat het nieuwe aantal te maken "
                       "caramboles niet tussen 1 en 32767 ligt:")};
    for (const AanpasRij &r : rijen)
        regels << ZesCijfers(r.nummer) + QStringLiteral("  ") + r.achternaam + QStringLiteral(", ") +
                      r.voorletters + QStringLiteral(" (") + QString::number(r.nieuwCar) +
                      QStringLiteral(" caramboles)");
    return regels.join(QStringLiteral("\r\n"));
}

// --- The seven layouts ---

struct Kolom {
    const char *kop;    // column header on the screen
    int breedte;        // twips
    const char *regel2; // second heading line of the printout; nullptr when it has one line
};

// One screen and print layout; variant chooses it by round and cumulative choice.
struct Variant {
    QList<Kolom> kolommen; // the value columns
    // Width of the list and of the frame below it, in twips. For round 2 the fixed columns (1000 +
    // 1800 + 500) and the value columns (3 × 1100 + 950 + 1000) add up to 8550, inside a list of
    // 8950.
    int lijstBreedte;
    // Window width in twips, passed through twipsToPixels and clientWidth.
    int vensterBreedte;
    // Index of the last tree column, used by the print loop: three fixed columns (0 to 2) and five
    // value columns put round 2's last at 7.
    qint16 laatsteKolom;
    // Printout title; PrintMoyenneLijst also stores it in sHelpTekst.
    const char *titel;
};

// Rounds 2, 3 and 4 each have their own case, and every other round, 5 included, falls to the
// end-moyenne layout. Round 2 ignores cumulatief. The cumulative layouts add an end moyenne per
// earlier round and their sum. VulLijst writes the cells in the order start, each eindPerRonde
// entry, eind, nieuw, vorigCar, nieuwCar, so the column order here has to match it.
Variant variant(qint16 ronde, bool cumulatief)
{
    switch (ronde) {
    case 2:
        return {{{"StartMoy 1", 1100, nullptr},
                 {"EindMoy 1", 1100, nullptr},
                 {"NieuwMoy 2", 1100, nullptr},
                 {"VorigCar 1", 950, nullptr},
                 {"NieuwCar 2", 1000, nullptr}},
                8950,
                9400,
                7,
                "Aanpassing moyennes voor ronde 2 op basis van ronde 1"};
    case 3:
        if (cumulatief)
            return {{{"StartMoy 2", 1100, "Ronde 2"},
                     {"EindMoy 1", 1100, "Ronde 1"},
                     {"EindMoy 2", 1100, "Ronde 2"},
                     {"EindMoy 1+2", 1200, "Rnd 1-2"},
                     {"NieuwMoy 3", 1100, "Ronde 3"},
                     {"VorigCar 2", 950, "Ronde 2"},
                     {"NieuwCar 3", 1000, "Ronde 3"}},
                    11250,
                    11700,
                    9,
                    "Aanpassing moyennes voor ronde 3 op basis van ronde 1 en 2"};
        return {{{"StartMoy 2", 1100, "Ronde 2"},
                 {"EindMoy 2", 1100, "Ronde 2"},
                 {"NieuwMoy 3", 1100, "Ronde 3"},
                 {"VorigCar 2", 950, "Ronde 2"},
                 {"NieuwCar 3", 1000, "Ronde 3"}},
                8950,
                9400,
                7,
                "Aanpassing moyennes voor ronde 3 op basis van ronde 2"};
    case 4:
        if (cumulatief)
            return {{{"StartMoy 3", 1100, "Ronde 3"},
                     {"EindMoy 1", 1100, "Ronde 1"},
                     {"EindMoy 2", 1100, "Ronde 2"},
                     {"EindMoy 3", 1100, "Ronde 3"},
                     {"EindMoy 1+2+3", 1350, "Rnd 1-3"},
                     {"NieuwMoy 4", 1100, "Ronde 4"},
                     {"VorigCar 3", 950, "Ronde 3"},
                     {"NieuwCar 4", 1000, "Ronde 4"}},
                    12500,
                    12950,
                    10,
                    "Aanpassing moyennes voor ronde 4 op basis van ronde 1, 2 en 3"};
        return {{{"StartMoy 3", 1100, "Ronde 3"},
                 {"EindMoy 3", 1100, "Ronde 3"},
                 {"NieuwMoy 4", 1100, "Ronde 4"},
                 {"VorigCar 3", 950, "Ronde 3"},
                 {"NieuwCar 4", 1000, "Ronde 4"}},
                8950,
                9400,
                7,
                "Aanpassing moyennes voor ronde 4 op basis van ronde 3"};
    default:
        if (cumulatief)
            return {{{"StartMoy 4", 1100, "Ronde 4"},
                     {"EindMoy 1", 1100, "Ronde 1"},
                     {"EindMoy 2", 1100, "Ronde 2"},
                     {"EindMoy 3", 1100, "Ronde 3"},
                     {"EindMoy 4", 1100, "Ronde 4"},
                     {"EindMoy 1+2+3+4", 1500, "Rnd 1-4"},
                     {"NieuwMoy eind", 1300, "Eind"},
                     {"VorigCar 4", 950, "Ronde 4"},
                     {"NieuwCar eind", 1300, "Eind"}},
                    14050,
                    14400,
                    11,
                    "Bepaling eindmoyennes op basis van ronde 1, 2, 3 en 4"};
        return {{{"StartMoy 4", 1100, "Ronde 4"},
                 {"EindMoy 4", 1100, "Ronde 4"},
                 {"NieuwMoy eind", 1300, "Eind"},
                 {"VorigCar 4", 950, "Ronde 4"},
                 {"NieuwCar eind", 1300, "Eind"}},
                9450,
                9900,
                7,
                "Bepaling eindmoyennes op basis van ronde 4"};
    }
}

// Where a row keeps the number behind a column's text, and whether it is a moyenne.
constexpr int kWaarde = Qt::UserRole;
// Set only on moyenne cells; on the carambole cells toBool gives false, so the printout counts
// their digits as a plain integer.
constexpr int kIsMoyenne = Qt::UserRole + 1;

// A page holds 31 rows: a new page starts when more than 30 are printed and another follows.
constexpr int kRegelsPerPagina = 30;

} // namespace

// m_keuzes is set in the initialiser list before buildControls runs, because the layout depends on
// its round and cumulative choice. Form_Load runs under runGuarded.
frmMoyenne::frmMoyenne(QWidget *parent)
    : MoyenneDialoog(kPlaats, kCaption, 930, 1360, parent), m_keuzes(AanpasKeuzes::huidige())
{
    buildControls();
    runGuarded([this] { Form_Load(); });
}

// The window lives on the stack; toon returns once the modal run ends.
void frmMoyenne::toon(QWidget *parent)
{
    frmMoyenne venster(parent);
    platform().modal->exec(&venster);
}

void frmMoyenne::buildControls()
{
    // Each toolbar key is passed to Toolbar1_ButtonClick under runGuarded.
    QToolBar *bar = makeToolbar(
        this,
        {{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
         {"But03", "Lijst printen", QStyle::SP_FileIcon},
         {"But05", "Help", QStyle::SP_MessageBoxQuestion}},
        [this](const QString &key) { runGuarded([this, key] { Toolbar1_ButtonClick(key); }); },
        Qt::ToolButtonTextBesideIcon);

    const Variant v = variant(m_keuzes.ronde, m_keuzes.cumulatief);
    // Three fixed columns come first, then the layout's value columns; widths are in twips.
    QStringList koppen{QStringLiteral("Nr"), QStringLiteral("Naam"), QStringLiteral("Vl")};
    QList<int> breedtes{1000, 1800, 500};
    for (const Kolom &k : v.kolommen) {
        koppen << QString::fromLatin1(k.kop);
        breedtes << k.breedte;
    }
    ListView1 = maakLijst(this, QStringLiteral("ListView1"), koppen, breedtes);
    ListView1->header()->setStretchLastSection(false);
    // Value columns start at 3: their headers are right-aligned, as VulLijst does for the cells.
    for (int c = 3; c < koppen.size(); ++c)
        ListView1->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    ListView1->setGeometry(twipsRect(105, 630, v.lijstBreedte, 6630));
    // The header reports a 0-based section; adding 1 gives ListView1_ColumnClick a 1-based column,
    // so a click on section 1 arrives as 2.
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { runGuarded([this, c] { ListView1_ColumnClick(c + 1); }); });

    auto *frame = new QGroupBox(QStringLiteral(" Stootwerk "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipsRect(105, 7350, v.lijstBreedte, 1275));
    // Row 0 (players only) has its label top at 420 twips and row 1 (players and members) at 840;
    // the buttons sit 30 twips higher.
    for (int i = 0; i < 2; ++i) {
        const int top = i == 0 ? 420 : 840;
        QPushButton *help = helpButton(arrayName("Command2", i), frame);
        help->setGeometry(twipsRect(105, top - 30, 420, 390));
        connect(help, &QPushButton::clicked, this,
                [this, i] { runGuarded([this, i] { Command2_Click(i); }); });
        // The buttons and labels are kept in arrays so Form_Load can hide those of index 0 in
        // round 5.
        Command2[static_cast<size_t>(i)] = help;

        auto *kies = new QPushButton(QStringLiteral("Kies"), frame);
        kies->setObjectName(arrayName("Command1", i));
        kies->setToolTip(QStringLiteral("Moyennes aanpassen"));
        kies->setGeometry(twipsRect(630, top - 30, 855, 390));
        kies->setAutoDefault(false);
        connect(kies, &QPushButton::clicked, this,
                [this, i] { runGuarded([this, i] { Command1_Click(i); }); });
        Command1[static_cast<size_t>(i)] = kies;

        auto *label = new QLabel(i == 0 ? kAkkoordSpelers : kAkkoordBeide, frame);
        label->setObjectName(arrayName("Label1", i));
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(twipsRect(1575, top, 4875, 330));
        Label1[static_cast<size_t>(i)] = label;
    }
    // Third help button, index 2, shows kHelpNul through Command2_Click.
    QPushButton *nulHelp = new QPushButton(QStringLiteral("Help bij nieuw moyenne=0"), frame);
    nulHelp->setObjectName(arrayName("Command2", 2));
    nulHelp->setToolTip(QStringLiteral("Hulp"));
    nulHelp->setGeometry(twipsRect(6510, 390, 2280, 390));
    nulHelp->setAutoDefault(false);
    connect(nulHelp, &QPushButton::clicked, this, [this] { runGuarded([this] { Command2_Click(2); }); });
    Command2[2] = nulHelp;

    Command3 = new QPushButton(QStringLiteral("Cancel"), frame);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(QStringLiteral("Scherm sluiten"));
    Command3->setGeometry(twipsRect(7455, 810, 1335, 390));
    Command3->setAutoDefault(false);
    // Cancel rejects the dialog without changing anything.
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);

    // Kept for PrintMoyenneLijst, which prints columns 3 to this index.
    iLaatsteKolom = v.laatsteKolom;
    setFixedSize(clientWidth(twipsToPixels(v.vensterBreedte)), clientHeight(twipsToPixels(9255)));
    bar->setGeometry(0, 0, width(), twipsToPixels(600));
}

// --- Events ---

void frmMoyenne::Form_Load()
{
    // Round 5 sets end moyennes only at the members, so the players-only button, its help and its
    // label are hidden and label 1 gets the members text.
    if (m_keuzes.ronde == 5) {
        Command1[0]->hide();
        Command2[0]->hide();
        Label1[0]->hide();
        Label1[1]->setText(kAkkoordEind);
    }
    VulLijst();
}

// Rebuilds the list from scratch and replaces m_rijen; Command1_Click hands that same m_rijen to
// aanvaardAanpassing.
void frmMoyenne::VulLijst()
{
    ListView1->clear();
    // Decimals of the competition, turned by shownDecimals into the count used for every moyenne
    // cell.
    const qint16 d = rCompetitie.Decimalen;
    const int decimalen = shownDecimals(d);
    m_rijen = aanpasRijen(m_keuzes);
    for (const AanpasRij &r : m_rijen) {
        // The start moyenne may hold four decimals: the format rounds it. The others are cut already.
        QList<std::pair<QString, Fixed>> moyennes{
            {formatFixed(r.start, decimalen, Rounding::HalfAwayFromZero), r.start}};
        for (Fixed e : r.eindPerRonde)
            moyennes.append({formatFixed(e, decimalen, Rounding::TowardZero), e});
        moyennes.append({formatFixed(r.eind, decimalen, Rounding::TowardZero), r.eind});
        moyennes.append({formatFixed(r.nieuw, decimalen, Rounding::TowardZero), r.nieuw});

        QStringList teksten{ZesCijfers(r.nummer), r.achternaam, r.voorletters};
        for (const auto &m : moyennes)
            teksten << m.first;
        // Previous caramboles go through getalMetTeken; the new count is written as a plain
        // number.
        teksten << getalMetTeken(r.vorigCar) << QString::number(r.nieuwCar);
        auto *item = new QTreeWidgetItem(teksten);
        // Numbers go into the same columns as the texts. When eindPerRonde is empty, start, eind
        // and nieuw land in 3 to 5, vorigCar in 6 and nieuwCar in 7, which matches round 2's
        // laatsteKolom of 7.
        int kolom = 3;
        for (const auto &m : moyennes) {
            item->setData(kolom, kWaarde, qint64(m.second));
            item->setData(kolom, kIsMoyenne, true);
            ++kolom;
        }
        item->setData(kolom++, kWaarde, qint64(r.vorigCar));
        item->setData(kolom, kWaarde, qint64(r.nieuwCar));
        for (int c = 3; c < teksten.size(); ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // Each row gets a tick box in column 0, set from aangevinkt(); only ticked rows are passed
        // on when accepting.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, r.aangevinkt() ? Qt::Checked : Qt::Unchecked);
        ListView1->addTopLevelItem(item);
    }
    // Sorted once after filling; a click on header section 1 runs the same sort again.
    sorteer(ListView1, 1);
}

void frmMoyenne::Command1_Click(int index)
{
    // Both files are checked before the question is asked; if either check fails nothing happens.
    if (!checkMembersFile() || !checkPlayersFile())
        return;
    if (!askYesNo(bevestiging(index, m_keuzes.ronde, rCompetitie.CarambolesMethode), MsgIcon::Exclamation, 1))
        return;

    // Collects the numbers of ticked rows through nummerVan; unticked rows are left out.
    const int rijen = ListView1->topLevelItemCount();
    QList<qint32> aangevinkt;
    for (int i = 0; i < rijen; ++i) {
        const QTreeWidgetItem *rij = ListView1->topLevelItem(i);
        if (rij->checkState(0) == Qt::Checked)
            aangevinkt.append(nummerVan(rij));
    }
    // A failed write raises an error: the report shows, and no confirmation follows it.
    // The user accepted figures that no longer follow from the files: he sees them afresh.
    const AanpasUitkomst uitkomst = refreshedWhenChoiceGone(
        [&] {
            return aanvaardAanpassing(m_keuzes, index == 0 ? AanpasDoel::Spelers : AanpasDoel::SpelersEnLeden,
                                      aangevinkt, &m_rijen);
        },
        [&] { VulLijst(); });
    // Skipped players are listed first; the success message and accept still follow.
    if (!uitkomst.overgeslagen.isEmpty())
        msgBox(overgeslagenTekst(uitkomst.overgeslagen), MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
    msgBox(QStringLiteral("Moyennes aangepast !"), MsgButtons::OK, MsgIcon::Information,
           QStringLiteral("Gereed"));
    accept();
}

// Index 2 is the zero-moyenne help; indexes 0 and 1 get help that depends on the round.
void frmMoyenne::Command2_Click(int index)
{
    showHelp(index == 2 ? kHelpNul : helpAkkoord(index, m_keuzes.ronde));
}

// The column is 1-based; only section 1 of the header re-sorts, and the others do nothing.
void frmMoyenne::ListView1_ColumnClick(int column)
{
    if (column == 2)
        sorteer(ListView1, 1);
}

// "But02" closes like Cancel, "But03" prints, "But05" shows general help; other keys do nothing.
void frmMoyenne::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02")) {
        reject();
    } else if (key == QLatin1String("But03")) {
        // With no rows the printout is skipped and a beep is given instead.
        if (ListView1->topLevelItemCount() > 0)
            PrintMoyenneLijst();
        else
            QApplication::beep();
    } else if (key == QLatin1String("But05")) {
        showHelp(kHelpAlgemeen);
    }
}

// --- Printout ---

void frmMoyenne::PrintAanpasKoppen(Printer &p)
{
    // The layout is rebuilt from the same choices, so the headings match the screen columns.
    const Variant v = variant(m_keuzes.ronde, m_keuzes.cumulatief);
    // The first value column decides: round 2 has no second heading line and prints one line, all
    // other layouts print two.
    const bool tweeRegels = v.kolommen.front().regel2 != nullptr;
    p.setForeColor(Qt::black);
    p.setFontSize(10);
    p.setFontBold(true);
    p.tab(7);
    p.write(QStringLiteral("Nr"));
    p.tab(16);
    p.write(QStringLiteral("Naam"));
    p.tab(39);
    p.write(QStringLiteral("Vl"));
    // Value headings start at tab 47 and move 14 tabs per column.
    int kolom = 47;
    for (const Kolom &k : v.kolommen) {
        const QString kop = QString::fromLatin1(k.kop);
        p.tab(kolom);
        // On two lines the first holds the kind of value, the second the round.
        p.write(tweeRegels ? kop.section(QLatin1Char(' '), 0, 0) : kop);
        kolom += 14;
    }
    p.print();
    if (tweeRegels) {
        kolom = 47;
        for (const Kolom &k : v.kolommen) {
            p.tab(kolom);
            p.write(QString::fromLatin1(k.regel2));
            kolom += 14;
        }
        p.print();
    }
    p.setFontBold(false);
}

// Prints the list as it is on screen, rows in screen order, in landscape.
void frmMoyenne::PrintMoyenneLijst()
{
    PrintoutOptions printout;
    printout.place = kPlaats;
    printout.doneText = QStringLiteral("Overzicht wordt uitgeprint");
    printout.orientation = PageOrientation::Landscape;
    printout.fontName = QStringLiteral("Times New Roman");
    // Passed to startNextPage so each new page repeats the column headings.
    const auto koppen = [this](Printer &p) { PrintAanpasKoppen(p); };
    runPrintout(printout, [&](Printer &p) {
        // The title goes into the shared sHelpTekst, which the page header and later page breaks
        // also use.
        sHelpTekst = QString::fromLatin1(variant(m_keuzes.ronde, m_keuzes.cumulatief).titel);
        PrintPaginaKop(p, 2, sHelpTekst, 1);
        PrintAanpasKoppen(p);
        const int rijen = ListView1->topLevelItemCount();
        // The 1-based counter lets the page-break test compare with the row count, so no page
        // starts after the last row.
        for (int i = 1; i <= rijen; ++i) {
            const QTreeWidgetItem *rij = ListView1->topLevelItem(i - 1);
            p.setFontSize(10);
            p.setFontBold(false);
            // Unticked rows print in red, ticked ones in black.
            p.setForeColor(rij->checkState(0) == Qt::Checked ? QColor(Qt::black) : QColor(255, 0, 0));
            p.tab(7);
            p.write(rij->text(0));
            p.tab(16);
            p.write(rij->text(1));
            p.tab(42);
            // At most two characters of the initials are printed.
            p.write(rij->text(2).left(2));
            for (int kolom = 3; kolom <= iLaatsteKolom; ++kolom) {
                const qint64 waarde = rij->data(kolom, kWaarde).toLongLong();
                // The number kept under kWaarde decides how many digits the cell takes; moyennes
                // are counted with AantalCijfersFixed and caramboles with AantalCijfers.
                const int cijfers = rij->data(kolom, kIsMoyenne).toBool() ? AantalCijfersFixed(waarde)
                                                                          : AantalCijfers(waarde);
                // Right-aligns each value: column 3 with four digits starts at tab 15 × 3 + 9 − 4
                // = 50, column 4 with four digits at 65.
                p.tab(15 * kolom + 9 - cijfers);
                p.write(rij->text(kolom));
            }
            p.print();
            ++iRegelTeller;
            if (i < rijen && iRegelTeller > kRegelsPerPagina) {
                // Black is set again so the next page's header is not printed in a row's red.
                p.setForeColor(Qt::black);
                startNextPage(p, 2, sHelpTekst, koppen);
            }
        }
        // Black is set again after the last row as well.
        p.setForeColor(Qt::black);
    });
}

} // namespace sw
