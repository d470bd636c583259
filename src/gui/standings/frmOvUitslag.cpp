/*
 * Shows the results of one chosen player over one or more chosen rounds in a 16-column list, and
 * prints it in landscape. Form_Load ticks the default round and fills the player box sorted by
 * name, with nothing selected. Picking a player or ticking a round calls VulLijst. VulLijst writes
 * the round choice into the shared sRondeKeuze1 to 4 and iRondeMasker and rebuilds the rows with
 * overzichtPerSpeler. When that finds no rows for the player, the window refuses with a message.
 * Form_Unload gives back the other overview menu items and tool buttons and unlocks menu group 5.
 */
#include "standings/frmOvUitslag.h"

#include "platform/Printout.h"
#include "players/SpelersBestand.h"
#include "players/SpelersVenster.h"
#include "shell/CommandWindows.h"
#include "shell/FileChecks.h"
#include "shell/ModStootwerk.h"
#include "shell/NameOrder.h"
#include "shell/PrintPaginaKop.h"
#include "shell/ShellLink.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "standings/Overzichten.h"
#include "standings/StandIcons.h"
#include "standings/StandState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>

namespace sw {

namespace {

// --- Texts of the overview per player ---

const QString kCaption = QStringLiteral("Uitslagen per speler");
const QString kHelpSpeler = crlfLines({"Click op het pijltje en er valt een lijstje met spelersnamen open.",
                                       "Click op de spelersnaam van uw keuze."});
const QString kHelpRonde = QStringLiteral(
    "U kunt hier kiezen uit welke ronde(n) u de uitslagen van de gekozen speler wilt zien. Dat kan "
    "één ronde of meerdere ronden opgeteld zijn (meerdere vakjes aanvinken).");
const QString kHelp =
    QStringLiteral("U kunt hier van elke speler de uitslagen oproepen en uitprinten. Kies de "
                   "juiste speler en kies de juiste ronde(n).");
const QString kGeenUitslagen = QStringLiteral("Er zijn geen uitslagen om uit te printen !");
// A player can leave the players file only when it is changed outside the program.
const QString kNietGevonden = QStringLiteral("Deze speler staat niet meer in het spelersbestand !");
const QString kTitel = QStringLiteral("Overzicht uitslagen speler: ");

// rechts picks right alignment; otherwise the column is left-aligned. Both header and cells use
// it.
struct Kolom {
    const char *kop;
    int breedte;
    bool rechts;
};
// The player's own part has 9 columns (date, round and 7 numbers) at 0 to 8, followed by the
// opponent's name at 9 and 6 numbers at 10 to 15, without Brt.
const Kolom kKolommen[16] = {{"Datum", 1200, false}, {"Ronde", 700, true},
                             {"Car", 650, true},     {"Brt", 650, true},
                             {"HS", 650, true},      {"Moy", 850, true},
                             {"Pnt", 500, true},     {"% Car", 900, true},
                             {"% Moy", 900, true},   {"Tegenstander", 2000, false},
                             {"Car", 650, true},     {"HS", 650, true},
                             {"Moy", 850, true},     {"Pnt", 500, true},
                             {"% Car", 900, true},   {"% Moy", 900, true}};

// A page holds 36 rows: a new page starts once more than 35 are printed and another follows.
constexpr int kRijenPerPagina = 35;
// Passed as the first number to PrintPaginaKop and startNextPage in this landscape printout; the
// portrait date overview passes 1 there.
constexpr qint16 kLiggend = 2;

} // namespace

frmOvUitslag::frmOvUitslag(QWidget *parent) : WorkingWindow(QStringLiteral("frmOvUitslag"), parent)
{
    setWindowTitle(kCaption);
    buildControls();
    runGuarded([this] { Form_Load(); });
}

frmOvUitslag::~frmOvUitslag()
{
    unloadOnce();
}

frmOvUitslag *frmOvUitslag::open()
{
    auto *w = new frmOvUitslag;
    showFixedChild(w);
    return w;
}

void frmOvUitslag::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    setFixedSize(clientWidth(twipsToPixels(14400)), clientHeight(twipsToPixels(9255)));

    Toolbar1 = standicons::overzichtToolbar(
        this, [this](const QString &key) { runGuarded([this, key] { Toolbar1_ButtonClick(key); }); });

    auto *frame1 = new QGroupBox(QStringLiteral(" Kies speler "), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twipsRect(105, 735, 4200, 855));
    Combo1 = new QComboBox(frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twipsRect(210, 345, 3150, 330));
    // activated fires only when the user picks an entry, so setting the index in Form_Load does
    // not fill the list.
    connect(Combo1, &QComboBox::activated, this, [this] { runGuarded([this] { Combo1_Click(); }); });

    auto *frame2 = new QGroupBox(QStringLiteral(" Kies ronde "), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(twipsRect(4410, 735, 3300, 855));
    for (int k = 1; k <= 4; ++k) {
        // Check1 is indexed by round number 1 to 4, and index 0 stays unused; the boxes are 600
        // twips apart.
        Check1[size_t(k)] = new QCheckBox(QString::number(k), frame2);
        Check1[size_t(k)]->setObjectName(arrayName("Check1", k));
        Check1[size_t(k)]->setGeometry(twipsRect(210 + 600 * (k - 1), 345, 555, 330));
        connect(Check1[size_t(k)], &QCheckBox::clicked, this,
                [this, k] { runGuarded([this, k] { Check1_Click(k); }); });
    }
    for (int i = 0; i < 2; ++i) {
        // Button 0 sits in the player frame and button 1 in the round frame; Command1_Click picks
        // the help text by this index.
        Command1[size_t(i)] = helpButton(arrayName("Command1", i), i == 0 ? frame1 : frame2);
        Command1[size_t(i)]->setGeometry(twipsRect(i == 0 ? 3570 : 2730, 345, 330, 330));
        connect(Command1[size_t(i)], &QPushButton::clicked, this,
                [this, i] { runGuarded([this, i] { Command1_Click(i); }); });
    }

    QFont vet = font();
    vet.setBold(true);
    auto *label10 = new QLabel(QStringLiteral("Gekozen speler:"), this);
    label10->setObjectName(QStringLiteral("Label1(0)"));
    label10->move(twipsToPixels(7900), twipsToPixels(800));
    label10->adjustSize();
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFrameShape(QFrame::Panel);
    Label2->setFrameShadow(QFrame::Sunken);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(vet);
    Label2->setGeometry(twipsRect(9540, 760, 3000, 330));

    Label1Ronde = new QLabel(QStringLiteral("Gekozen ronde(n):"), this);
    Label1Ronde->setObjectName(QStringLiteral("Label1(1)"));
    Label1Ronde->move(twipsToPixels(7900), twipsToPixels(1230));
    Label1Ronde->adjustSize();
    // Stays hidden until at least one round is ticked.
    Label1Ronde->hide();
    // Index 0 is unused, and in plusLinks so is 1; each "+" fills the gap between two round
    // labels, for example round 1 ends at 9540 + 375 = 9915, the "+" spans 9960 to 10200, and
    // round 2 starts at 10200.
    const int rondeLinks[5] = {0, 9540, 10200, 10860, 11520};
    const int plusLinks[5] = {0, 0, 9960, 10620, 11280};
    for (int k = 1; k <= 4; ++k) {
        auto *l = new QLabel(QString::number(k), this);
        l->setObjectName(arrayName("Label4", k));
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(vet);
        l->setGeometry(twipsRect(rondeLinks[k], 1170, 375, 330));
        l->hide();
        Label4[size_t(k)] = l;
    }
    for (int k = 2; k <= 4; ++k) {
        auto *l = new QLabel(QStringLiteral("+"), this);
        l->setObjectName(arrayName("Label5", k));
        l->setFont(vet);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(twipsRect(plusLinks[k], 1170, 240, 330));
        l->hide();
        Label5[size_t(k)] = l;
    }

    QStringList koppen;
    QList<int> breedtes;
    for (const Kolom &k : kKolommen) {
        koppen << QString::fromUtf8(k.kop);
        breedtes << k.breedte;
    }
    ListView1 = spelersvenster::maakLijst(this, QStringLiteral("ListView1"), koppen, breedtes);
    ListView1->header()->setStretchLastSection(false);
    for (int c = 0; c < 16; ++c)
        ListView1->headerItem()->setTextAlignment(c, (kKolommen[c].rechts ? Qt::AlignRight : Qt::AlignLeft) |
                                                         Qt::AlignVCenter);
    ListView1->setGeometry(twipsRect(105, 1700, 14000, 6900));
}

// --- Events ---

void frmOvUitslag::Form_Load()
{
    if (iStandaardRonde >= 1 && iStandaardRonde <= 4) {
        // setChecked does not emit clicked, so Check1_Click is called by hand; no player is chosen
        // yet, so it does not fill the list.
        Check1[size_t(iStandaardRonde)]->setChecked(true);
        Check1_Click(iStandaardRonde);
    }
    QList<Speler> spelers = alleSpelers();
    struct Item {
        QString tekst;
        qint32 nummer;
    };
    QList<Item> items;
    for (const Speler &s : spelers)
        items.append({rtrim(s.Achternaam) + QStringLiteral(", ") + rtrim(s.Voorletters), s.Nummer});
    // A stable sort keeps players whose names compare equal in the order the players file gives
    // them.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item &a, const Item &b) { return nameLess(a.tekst, b.tekst); });
    for (const Item &i : items)
        Combo1->addItem(i.tekst, i.nummer);
    // Starts with no selection, so the list stays empty until a player is picked.
    Combo1->setCurrentIndex(-1);
}

void frmOvUitslag::Form_Unload()
{
    link::setCheckMark(QStringLiteral("mnuOverzichtenSpeler"), false);
    enableMenuItems({"mnuOverzichtenStand", "mnuOverzichtenDatum", "mnuOverzichtenMatrix"});
    enableToolButtons({"But10", "But09"});
    link::BlokkeerMenu(5, false);
}

void frmOvUitslag::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02")) {
        closeWindow();
    } else if (key == QLatin1String("But03")) {
        if (ListView1->topLevelItemCount() > 0)
            PrintOverzicht();
        else
            msgBox(kGeenUitslagen, MsgButtons::OK, MsgIcon::Information, sMeldingTitel);
    } else if (key == QLatin1String("But05")) {
        showHelp(kHelp);
    }
}

void frmOvUitslag::Combo1_Click()
{
    // Guards against running with no entry chosen.
    if (Combo1->currentIndex() < 0)
        return;
    // The chosen number goes into the shared lGekozenSpeler, which VulLijst passes on.
    lGekozenSpeler = Combo1->currentData().toInt();
    Label2->setText(Combo1->currentText());
    VulLijst();
}

void frmOvUitslag::Check1_Click(int k)
{
    // Round k's label follows its box, and the heading shows while any box is ticked.
    Label4[size_t(k)]->setVisible(Check1[size_t(k)]->isChecked());
    bool eenZichtbaar = false;
    for (int j = 1; j <= 4; ++j)
        eenZichtbaar = eenZichtbaar || Check1[size_t(j)]->isChecked();
    Label1Ronde->setVisible(eenZichtbaar);
    ZetPlustekens();
    // Without a chosen player only the labels change.
    if (Combo1->currentIndex() >= 0)
        VulLijst();
}

void frmOvUitslag::Command1_Click(int index)
{
    showHelp(index == 0 ? kHelpSpeler : kHelpRonde);
}

void frmOvUitslag::ZetPlustekens()
{
    // A "+" shows before round j only when j is ticked and some lower round is ticked; with rounds
    // 2 and 4 ticked, only the "+" before 4 shows, so the labels read "2 + 4".
    bool lagereGekozen = Check1[1]->isChecked();
    for (int j = 2; j <= 4; ++j) {
        const bool gekozen = Check1[size_t(j)]->isChecked();
        Label5[size_t(j)]->setVisible(gekozen && lagereGekozen);
        lagereGekozen = lagereGekozen || gekozen;
    }
}

void frmOvUitslag::BepaalRondeMasker()
{
    // Index 0 is empty so round k maps to sRondeKeuzek; each flag becomes "1" or "0", and
    // iRondeMasker is derived from the same four booleans.
    QString *vlaggen[5] = {nullptr, &sRondeKeuze1, &sRondeKeuze2, &sRondeKeuze3, &sRondeKeuze4};
    std::array<bool, 4> rondes{};
    for (int k = 1; k <= 4; ++k) {
        rondes[size_t(k - 1)] = Check1[size_t(k)]->isChecked();
        *vlaggen[k] = rondes[size_t(k - 1)] ? QStringLiteral("1") : QStringLiteral("0");
    }
    iRondeMasker = rondeMasker(rondes);
}

void frmOvUitslag::VulLijst()
{
    // If either file check fails, the method returns before clearing, so the list keeps its
    // earlier rows.
    if (!checkPlayersFile() || !checkResultsFile())
        return;
    ListView1->clear();
    BepaalRondeMasker();
    // The choice passed on is read back from the flags that BepaalRondeMasker has just written.
    const std::array<bool, 4> rondes = {
        sRondeKeuze1 == QLatin1String("1"), sRondeKeuze2 == QLatin1String("1"),
        sRondeKeuze3 == QLatin1String("1"), sRondeKeuze4 == QLatin1String("1")};
    const auto rijen = overzichtPerSpeler(rCompetitie, spelersPad(), uitslagenPad(), lGekozenSpeler, rondes);
    // No result means the chosen player was not found, so a refusal message is shown and the list
    // stays cleared.
    if (!rijen) {
        refuse(kNietGevonden);
        return;
    }
    QList<QTreeWidgetItem *> items;
    items.reserve(rijen->size());
    for (const QStringList &r : *rijen) {
        auto *item = new QTreeWidgetItem(r);
        for (int c = 0; c < 16; ++c)
            item->setTextAlignment(c,
                                   (kKolommen[c].rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        items << item;
    }
    ListView1->addTopLevelItems(items);
}

// --- Printout ---

void frmOvUitslag::PrintKolomKoppen(Printer &p)
{
    // Bold size-10 heads at the same tab stops as the data columns; repeated on each new page
    // through the koppen lambda.
    p.setFontSize(10);
    p.setFontBold(true);
    const struct {
        int kolom;
        const char *tekst;
    } koppen[] = {{7, "Datum"}, {20, "Rnd"},  {27, "Car"},   {34, "Brt"},          {41, "HS"},   {50, "Moy"},
                  {59, "Pnt"},  {67, "%Car"}, {78, "%Moy"},  {89, "Tegenstander"}, {121, "Car"}, {128, "HS"},
                  {137, "Moy"}, {145, "Pnt"}, {155, "%Car"}, {166, "%Moy"}};
    for (const auto &k : koppen) {
        p.tab(k.kolom);
        p.write(QString::fromLatin1(k.tekst));
    }
    p.print();
    p.setFontBold(false);
}

void frmOvUitslag::PrintOverzicht()
{
    PrintoutOptions opdracht;
    opdracht.place = QStringLiteral("frmOvUitslag");
    opdracht.doneText = QStringLiteral("Overzicht wordt uitgeprint");
    opdracht.orientation = PageOrientation::Landscape;
    opdracht.fontName = QStringLiteral("Times New Roman");
    // With a decimal count other than 2, the Moy and percentage edges lie one column further left,
    // for example 54 instead of 55.
    const bool drie = rCompetitie.Decimalen != 2;
    const auto koppen = [this](Printer &p) { PrintKolomKoppen(p); };
    runPrintout(opdracht, [&](Printer &p) {
        // The title takes the player's name from the box as it reads when printing.
        const QString titel = kTitel + Combo1->currentText();
        PrintPaginaKop(p, kLiggend, titel, 1);
        PrintKolomKoppen(p);
        // A number ends on its edge: its separator, or the column after its last digit, in column E.
        const auto rechts = [&p](int rand, const QString &tekst) {
            p.tab(rand - AantalCijfersTekst(tekst));
            p.write(tekst);
        };
        const int aantal = ListView1->topLevelItemCount();
        for (int i = 1; i <= aantal; ++i) {
            const QTreeWidgetItem *rij = ListView1->topLevelItem(i - 1);
            // A row with an empty date prints as a blank line but is still counted toward the
            // page.
            if (!rij->text(0).isEmpty()) {
                p.tab(7);
                p.write(rij->text(0));
                if (!rij->text(1).isEmpty()) {
                    p.tab(23);
                    // The round is trimmed and written after one space at tab 23.
                    p.write(QLatin1Char(' ') + rij->text(1).trimmed());
                }
                const int eigen[7] = {32, 39, 47, drie ? 54 : 55, 66, drie ? 73 : 74, drie ? 86 : 87};
                for (int c = 0; c < 7; ++c)
                    rechts(eigen[c], rij->text(2 + c));
                if (!rij->text(9).isEmpty()) {
                    p.tab(96);
                    // The opponent's name is cut to 24 characters, so from column 96 it ends
                    // before the opponent's "Car" head at 121.
                    p.write(rij->text(9).left(24));
                    const int tegen[6] = {
                        133, 140, drie ? 147 : 148, 159, drie ? 168 : 169, drie ? 181 : 182};
                    for (int c = 0; c < 6; ++c)
                        rechts(tegen[c], rij->text(10 + c));
                }
            }
            p.print();
            // One printed line per list row.
            ++iRegelTeller;
            // After 36 rows the counter passes 35, so when another row follows, a new page with
            // title and heads starts.
            if (i < aantal && iRegelTeller > kRijenPerPagina)
                startNextPage(p, kLiggend, titel, koppen);
        }
    });
}

} // namespace sw
