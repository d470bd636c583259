/*
 * Shows every game played on one chosen date in an 18-column list, with both players side by side,
 * and prints it. Form_Load sets the picker to today and calls DTPicker1_CloseUp. DTPicker1_CloseUp
 * stores the date in m_datum, shows it in Label2 and refills the list from overzichtOpDatum. The
 * toolbar closes, prints or shows help; printing walks the list rows in their current order and
 * uses the shared counters lTeller3 and iRegelTeller for page breaks. Form_Unload clears the menu
 * check mark, enables the other overview commands and unlocks menu group 5.
 */
#include "standings/frmOvDatum.h"

#include "platform/Printout.h"
#include "platform/Services.h"
#include "players/SpelersBestand.h"
#include "players/SpelersVenster.h"
#include "shell/CommandWindows.h"
#include "shell/FileChecks.h"
#include "shell/ModStootwerk.h"
#include "shell/PrintPaginaKop.h"
#include "shell/ShellLink.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "standings/Overzichten.h"
#include "standings/StandIcons.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>

namespace sw {

namespace {

// --- Texts of the overview per date ---

const QString kCaption = QStringLiteral("Overzicht uitslagen op datum (c.q. speelavond)");
const QString kHelpKalender = crlfLines(
    {"Click op het pijltje en een kalender valt open. Click op de datum waarvan u de uitslagen wilt zien.",
     "Met de pijltjes kunt u door de maanden heen lopen; door een click op de maand kunt u een maand kiezen "
     "en "
     "door op het jaartal te clicken, kunt u door de jaren heen lopen."});
const QString kHelp = crlfLines(
    {"Hier kunt u een overzicht oproepen (en uitprinten) van alle wedstrijden die op een bepaalde datum "
     "(speelavond) zijn gespeeld.",
     "Kies een datum en het overzicht wordt gegeven (als er op die datum niet gespeeld is, krijgt u "
     "uiteraard "
     "ook geen overzicht).",
     "De datum is de datum die u hebt ingegeven bij het invoeren van een uitslag."});
const QString kGeenUitslagen = QStringLiteral("Er zijn geen uitslagen om uit te printen !");
const QString kTitel = QStringLiteral("Overzicht uitslagen op datum: ");

// One list column: the header text, the width passed to maakLijst, and the alignment used for both
// the header and every cell.
struct Kolom {
    const char *kop;
    int breedte;
    Qt::Alignment uitlijning;
};
constexpr Qt::Alignment L = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment R = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment C = Qt::AlignHCenter | Qt::AlignVCenter;
// Index 0 is the round. Player 1 uses 1 to 8 and player 2 uses 10 to 17, with the "-" separator at
// 9; the printout reads the same offsets through b = 1 and b = 10.
const Kolom kKolommen[18] = {
    {"Rnd", 500, L},       {"Speler 1", 1800, L}, {"Car", 500, R},   {"Brt", 500, R},   {"HS", 500, R},
    {"Moy", 800, R},       {"Pnt", 500, R},       {"% Car", 800, R}, {"% Moy", 800, R}, {"-", 400, C},
    {"Speler 2", 1800, L}, {"Car", 500, R},       {"Brt", 500, R},   {"HS", 500, R},    {"Moy", 800, R},
    {"Pnt", 500, R},       {"% Car", 800, R},     {"% Moy", 800, R}};

// A page holds 18 games of three lines: a new page starts once more than 52 lines are printed.
constexpr int kRegelsPerPagina = 52;

} // namespace

frmOvDatum::frmOvDatum(QWidget *parent) : WorkingWindow(QStringLiteral("frmOvDatum"), parent)
{
    setWindowTitle(kCaption);
    buildControls();
    runGuarded([this] { Form_Load(); });
}

frmOvDatum::~frmOvDatum()
{
    unloadOnce();
}

// Built without a parent and shown through showFixedChild; the caller receives the window that is
// shown.
frmOvDatum *frmOvDatum::open()
{
    auto *w = new frmOvDatum;
    showFixedChild(w);
    return w;
}

void frmOvDatum::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    // 14400 by 9255 twips is 10 by about 6.4 inches at 1440 twips per inch, converted to a fixed
    // client size.
    setFixedSize(clientWidth(twipsToPixels(14400)), clientHeight(twipsToPixels(9255)));

    // Every toolbar key is sent to Toolbar1_ButtonClick; only But02, But03 and But05 do anything
    // there.
    Toolbar1 = standicons::overzichtToolbar(
        this, [this](const QString &key) { runGuarded([this, key] { Toolbar1_ButtonClick(key); }); });

    auto *frame = new QGroupBox(QStringLiteral(" Kies datum (ofwel speelavond) "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipsRect(105, 735, 3600, 855));
    DTPicker1 = new QDateEdit(frame);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    DTPicker1->setGeometry(twipsRect(210, 345, 2310, 330));
    Command1 = helpButton(QStringLiteral("Command1"), frame);
    Command1->setGeometry(twipsRect(2730, 345, 330, 330));
    connect(Command1, &QPushButton::clicked, this,
            [this] { runGuarded([this] { showHelp(kHelpKalender); }); });
    // A date picked in the calendar, or typed and confirmed, rebuilds the list.
    connect(DTPicker1->calendarWidget(), &QCalendarWidget::clicked, this, [this](QDate datum) {
        // The picker is set to the clicked date first, so DTPicker1_CloseUp reads the new date.
        DTPicker1->setDate(datum);
        runGuarded([this] { DTPicker1_CloseUp(); });
    });
    connect(DTPicker1, &QDateEdit::editingFinished, this, [this] {
        // editingFinished also fires on Enter or when focus leaves; comparing with m_datum skips a
        // rebuild when the date did not change, for example when the user only tabs out.
        if (DTPicker1->date() != m_datum)
            runGuarded([this] { DTPicker1_CloseUp(); });
    });

    auto *label1 = new QLabel(QStringLiteral("Overzicht alle gespeelde partijen op:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    QFont vet = font();
    vet.setBold(true);
    label1->setFont(vet);
    label1->move(twipsToPixels(4200), twipsToPixels(1100));
    label1->adjustSize();
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFrameShape(QFrame::Panel);
    Label2->setFrameShadow(QFrame::Sunken);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(vet);
    Label2->setGeometry(twipsRect(7200, 1035, 1500, 375));

    QStringList koppen;
    QList<int> breedtes;
    // Headers and widths come from the same table, so list and cells stay aligned.
    for (const Kolom &k : kKolommen) {
        koppen << QString::fromUtf8(k.kop);
        breedtes << k.breedte;
    }
    ListView1 = spelersvenster::maakLijst(this, QStringLiteral("ListView1"), koppen, breedtes);
    // With stretching off, the last column keeps its width from the table.
    ListView1->header()->setStretchLastSection(false);
    for (int c = 0; c < 18; ++c)
        ListView1->headerItem()->setTextAlignment(c, kKolommen[c].uitlijning);
    ListView1->setGeometry(twipsRect(105, 1700, 14000, 6900));
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { runGuarded([this, c] { ListView1_ColumnClick(c + 1); }); });
}

// --- Events ---

void frmOvDatum::Form_Load()
{
    // setDate here does not emit editingFinished, so DTPicker1_CloseUp is called directly to fill
    // the list for today.
    DTPicker1->setDate(platform().clock->now().date());
    DTPicker1_CloseUp();
}

void frmOvDatum::Form_Unload()
{
    link::setCheckMark(QStringLiteral("mnuOverzichtenDatum"), false);
    // The date overview's own menu item is not in this list; only the other three overview items
    // are enabled again.
    enableMenuItems({"mnuOverzichtenStand", "mnuOverzichtenSpeler", "mnuOverzichtenMatrix"});
    enableToolButtons({"But10", "But09"});
    link::BlokkeerMenu(5, false);
}

void frmOvDatum::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02")) {
        closeWindow();
    } else if (key == QLatin1String("But03")) {
        // Printing needs at least one row; an empty list gives a message instead.
        if (ListView1->topLevelItemCount() > 0)
            PrintDatumOverzicht();
        else
            msgBox(kGeenUitslagen, MsgButtons::OK, MsgIcon::Information, sMeldingTitel);
    } else if (key == QLatin1String("But05")) {
        showHelp(kHelp);
    }
}

void frmOvDatum::ListView1_ColumnClick(int column)
{
    // Only the round column sorts; clicks on any other header are ignored.
    if (column == 1)
        spelersvenster::sorteer(ListView1, 0);
}

void frmOvDatum::DTPicker1_CloseUp()
{
    // m_datum and the label are set before the file check, so the chosen date is shown even when
    // the list stays empty.
    m_datum = DTPicker1->date();
    Label2->setText(datumTekst(m_datum));
    // Cleared before the check, so games of an earlier date never stay on screen.
    ListView1->clear();
    if (!checkResultsFile())
        return;
    // The rows are built from the games in the results file, the player names, the chosen date and
    // the competition's number of decimals.
    const QList<QStringList> rijen = overzichtOpDatum(
        leesPartijen(uitslagenPad()), spelerNamen(alleSpelers()), m_datum, rCompetitie.Decimalen);
    QList<QTreeWidgetItem *> items;
    items.reserve(rijen.size());
    for (const QStringList &r : rijen) {
        auto *item = new QTreeWidgetItem(r);
        for (int c = 0; c < 18; ++c)
            item->setTextAlignment(c, kKolommen[c].uitlijning);
        items << item;
    }
    ListView1->addTopLevelItems(items);
}

// --- Printout ---

void frmOvDatum::PrintDatumKolommen(Printer &p)
{
    // Bold size-10 column heads at fixed tab positions; the first page prints this directly and
    // startNextPage repeats it through the koppen lambda.
    p.setFontSize(10);
    p.setFontBold(true);
    const struct {
        int kolom;
        const char *tekst;
    } koppen[] = {{7, "Rnd"},  {13, "Spelers"}, {45, "Car"},   {55, "Brt"},  {65, "HS"},
                  {78, "Moy"}, {88, "Pnt"},     {101, "%car"}, {114, "%Moy"}};
    for (const auto &k : koppen) {
        p.tab(k.kolom);
        p.write(QString::fromLatin1(k.tekst));
    }
    p.print();
    p.setFontBold(false);
}

void frmOvDatum::PrintDatumOverzicht()
{
    PrintoutOptions opdracht;
    opdracht.place = QStringLiteral("frmOvDatum");
    opdracht.doneText = QStringLiteral("Overzicht wordt uitgeprint");
    opdracht.orientation = PageOrientation::Portrait;
    opdracht.fontName = QStringLiteral("Times New Roman");
    // drie is true for any decimal count other than 2; then the Moy, %Car and %Moy edges lie one
    // column further left, for example 82 instead of 83.
    const bool drie = rCompetitie.Decimalen != 2;
    // Passed to startNextPage so every new page repeats the column heads.
    const auto koppen = [this](Printer &p) { PrintDatumKolommen(p); };
    runPrintout(opdracht, [&](Printer &p) {
        // The title names the date of the games listed, whatever the picker holds by now.
        sHelpTekst = kTitel + datumTekst(m_datum);
        const QString titel = sHelpTekst;
        // First page header; later pages get theirs from startNextPage.
        PrintPaginaKop(p, 1, titel, 1);
        PrintDatumKolommen(p);
        const auto rechts = [&p](int rand, const QString &tekst, bool einde = false) {
            // The text starts at the edge minus AantalCijfersTekst(tekst); for edge 51 and a count
            // of 3, writing starts at column 48.
            p.tab(rand - AantalCijfersTekst(tekst));
            if (einde)
                p.print(tekst);
            else
                p.write(tekst);
        };
        // lTeller3 is a shared counter and 1-based, so row lTeller3 - 1 is read.
        for (lTeller3 = 1; lTeller3 <= ListView1->topLevelItemCount(); ++lTeller3) {
            const QTreeWidgetItem *rij = ListView1->topLevelItem(lTeller3 - 1);
            // Player 1 and player 2 each get their own line, and only the first line carries the
            // round; the last value ends that line through einde.
            for (const int speler : {0, 1}) {
                const int b = speler == 0 ? 1 : 10; // the player's name column, 0-based
                if (speler == 0) {
                    p.tab(8);
                    p.write(rij->text(0));
                }
                p.tab(14);
                p.write(rij->text(b));
                rechts(51, rij->text(b + 1));
                rechts(61, rij->text(b + 2));
                rechts(72, rij->text(b + 3));
                rechts(drie ? 82 : 83, rij->text(b + 4));
                rechts(96, rij->text(b + 5));
                rechts(drie ? 108 : 109, rij->text(b + 6));
                rechts(drie ? 123 : 124, rij->text(b + 7), true);
            }
            // After both player lines, this empty print makes three lines per game, which the
            // counter adds below.
            p.print();
            iRegelTeller = qint16(iRegelTeller + 3);
            // A new page starts only when another game follows; after 18 games the counter passes
            // 52 (for example 54 if it started at 0) and the 19th game goes on the next page.
            if (lTeller3 < ListView1->topLevelItemCount() && iRegelTeller > kRegelsPerPagina)
                startNextPage(p, 1, titel, koppen);
        }
    });
}

} // namespace sw
