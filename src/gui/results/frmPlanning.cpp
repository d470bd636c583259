/*
 * Builds and runs the evening planning window. The user picks a round, ticks the players who are
 * absent, and chooses a number of tables and games per table; the window then lays out a random
 * game schedule over up to nine tables. Form_Load fills the round box and the player list.
 * Command2_Click checks the choices and hands the present players and all results to MaakPlanning;
 * on success it keeps the plan in m_plan and the counts in iAantalTafels and iPartijenPerTafel.
 * ToonIndeling fills the table lists from m_plan, and PrintPlanning prints from those filled
 * lists. Once a plan stands, the plan frame takes the place of the input frame.
 */
#include "results/frmPlanning.h"

#include "platform/Printout.h"
#include "platform/Services.h"
#include "players/SpelersBestand.h"
#include "players/SpelersVenster.h"
#include "records/Fields.h"
#include "results/UitslagenBestand.h"
#include "shell/CommandWindows.h"
#include "shell/ModStootwerk.h"
#include "shell/PrintPaginaKop.h"
#include "shell/ShellLink.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "widgets/Keyboard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace sw {
namespace {

// --- Texts of the evening planning ---

const QString kPlaats = QStringLiteral("frmPlanning");
const QString kCaption = QStringLiteral("Planning speelavond");

// Used twice: when the list holds fewer than two players, and when fewer than two players are left
// unticked.
const QString kTeWeinigSpelers = QStringLiteral("Met minder dan 2 spelers kunt u geen planning maken !");
const QString kGeenTafels = QStringLiteral("U moet een aantal tafels opgeven !");
const QString kGeenPartijen = QStringLiteral("U moet een aantal partijen per tafel opgeven !");
// Shown when half the present players, rounded down, is below the chosen number of tables.
const QString kTeVeelTafels =
    crlfLines({"U heeft meer tafels gekozen dan er spelers ingedeeld kunnen worden !",
               "Kies maximaal een aantal tafels dat de helft is van het aantal aanwezige spelers."});
const QString kGeenPartijenOmInTeDelen = QStringLiteral("Geen partijen om in te delen !");

const QString kFrameAfwezig =
    QStringLiteral(" Vink speler(s) aan die NIET in de planning opgenomen moeten worden ");
const QString kWieDoetMee = QStringLiteral("Wie doet er mee ?");
// The gap of nine blanks is where the bold "niet" stands.
const QString kWieDoetMeeTekst = QStringLiteral(
    "Bij het aanmaken van de planning kunt u hier naast aangeven welke spelers er zeker         "
    "zullen zijn op de in te delen speel-avond.");
const QString kHoeGepland = QStringLiteral("Hoe wordt er gepland ?");
const QString kHoeGeplandTekst = QStringLiteral(
    "Op basis van het aan te geven aantal tafels en partijen per tafel wordt het totaal aantal in te delen "
    "partijen berekend. Zo mogelijk wordt dat aantal ook ingedeeld. De indeling is random, d.w.z. "
    "willekeurig, maar wel gebaseerd op mogelijke partijen en iedereen zoveel mogelijk een gelijk aantal.");
const QString kVerplicht = QStringLiteral("Indeling verplicht ?");
const QString kVerplichtTekst = QStringLiteral(
    "Nee, de indeling is een hulpmiddel. U kunt ervan afwijken zoveel u wilt en u kunt los van de "
    "planning uitslagen van partijen invoeren die u wilt.");

// Each help text is shown by one of the help buttons; the two longer ones are chosen by the
// toolbar Help key, depending on which frame is visible.
const QString kHelpTafels = crlfLines(
    {"U moet hier aangeven over hoeveel tafels u beschikt op een speelavond.",
     "Wisselt dat op één speelavond, kies dan het gemiddeld aantal tafels waarover u kunt beschikken; u moet "
     "dan zelf wat schuiven met de indeling.",
     "Let op ! U kunt niet meer tafels kiezen dan de helft van het aantal aanwezige spelers (meer tafels "
     "kunt "
     "u namelijk niet vol krijgen).",
     "NB 1: De tafel-indeling is vrij willekeurig. U kunt daar handmatig wijzigingen in aanbrengen als u uw "
     "spelers zoveel mogelijk op verschillende tafels wilt laten spelen.",
     "NB 2: waar gesproken wordt over avond kunt u natuurlijk ook lezen ochtend of middag."});
const QString kHelpPartijen = crlfLines(
    {"U moet hier aangeven hoeveel partijen u per tafel op één avond kunt afwerken.",
     "Het aantal partijen wat u hier opgeeft, vermenigvuldigd met het aantal tafels dat u opgeeft, levert "
     "het totaal aantal partijen op een avond op.",
     "Tip: Het kan zijn dat het programma niet het theoretisch aantal partijen kan inplannen (aantal tafels "
     "maal aantal partijen per tafel) omdat een speler dan op twee tafels tegelijk zou moeten spelen; u kunt "
     "dan bijvoorbeeld één extra partij per tafel opgeven, zodat u aan het einde zelf nog wat kunt indelen.",
     "NB: waar gesproken wordt over avond kunt u natuurlijk ook lezen ochtend of middag."});
const QString kHelpRonde =
    crlfLines({"U moet hier de ronde kiezen waarvoor u een planning wilt maken.",
               "Standaard wordt de standaardronde getoond, maar die kunt u dus aanpassen."});
const QString kHelpScherm = crlfLines(
    {"Als u alles hebt ingevoerd en gekozen, clickt u op de knop Maak Planning.",
     "De planning wordt berekend en daarna getoond. U kunt de planning daarna uitprinten.", "",
     "De planning staat los van de partijen waarvan u werkelijk de uitslagen invoert. Met andere woorden: u "
     "hoeft zich niet aan de planning te houden; het is een hulpmiddel."});
const QString kHelpInvoer = crlfLines(
    {"U kunt hier een Avond-planning maken voor de ronde die u wilt (de standaardronde wordt getoond, maar u "
     "kunt een andere ronde kiezen).",
     "Bij het maken van een Avond-planning wordt het systeem gebruikt: eerst zoveel mogelijk die spelers die "
     "de meeste partijen al gespeeld hebben en daarna die spelers die het minste aantal keren op deze avond "
     "zijn ingepland.",
     "NB 1: De planning is een hulpmiddel; u kunt ervan afwijken zoveel u wilt.",
     "NB 2: Ook de tafelindeling is een hulpmiddel; ook daarvan kunt u afwijken als u dat wilt.",
     "NB 3: Na aanmaak kunt u de planning uitprinten."});
const QString kHelpPlanning = crlfLines({"U ziet hier de aangemaakte planning (partij-indeling).",
                                         "Met de printknop kunt u deze planning uitprinten.",
                                         "Let op: Als u het scherm sluit, gaat de planning verloren (print "
                                         "de planning dus uit als u tevreden bent "
                                         "!).",
                                         "Uiteraard kunt u op elk moment weer een planning aanmaken."});

// kTitel goes into the page header of the printout; kGereed is passed as the printout's done text.
const QString kTitel = QStringLiteral("Uitdraai planning");
const QString kGereed = QStringLiteral("Planning wordt uitgeprint !");

// --- Look ---

// A table's frame: 4530 x 2535 twips, in three rows of three.
constexpr int kTafelBreedte = 4530;
constexpr int kTafelHoogte = 2535;
// These are the left and top edges of the three columns and rows. With the frame size above,
// columns leave a 90 twip gap (105 + 4530 = 4635, next at 4725) and rows a 195 twip gap (105 +
// 2535 = 2640, next at 2835).
constexpr int kTafelLinks[3] = {105, 4725, 9345};
constexpr int kTafelBoven[3] = {105, 2835, 5565};

// The window's outer size in twips for the plan of T tables.
int planBreedte(int tafels)
{
    // One table needs one column, two need two, and three or more fill all three columns; e.g. 5
    // tables give 14400.
    return tafels == 1 ? 5010 : tafels == 2 ? 9630 : 14400;
}
int planHoogte(int tafels)
{
    // Up to 3 tables fit one row, 4 to 6 take two rows and 7 to 9 take three; e.g. 5 tables give
    // 6630.
    return tafels <= 3 ? 3855 : tafels <= 6 ? 6630 : 9255;
}

QString naamOf(qint32 nummer)
{
    // Number 0 marks a seat the plan left empty and shows as a blank name; any other number is
    // looked up by SpelerNaam.
    return nummer == 0 ? QString() : SpelerNaam(nummer);
}

// Makes a word-wrapped label for the explanation texts, bold for their headings.
QLabel *tekst(const QString &text, QWidget *parent, bool vet = false)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    if (vet) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

frmPlanning::frmPlanning(QWidget *parent) : WorkingWindow(kPlaats, parent)
{
    setWindowTitle(kCaption);
    buildControls();
    // Form_Load has to run after buildControls, because it fills Combo3, ListView2 and the toolbar
    // action that buildControls created.
    runGuarded([this] { Form_Load(); });
}

frmPlanning::~frmPlanning()
{
    // A window deleted without being closed still gives the main window back what it took.
    unloadOnce();
}

frmPlanning *frmPlanning::open()
{
    // The window's size is not set here; Form_Load sets it, and setOuterSize changes it once a
    // plan is shown.
    return showWorkingWindow(new frmPlanning, WindowFrame::FixedMovable);
}

void frmPlanning::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Every key goes through Toolbar1_ButtonClick. But03 (print) is disabled by Form_Load and
    // enabled only once a plan exists.
    Toolbar1 =
        makeToolbar(this,
                    {{"But02", "Scherm sluiten", QStyle::SP_DialogCloseButton},
                     {"But03", "Print planning", QStyle::SP_FileIcon},
                     {"But05", "Help", QStyle::SP_MessageBoxQuestion}},
                    [this](const QString &key) { runGuarded([=, this] { Toolbar1_ButtonClick(key); }); });
    outer->addWidget(Toolbar1);
    // Both frames get stretch 1. The plan frame starts hidden, so the input frame has the space
    // until a plan is made.
    outer->addWidget(buildInputFrame(), 1);
    outer->addWidget(buildPlanFrame(), 1);
}

QWidget *frmPlanning::buildInputFrame()
{
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1(10)"));
    // In Frame1, slot 10 is the input frame, slot 0 the plan container and slots 1 to 9 the
    // tables. The toolbar Help key checks slot 10 to pick its text.
    Frame1[10] = frame;
    auto *lay = new QVBoxLayout(frame);
    lay->setContentsMargins(6, 6, 6, 6);
    lay->setSpacing(6);

    // The round.
    auto *ronde = new QHBoxLayout;
    ronde->addWidget(new QLabel(QStringLiteral("Kies ronde"), frame));
    Combo3 = new QComboBox(frame);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    // Round n sits at index n - 1; Combo3_Click and Form_Load rely on that mapping.
    for (int r = 1; r <= 4; ++r)
        Combo3->addItem(QString::number(r));
    Combo3->setFixedWidth(screenPixels(50));
    ronde->addWidget(Combo3);
    ronde->addSpacing(16);
    ronde->addWidget(new QLabel(QStringLiteral("Gekozen ronde: "), frame));
    Label2 = new QLabel(frame);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFrameShape(QFrame::Panel);
    Label2->setFrameShadow(QFrame::Sunken);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFixedSize(screenPixels(30), screenPixels(20));
    ronde->addWidget(Label2);
    ronde->addStretch();
    Command1[4] = helpButton(arrayName("Command1", 4), frame);
    ronde->addWidget(Command1[4]);
    lay->addLayout(ronde);

    // Who is absent, and what the planning does.
    auto *afwezig = new QGroupBox(kFrameAfwezig, frame);
    auto *afwezigLay = new QHBoxLayout(afwezig);
    // Every player is listed with a check box, and a ticked player is left out of the plan. The
    // column widths are in twips.
    ListView2 = spelersvenster::maakLijst(
        afwezig, QStringLiteral("ListView2"),
        {QStringLiteral("Nr"), QStringLiteral("Naam"), QStringLiteral("VL")}, {1000, 1900, 600});
    ListView2->setFixedWidth(screenPixels(240));
    afwezigLay->addWidget(ListView2);
    auto *uitleg = new QVBoxLayout;
    uitleg->addWidget(tekst(kWieDoetMee, afwezig, true));
    // The bold "niet" fills the gap of the explanation.
    QString wie = kWieDoetMeeTekst.toHtmlEscaped();
    wie.replace(QStringLiteral("         "), QStringLiteral(" <b>niet</b> "));
    QLabel *wieLabel = tekst(wie, afwezig);
    wieLabel->setTextFormat(Qt::RichText);
    uitleg->addWidget(wieLabel);
    uitleg->addWidget(tekst(kHoeGepland, afwezig, true));
    uitleg->addWidget(tekst(kHoeGeplandTekst, afwezig));
    uitleg->addWidget(tekst(kVerplicht, afwezig, true));
    uitleg->addWidget(tekst(kVerplichtTekst, afwezig));
    uitleg->addStretch();
    afwezigLay->addLayout(uitleg, 1);
    lay->addWidget(afwezig, 1);

    // Tables and games per table.
    auto *keuze = new QGroupBox(QStringLiteral(" Maak uw keuze "), frame);
    auto *keuzeLay = new QGridLayout(keuze);
    keuzeLay->addWidget(new QLabel(QStringLiteral(" Aantal tafels "), keuze), 0, 0);
    Combo1 = new QComboBox(keuze);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (int t = 1; t <= 9; ++t)
        Combo1->addItem(QString::number(t));
    keuzeLay->addWidget(Combo1, 0, 1);
    Command1[2] = helpButton(arrayName("Command1", 2), keuze);
    keuzeLay->addWidget(Command1[2], 0, 2);
    keuzeLay->addWidget(new QLabel(QStringLiteral(" Aantal partijen per tafel "), keuze), 1, 0);
    Combo2 = new QComboBox(keuze);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    for (int g = 1; g <= 10; ++g)
        Combo2->addItem(QString::number(g));
    keuzeLay->addWidget(Combo2, 1, 1);
    Command1[3] = helpButton(arrayName("Command1", 3), keuze);
    keuzeLay->addWidget(Command1[3], 1, 2);
    for (QComboBox *c : {Combo1, Combo2}) {
        c->setFixedWidth(screenPixels(50));
        // Both boxes start with nothing chosen, so Command2_Click refuses a plan until the user
        // has picked both numbers.
        c->setCurrentIndex(-1);
    }

    auto *knoppen = new QGroupBox(keuze);
    auto *knoppenLay = new QHBoxLayout(knoppen);
    Command1[5] = helpButton(arrayName("Command1", 5), knoppen);
    knoppenLay->addWidget(Command1[5]);
    knoppenLay->addStretch();
    Command3 = new QPushButton(QStringLiteral("Cancel"), knoppen);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(QStringLiteral("Afsluiten"));
    knoppenLay->addWidget(Command3);
    Command2 = new QPushButton(QStringLiteral("Maak planning"), knoppen);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Maken en printen"));
    knoppenLay->addWidget(Command2);
    keuzeLay->addWidget(knoppen, 0, 3, 2, 1);
    keuzeLay->setColumnStretch(3, 1);
    lay->addWidget(keuze);

    // Help buttons 2 to 5 share one size and one handler, which picks the text by index.
    for (int i = 2; i <= 5; ++i) {
        Command1[i]->setFixedSize(screenPixels(24), screenPixels(24));
        connect(Command1[i], &QPushButton::clicked, this,
                [this, i] { runGuarded([=, this] { Command1_Click(i); }); });
    }
    connect(Command2, &QPushButton::clicked, this, [this] { runGuarded([this] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { runGuarded([this] { closeWindow(); }); });
    setCancelButton(Command3);
    connect(Combo3, &QComboBox::activated, this, [this] { runGuarded([this] { Combo3_Click(); }); });
    // Header sections count from 0 and are passed on counted from 1, so the name column (section
    // 1) arrives as 2.
    connect(ListView2->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { runGuarded([=, this] { ListView2_ColumnClick(section + 1); }); });

    // The order the Tab key goes.
    setTabOrder(Combo3, Command1[4]);
    setTabOrder(Command1[4], ListView2);
    setTabOrder(ListView2, Combo1);
    setTabOrder(Combo1, Command1[2]);
    setTabOrder(Command1[2], Combo2);
    setTabOrder(Combo2, Command1[3]);
    setTabOrder(Command1[3], Command1[5]);
    setTabOrder(Command1[5], Command3);
    setTabOrder(Command3, Command2);
    return frame;
}

QWidget *frmPlanning::buildPlanFrame()
{
    // The tables stand at fixed places, three by three.
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1(0)"));
    frame->setFlat(true);
    // The selector escapes the parentheses of the object name. The container draws no border, so
    // only the table frames show.
    frame->setStyleSheet(QStringLiteral("QGroupBox#Frame1\\(0\\) { border: none; }"));
    Frame1[0] = frame;
    for (int k = 1; k <= 9; ++k) {
        auto *tafel = new QGroupBox(QStringLiteral(" Tafel %1 ").arg(k), frame);
        tafel->setObjectName(arrayName("Frame1", k));
        // Table k goes to row (k - 1) / 3 and column (k - 1) % 3; e.g. table 5 lands in row 1,
        // column 1, at 4725 by 2835 twips.
        const int rij = (k - 1) / 3;
        const int kolom = (k - 1) % 3;
        tafel->setGeometry(twipsToPixels(kTafelLinks[kolom]), twipsToPixels(kTafelBoven[rij]),
                           twipsToPixels(kTafelBreedte), twipsToPixels(kTafelHoogte));
        auto *lay = new QVBoxLayout(tafel);
        lay->setContentsMargins(6, 4, 6, 6);
        QTreeWidget *lijst = spelersvenster::maakLijst(
            tafel, arrayName("ListView1", k),
            {QStringLiteral("Speler 1"), QStringLiteral("_"), QStringLiteral("Speler 2")}, {1900, 300, 1900});
        // Headers cannot be clicked, so the game order stays as ToonIndeling wrote it and as
        // PrintPlanning reads it by row.
        lijst->header()->setSectionsClickable(false);
        lay->addWidget(lijst);
        ListView1[k] = lijst;
        // Every table starts hidden, and so does their container. Command2_Click shows only as
        // many tables as were chosen.
        tafel->hide();
        Frame1[k] = tafel;
    }
    frame->hide();
    return frame;
}

void frmPlanning::setOuterSize(int widthTwips, int heightTwips)
{
    // The twips are converted rounding down and taken as outer sizes; clientWidth and clientHeight
    // derive the widget's fixed size from them.
    setFixedSize(clientWidth(twipsToPixelsDown(widthTwips)), clientHeight(twipsToPixelsDown(heightTwips)));
    // Inside an MDI sub-window, the frame is also fixed to its new size hint so that it follows
    // the content's new size.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->setFixedSize(sub->sizeHint());
}

// --- Events ---

void frmPlanning::Form_Load()
{
    // The window starts at the input layout's size in the top-left corner; setOuterSize replaces
    // this size once a plan is shown.
    setFixedSize(clientWidth(screenPixels(kOuterWidth)), clientHeight(screenPixels(kOuterHeight)));
    move(0, 0);
    // A standard round outside 1 to 4 is clamped, e.g. 0 shows round 1 and 7 shows round 4.
    // Combo3_Click is called directly because setting the index in code does not emit activated.
    const int ronde = std::clamp<int>(iStandaardRonde, 1, 4);
    Combo3->setCurrentIndex(ronde - 1);
    Combo3_Click();

    ListView2->clear();
    // Every player starts unticked, which means present. spelersvenster::nummerVan later reads the
    // player number back from the item.
    for (const Speler &s : alleSpelers()) {
        auto *item =
            new QTreeWidgetItem(QStringList{ZesCijfers(s.Nummer), rtrim(s.Achternaam), rtrim(s.Voorletters)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        ListView2->addTopLevelItem(item);
    }
    // Column 1 is the surname, so the list opens sorted by name.
    spelersvenster::sorteer(ListView2, 1);
    // Printing needs a plan, so the print key starts disabled until Command2_Click has made one.
    if (QAction *print = Toolbar1->findChild<QAction *>(QStringLiteral("But03")))
        print->setEnabled(false);
}

void frmPlanning::Form_Unload()
{
    // The menu item loses its check mark, tool button But11 is raised and menu group 3 is
    // unblocked again.
    link::setCheckMark(QStringLiteral("mnuPlanningAvond"), false);
    raiseToolButton(QStringLiteral("But11"));
    link::BlokkeerMenu(3, false);
}

void frmPlanning::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02"))
        closeWindow();
    else if (key == QLatin1String("But03"))
        PrintPlanning();
    else if (key == QLatin1String("But05"))
        showHelp(!Frame1[10]->isHidden() ? kHelpInvoer : kHelpPlanning);
}

void frmPlanning::Combo3_Click()
{
    // Index -1 (nothing chosen) leaves iPlanRonde and the label as they were.
    if (Combo3->currentIndex() < 0)
        return;
    // iPlanRonde is the round that goes into the planning input; e.g. index 2 gives round 3.
    iPlanRonde = static_cast<qint16>(Combo3->currentIndex() + 1);
    Label2->setText(QString::number(iPlanRonde));
}

void frmPlanning::ListView2_ColumnClick(int column)
{
    // Only the name header (section 1, passed as 2) does anything, and it always sorts by name.
    if (column == 2)
        spelersvenster::sorteer(ListView2, 1);
}

void frmPlanning::Command1_Click(int index)
{
    // Index 2 gives the tables help, 3 the games-per-table help, 4 the round help and 5 the screen
    // help; any other index is ignored.
    switch (index) {
    case 2:
        showHelp(kHelpTafels);
        break;
    case 3:
        showHelp(kHelpPartijen);
        break;
    case 4:
        showHelp(kHelpRonde);
        break;
    case 5:
        showHelp(kHelpScherm);
        break;
    default:
        break;
    }
}

void frmPlanning::Command2_Click()
{
    // The checks run in order: enough players listed, then a table count, then a game count. The
    // first one that fails is shown and nothing else changes.
    if (ListView2->topLevelItemCount() < 2) {
        refuse(kTeWeinigSpelers);
        return;
    }
    if (Combo1->currentIndex() < 0) {
        refuse(kGeenTafels);
        return;
    }
    // The box lists 1 to 9, so index 0 means 1 table.
    const qint16 tafels = static_cast<qint16>(Combo1->currentIndex() + 1);
    if (Combo2->currentIndex() < 0) {
        refuse(kGeenPartijen);
        return;
    }
    const qint16 partijen = static_cast<qint16>(Combo2->currentIndex() + 1);

    PlanningInvoer invoer;
    // iAantalLijst counts every listed player, ticked ones included, while n below counts only the
    // present ones.
    iAantalLijst = static_cast<qint16>(ListView2->topLevelItemCount());
    for (int i = 0; i < iAantalLijst; ++i) {
        const QTreeWidgetItem *item = ListView2->topLevelItem(i);
        // Only unticked players, the present ones, go into the planning.
        if (item->checkState(0) != Qt::Checked)
            invoer.aanwezigen << spelersvenster::nummerVan(item);
    }
    const auto n = static_cast<qint16>(invoer.aanwezigen.size());
    if (n < 2) {
        refuse(kTeWeinigSpelers);
        return;
    }
    // Each table needs two present players. Integer halving gives the most tables allowed, e.g. 7
    // present gives 3, so 4 tables are refused.
    if (n / 2 < tafels) {
        refuse(kTeVeelTafels);
        return;
    }

    invoer.aantalLijst = iAantalLijst;
    invoer.ronde = iPlanRonde;
    invoer.tafels = tafels;
    invoer.partijen = partijen;
    invoer.uitslagen = alleUitslagen(); // none when the file is missing
    // A new random order for every plan.
    Planning plan = MaakPlanning(invoer, uniformDraw(quint64(platform().clock->now().toMSecsSinceEpoch())));
    // A doelBijStart below 1 ends here with a message; the counts, m_plan and the layout stay as
    // they were.
    if (plan.doelBijStart < 1) {
        refuse(kGeenPartijenOmInTeDelen);
        return;
    }
    // The counts and the plan are stored only after MaakPlanning has produced games; ToonIndeling
    // and PrintPlanning read them from here on.
    iAantalAanwezig = n;
    iAantalTafels = tafels;
    iPartijenPerTafel = partijen;
    m_plan = std::move(plan);

    // For example, 4 tables give an outer size of 14400 by 6630 twips.
    setOuterSize(planBreedte(iAantalTafels), planHoogte(iAantalTafels));
    Frame1[0]->show();
    // Only the first iAantalTafels tables show; the rest stay hidden.
    for (int k = 1; k <= 9; ++k)
        Frame1[k]->setVisible(k <= iAantalTafels);
    // The plan takes the place of the input, "Maak planning" with it: the focus goes to the first
    // table, where Escape still reaches the window.
    hideKeepingFocus({Frame1[10]}, ListView1[1]);
    ToonIndeling();
    if (QAction *print = Toolbar1->findChild<QAction *>(QStringLiteral("But03")))
        print->setEnabled(true);
}

void frmPlanning::ToonIndeling()
{
    // Each shown table gets iPartijenPerTafel rows. m_plan.plaatsen is indexed from 0 by table and
    // then by game, and each place holds the two player numbers.
    for (int k = 1; k <= iAantalTafels; ++k) {
        ListView1[k]->clear();
        for (int l = 1; l <= iPartijenPerTafel; ++l) {
            const auto &plaats = m_plan.plaatsen[k - 1][l - 1];
            ListView1[k]->addTopLevelItem(
                new QTreeWidgetItem(QStringList{naamOf(plaats[0]), QStringLiteral("-"), naamOf(plaats[1])}));
        }
    }
}

// --- Printout ---

void frmPlanning::PrintPlanning()
{
    if (iAantalTafels < 1)
        return; // no plan yet: nothing to print
    PrintoutOptions printout;
    printout.place = kPlaats;
    printout.doneText = kGereed;
    printout.orientation = PageOrientation::Landscape;
    printout.fontName = QStringLiteral("Times New Roman");
    // The printout reads the names from the table lists that ToonIndeling filled, not from m_plan.
    runPrintout(printout, [this](Printer &p) {
        // The title reaches the page header through sHelpTekst, which keeps that value afterwards.
        sHelpTekst = kTitel;
        PrintPaginaKop(p, 2, sHelpTekst, 0);
        p.setFontSize(10);
        // Tables print three side by side, as on screen; e.g. 4 tables print as tables 1 to 3 and
        // then table 4 alone.
        for (int eerste = 1; eerste <= iAantalTafels; eerste += 3) {
            const int laatste = std::min(eerste + 2, int(iAantalTafels));
            p.setFontBold(true);
            for (int t = eerste; t <= laatste; ++t) {
                // Headings step 60 columns per table, while the game rows below step 63.
                p.tab(7 + 60 * (t - eerste));
                p.write(QStringLiteral("Tafel %1").arg(t));
            }
            p.print();
            p.setFontBold(false);
            for (int g = 1; g <= iPartijenPerTafel; ++g) {
                for (int t = eerste; t <= laatste; ++t) {
                    // c is the first column of table t's block within the current group of three.
                    const int c = 63 * (t - eerste);
                    const QTreeWidgetItem *rij = ListView1[t]->topLevelItem(g - 1);
                    // A blank before the number; the last digit always in column c + 8.
                    p.tab(g < 10 ? c + 7 : c + 6);
                    // For example, g = 3 tabs to c + 7, writes the blank there and puts the digit
                    // at c + 8; g = 10 tabs to c + 6, so its digits land at c + 7 and c + 8.
                    p.write(QStringLiteral(" %1").arg(g));
                    p.tab(c + 11);
                    // Each name is cut to 20 characters: player 1 starts at c + 11, the dash sits
                    // at c + 37 and player 2 starts at c + 40.
                    p.write(rij->text(0).left(20));
                    p.tab(c + 37);
                    p.write(QStringLiteral("-"));
                    p.tab(c + 40);
                    p.write(rij->text(2).left(20));
                }
                p.print();
            }
            // An empty line follows each group of three tables.
            p.print();
        }
    });
}

} // namespace sw
