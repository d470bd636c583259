/*
 * Shows the players coupled to the competition for a chosen round, 1 to 4, with standard
 * caramboles, standard moyenne and games played. It sorts on three columns and can print the list.
 * Form_Load checks iStandaardRonde, checks that round's button and fills the list. Option1_Click
 * sets the shared iRonde and refills through VulOverzicht, which stores each row's numbers under
 * kWaarde. PrintOverzicht reads those numbers to right-align the printed columns and pages through
 * the shared lTeller3, iRegelTeller and sHelpTekst.
 */
#include "players/frmOvSpelers.h"

#include "platform/MessageService.h"
#include "platform/Printout.h"
#include "players/SpelersBestand.h"
#include "players/SpelersOverzicht.h"
#include "players/SpelersVenster.h"
#include "records/AppError.h"
#include "results/UitslagenBestand.h"
#include "shell/FileChecks.h"
#include "shell/ModStootwerk.h"
#include "shell/PrintPaginaKop.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sw {

using namespace spelersvenster;

namespace {

// --- Texts of the players overview ---

const QString kPlaats = QStringLiteral("frmOvSpelers");
const QString kCaption = QStringLiteral("Overzicht aan competitie gekoppelde spelers");

const QString kHelp = crlfLines(
    {"U ziet hier een lijstje met alle spelers die aan de competitie zijn gekoppeld.",
     "U kunt een ronde kiezen, omdat het aantal te maken caramboles en het standaard-moyenne per ronde "
     "kunnen verschillen.",
     "Het aantal partijen dat wordt weergegeven, is het totaal aantal partijen dat een speler in deze "
     "competitie heeft gespeeld.",
     "Met de knop \"Lijst printen\" kunt u het lijstje afdrukken.", "",
     "Tip: als u op een kolomkop met een pijltje naar beneden clickt, wordt de lijst op die kolom "
     "gesorteerd."});

const QString kGereed = QStringLiteral("Overzicht wordt uitgeprint");
const QString kTitel = QStringLiteral("Overzicht gekoppelde spelers in ronde ");

// The columns a click on the header sorts (1-based).
bool sorteerbaar(int column)
{
    // Column 1 is Nr, column 2 is Naam and column 6 is Partijen.
    return column == 1 || column == 2 || column == 6;
}

// Where a row keeps the number behind a column's text.
constexpr int kWaarde = Qt::UserRole;

// A page holds 56 rows: a new page starts when more than 55 are printed and another follows.
constexpr int kRegelsPerPagina = 55;

} // namespace

frmOvSpelers::frmOvSpelers(QWidget *parent) : PlayersWindow(kPlaats, kCaption, parent)
{
    buildControls();
    runGuarded([this] { Form_Load(); });
}

frmOvSpelers::~frmOvSpelers()
{
    // A window deleted without being closed still gives the main window back what it took.
    unloadOnce();
}

frmOvSpelers *frmOvSpelers::open()
{
    return showWorkingWindow(new frmOvSpelers);
}

void frmOvSpelers::buildControls()
{
    QVBoxLayout *outer =
        buildFrame({{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
                    {"But03", "Lijst printen", QStyle::SP_FileIcon},
                    {"But05", "Help", QStyle::SP_MessageBoxQuestion}});

    auto *frame = new QGroupBox(QStringLiteral(" Kies ronde "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *rondes = new QHBoxLayout(frame);
    // Only one round button can be down at a time. Each button's id is its round number.
    auto *groep = new QButtonGroup(this);
    groep->setExclusive(true);
    for (int i = 1; i <= 4; ++i) {
        auto *b = new QPushButton(QString::number(i), frame);
        b->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        b->setCheckable(true);
        b->setFixedSize(screenPixels(40), screenPixels(26));
        groep->addButton(b, i);
        rondes->addWidget(b);
        // Option1 is indexed by the round number itself, 1 to 4, so index 0 holds no button.
        Option1[static_cast<size_t>(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { runGuarded([this, i] { Option1_Click(i); }); });
    }
    rondes->addStretch();
    outer->addWidget(frame);

    ListView1 = maakLijst(this, QStringLiteral("ListView1"),
                          {QStringLiteral("Nr"), QStringLiteral("Naam"), QStringLiteral("VL"),
                           QStringLiteral("St Car"), QStringLiteral("St Moy"), QStringLiteral("Partijen")},
                          {1100, 2000, 600, 800, 900, 1000});
    // The sortable columns carry a downward arrow, as the help text tells.
    const QIcon pijl = style()->standardIcon(QStyle::SP_ArrowDown);
    // Only the columns that sorteerbaar accepts get the arrow, placed at the 0-based column.
    for (int column = 1; column <= 6; ++column)
        if (sorteerbaar(column))
            ListView1->headerItem()->setIcon(column - 1, pijl);
    for (int column : {4, 5, 6})
        ListView1->headerItem()->setTextAlignment(column - 1, Qt::AlignRight | Qt::AlignVCenter);
    outer->addWidget(ListView1, 1);

    onColumnClick(ListView1, [this](int c) { ListView1_ColumnClick(c); });
}

// --- Events ---

void frmOvSpelers::Form_Load()
{
    place(7170);
    // A round outside 1 to 4 raises AppError before any Option1 entry is used.
    if (iStandaardRonde < 1 || iStandaardRonde > 4)
        throw AppError(ErrorNumber::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    Option1[static_cast<size_t>(iStandaardRonde)]->setChecked(true);
    // setChecked emits no clicked signal, so Option1_Click is called directly to fill the list.
    Option1_Click(iStandaardRonde);
    iRonde = iStandaardRonde;
}

void frmOvSpelers::Form_Unload()
{
    geefSpelersbeheerVrij(QStringLiteral("mnuSpelersOverzicht"));
}

void frmOvSpelers::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02")) {
        closeWindow();
    } else if (key == QLatin1String("But03")) {
        // With an empty list, the computer beeps instead of printing.
        if (ListView1->topLevelItemCount() > 0)
            PrintOverzicht();
        else
            QApplication::beep();
    } else if (key == QLatin1String("But05")) {
        showHelp(kHelp);
    }
}

void frmOvSpelers::Option1_Click(int index)
{
    iRonde = static_cast<qint16>(index);
    VulOverzicht(iRonde);
}

void frmOvSpelers::ListView1_ColumnClick(int column)
{
    if (sorteerbaar(column))
        sorteer(ListView1, column - 1);
}

// --- List ---

void frmOvSpelers::VulOverzicht(qint16 ronde)
{
    if (!checkPlayersFile())
        return;
    TelSpelers();
    // With no players, the function returns before the clear, so the list keeps its earlier rows.
    if (iAantalSpelers == 0)
        return;
    const QList<Speler> spelers = alleSpelers();
    // The counts line up with spelers by index, which is why the loop below looks up an index k.
    const QList<qint32> partijen = telPartijen(spelers, alleUitslagen());

    ListView1->clear();
    for (const Speler &s : spelers) {
        // The count of the first entry with his number (two records may share one).
        qsizetype k = 0;
        // Finds the first entry with the same number. The loop always ends because s itself is in
        // spelers. For example, if entries 2 and 5 share a number, row 5 shows partijen[2].
        while (spelers[k].Nummer != s.Nummer)
            ++k;
        const OverzichtRij r = overzichtRij(s, ronde, partijen[k], rCompetitie.Decimalen);
        auto *item = new QTreeWidgetItem(QStringList{r.nr, r.naam, r.vl, r.stCar, r.stMoy, r.partijen});
        for (int column : {4, 5, 6})
            item->setTextAlignment(column - 1, Qt::AlignRight | Qt::AlignVCenter);
        // The values behind the texts, for lining up the printed columns.
        item->setData(3, kWaarde, qint64(s.Caramboles(ronde)));
        item->setData(4, kWaarde, qint64(s.Moyenne(ronde)));
        item->setData(5, kWaarde, qint64(partijen[k]));
        ListView1->addTopLevelItem(item);
    }
    // After filling, the list is sorted on Naam, list column 1.
    sorteer(ListView1, 1);
}

// --- Printout ---

void frmOvSpelers::PrintKolomKoppen(Printer &p)
{
    p.setFontSize(10);
    p.setFontBold(true);
    // The header tab positions 9, 18, 46, 57, 67 and 77 sit near the row positions in
    // PrintOverzicht. print ends the line.
    p.tab(9);
    p.write(QStringLiteral("Nr"));
    p.tab(18);
    p.write(QStringLiteral("Naam"));
    p.tab(46);
    p.write(QStringLiteral("VL"));
    p.tab(57);
    p.write(QStringLiteral("St Car"));
    p.tab(67);
    p.write(QStringLiteral("St Moy"));
    p.tab(77);
    p.print(QStringLiteral("Partijen"));
    p.setFontBold(false);
}

void frmOvSpelers::PrintOverzicht()
{
    PrintoutOptions printout;
    printout.place = kPlaats;
    printout.doneText = kGereed;
    printout.orientation = PageOrientation::Portrait;
    printout.fontName = QStringLiteral("Times New Roman");
    const auto koppen = [this](Printer &p) { PrintKolomKoppen(p); };
    runPrintout(printout, [&](Printer &p) {
        // The title with the round number goes into the shared sHelpTekst, which startNextPage
        // also receives for the heads of later pages.
        sHelpTekst = kTitel + getalMetTeken(iRonde);
        PrintPaginaKop(p, 1, sHelpTekst, 1);
        PrintKolomKoppen(p);
        const int rijen = ListView1->topLevelItemCount();
        // The moyenne column ends at tab 74 with two decimals and at tab 73 otherwise.
        const int moyKolom = rCompetitie.Decimalen == 2 ? 74 : 73;
        for (lTeller3 = 1; lTeller3 <= rijen; ++lTeller3) {
            const QTreeWidgetItem *rij = ListView1->topLevelItem(lTeller3 - 1);
            p.tab(9);
            p.write(rij->text(0));
            p.tab(19);
            p.write(rij->text(1));
            p.tab(49);
            p.write(rij->text(2));
            // Numbers are right-aligned by starting at the end position minus their digit count.
            // For example, 130 caramboles has 3 digits, so it starts at tab 62.
            p.tab(65 - AantalCijfers(rij->data(3, kWaarde).toLongLong()));
            p.write(rij->text(3));
            p.tab(moyKolom - AantalCijfersFixed(rij->data(4, kWaarde).toLongLong()));
            p.write(rij->text(4));
            p.tab(86 - AantalCijfers(rij->data(5, kWaarde).toLongLong()));
            p.print(rij->text(5));
            // A new page starts only when another row follows, so a list of exactly a page's rows
            // leaves no empty page behind.
            ++iRegelTeller;
            if (lTeller3 < rijen && iRegelTeller > kRegelsPerPagina)
                startNextPage(p, 1, sHelpTekst, koppen);
        }
    });
}

} // namespace sw
