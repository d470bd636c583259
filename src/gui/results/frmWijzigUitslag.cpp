/*
 * Lets the user choose a stored game to change or delete. The left list holds every player;
 * clicking one fills the right list with that player's games from the results file, each row
 * carrying its record number and the record's bytes as read. Clicking a game sets lRecordNr and
 * opens frmWijzig with that game, so the dialog can refuse when the record has moved in the
 * meantime. The games list is emptied afterwards in every case. The caption, the help text and the
 * menu items given back on unload follow iUitslagModus, and m_binding ties the window to the
 * competition it was opened for.
 */
#include "results/frmWijzigUitslag.h"

#include "players/SpelersBestand.h"
#include "players/SpelersVenster.h"
#include "results/UitslagenBestand.h"
#include "results/frmWijzig.h"
#include "shell/FileChecks.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "widgets/Keyboard.h"

#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sw {

using namespace spelersvenster;

namespace {

// --- Texts of the window that chooses a stored result ---

const QString kCaptionWijzig = QStringLiteral("Uitslagen wijzigen");
const QString kCaptionVerwijder = QStringLiteral("Uitslagen verwijderen");

QString helpTekst(bool wijzigen)
{
    return crlfLines({wijzigen ? "Kies in de linker lijst een speler uit de partij die u wilt wijzigen."
                               : "Kies in de linker lijst een speler uit de partij die u wilt verwijderen.",
                      "In de rechter lijst ziet u vervolgens alle partijen van de gekozen speler. Kies de "
                      "juiste partij in de "
                      "juiste ronde en click op die partij.",
                      wijzigen ? "In het scherm dat dan komt, kunt u de partij daadwerkelijk aanpassen."
                               : "In het scherm dat dan komt, kunt u de partij daadwerkelijk verwijderen.",
                      "",
                      "Tip: Als u clickt op een kolomkop met een pijltje, wordt de lijst gesorteerd binnen "
                      "die kolom. U kunt de "
                      "uitslagen dus sorteren op datum (standaard) of op rondenummer."});
}

// Both roles sit on the ColRecordNr cell of a games row: the record number to open, and the game
// as the list read it, for the dialog's comparison.
constexpr int kRecordNrRole = Qt::UserRole;
constexpr int kUitslagRole = Qt::UserRole + 1; // the record's bytes as the list was read

// The players list's "Naam" column; the results list sorts on "Datum" and "Ronde" only.
constexpr int kNaamKolom = 1;

// The numeric columns of the games list, right-aligned in both the header and the rows.
bool rightAligned(int column)
{
    using C = frmWijzigUitslag::Column;
    return column == C::ColRonde || column == C::ColCar || column == C::ColBrt || column == C::ColHS ||
           column == C::ColTegenCar || column == C::ColTegenHS;
}

} // namespace

frmWijzigUitslag::frmWijzigUitslag(QWidget *parent)
    : WorkingWindow(QStringLiteral("frmWijzigUitslag"), parent)
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    // The caption is there before the frame takes it over.
    setWindowTitle(iUitslagModus == 1 ? kCaptionWijzig : kCaptionVerwijder);
    buildControls();
    runGuarded([this] { Form_Load(); });
}

frmWijzigUitslag::~frmWijzigUitslag()
{
    // A window deleted without being closed still gives the main window back what it took.
    unloadOnce();
}

void frmWijzigUitslag::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 0, 4, 4);
    outer->setSpacing(4);
    outer->addWidget(
        makeToolbar(this,
                    {{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
                     {"But04", "Help", QStyle::SP_MessageBoxQuestion}},
                    [this](const QString &key) { runGuarded([this, key] { Toolbar1_ButtonClick(key); }); }));

    QFont bold = font();
    bold.setBold(true);
    const auto kop = [&](int index, const char *text) {
        auto *l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(arrayName("Label1", index));
        l->setFont(bold);
        return l;
    };

    auto *columns = new QHBoxLayout;
    columns->setSpacing(8);
    outer->addLayout(columns, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(kop(0, "1: Kies eerst speler met click in de lijst"));
    ListView1 =
        maakLijst(this, QStringLiteral("ListView1"),
                  {QStringLiteral("Nr"), QStringLiteral("Naam"), QStringLiteral("VL")}, {800, 2000, 800});
    ListView1->setFixedSize(twipsToPixels(4005), twipsToPixels(7680));
    left->addWidget(ListView1);
    left->addStretch();
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    right->addWidget(kop(1, "2: Kies dan juiste partij met click in de lijst"));
    ListView2 = maakLijst(this, QStringLiteral("ListView2"),
                          {QStringLiteral("Datum"), QStringLiteral("Ronde"), QStringLiteral("Gekozen speler"),
                           QStringLiteral("Car"), QStringLiteral("Brt"), QStringLiteral("HS"),
                           QStringLiteral("Tegenstander"), QStringLiteral("Car"), QStringLiteral("HS"),
                           QString(), QStringLiteral("RecordNr")},
                          {1100, 1100, 2150, 600, 600, 600, 2150, 600, 600, 1440, 1000});
    // The last section does not stretch, so the fixed column widths hold within the fixed list
    // width.
    ListView2->header()->setStretchLastSection(false);
    ListView2->setFixedSize(twipsToPixels(9885), twipsToPixels(7680));
    // The two sortable headers carry an arrow.
    const QIcon pijl = style()->standardIcon(QStyle::SP_ArrowDown);
    ListView2->headerItem()->setIcon(ColDatum, pijl);
    ListView2->headerItem()->setIcon(ColRonde, pijl);
    for (int c = 0; c <= ColRecordNr; ++c)
        if (rightAligned(c))
            ListView2->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    right->addWidget(ListView2);
    right->addStretch();
    columns->addLayout(right);
    columns->addStretch();

    connect(ListView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { runGuarded([=, this] { ListView1_ItemClick(item); }); });
    connect(ListView2, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { runGuarded([=, this] { ListView2_ItemClick(item); }); });
    enterClicksRow({ListView1, ListView2});
    // The games list is emptied after the change dialog, whatever it did: the user goes on by
    // picking a player again.
    leaveWhenEmptied(ListView2, ListView1);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { runGuarded([=, this] { ListView1_ColumnClick(c); }); });
    connect(ListView2->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { runGuarded([=, this] { ListView2_ColumnClick(c); }); });
}

// --- Events ---

void frmWijzigUitslag::Form_Load()
{
    setFixedSize(clientWidth(screenPixels(kOuterWidth)), clientHeight(screenPixels(kOuterHeight)));
    move(0, 0);
    // m_binding starts fresh here; stillLoaded checks it before any game opens the dialog.
    m_binding = CompetitieBinding{};
    ListView1->clear();
    for (const Speler &s : alleSpelers())
        ListView1->addTopLevelItem(new QTreeWidgetItem(
            QStringList{ZesCijfers(s.Nummer), rtrim(s.Achternaam), rtrim(s.Voorletters)}));
    // The players list opens sorted on name.
    ListView1_ColumnClick(kNaamKolom);
}

void frmWijzigUitslag::Form_Unload()
{
    // Gives back the results entry menu item and the other mode's menu item, and clears the check
    // mark of this window's own mode.
    enableMenuItems({"mnuUitslagenInvoer"});
    if (iUitslagModus == 1) {
        link::setCheckMark(QStringLiteral("mnuUitslagenWijzig"), false);
        enableMenuItems({"mnuUitslagenDelete"});
    } else {
        link::setCheckMark(QStringLiteral("mnuUitslagenDelete"), false);
        enableMenuItems({"mnuUitslagenWijzig"});
    }
    link::BlokkeerMenu(4, false);
}

void frmWijzigUitslag::Toolbar1_ButtonClick(const QString &key)
{
    // The keys match the toolbar buttons set up in buildControls.
    if (key == QLatin1String("But02"))
        closeWindow();
    else if (key == QLatin1String("But04"))
        showHelp(helpTekst(iUitslagModus == 1));
}

void frmWijzigUitslag::ListView1_ColumnClick(int column)
{
    // Only the name column sorts the players list.
    if (column == kNaamKolom)
        sorteer(ListView1, kNaamKolom);
}

void frmWijzigUitslag::ListView2_ColumnClick(int column)
{
    if (column == ColDatum || column == ColRonde)
        sorteer(ListView2, column);
}

void frmWijzigUitslag::ListView1_ItemClick(QTreeWidgetItem *item)
{
    if (!item || ListView1->topLevelItemCount() == 0)
        return;
    // A failed players check leaves the old games list in place; a failed results check comes
    // after the clear and leaves the list empty.
    if (!checkPlayersFile())
        return;
    ListView2->clear();
    const qint32 nummer = nummerVan(item);
    if (!checkResultsFile())
        return;

    // Names as SpelerNaam gives them: the first player of the file with the number.
    QHash<qint32, QString> namen;
    // Later players with a number already seen are skipped, so the first one in the file gives the
    // name.
    for (const Speler &s : alleSpelers())
        if (!namen.contains(s.Nummer))
            namen.insert(s.Nummer, rtrim(s.Achternaam) + QStringLiteral(", ") + rtrim(s.Voorletters));

    QList<QTreeWidgetItem *> rows;
    for (const PartijVanSpeler &p : partijenVanSpeler(nummer)) {
        // The sides are swapped when the clicked player was player 2, so the "Gekozen speler"
        // column always holds the clicked player.
        const UitslagSpeler &gekozen = p.alsSpeler2 ? p.uitslag.Speler2 : p.uitslag.Speler1;
        const UitslagSpeler &tegen = p.alsSpeler2 ? p.uitslag.Speler1 : p.uitslag.Speler2;
        auto *row = new QTreeWidgetItem(QStringList{
            serialToDate(p.uitslag.Datum).toString(QStringLiteral("yyyy-MM-dd")),
            QString::number(p.uitslag.Ronde), namen.value(gekozen.Nummer), QString::number(gekozen.Car),
            QString::number(p.uitslag.Beurten), QString::number(gekozen.HS), namen.value(tegen.Nummer),
            QString::number(tegen.Car), QString::number(tegen.HS), QString(), QString::number(p.recordNr)});
        row->setData(ColRecordNr, kRecordNrRole, p.recordNr);
        // The record's bytes travel with the row, so the dialog can check that record lRecordNr is
        // still the game that was clicked.
        row->setData(ColRecordNr, kUitslagRole, p.uitslag.toBytes());
        for (int c = 0; c <= ColRecordNr; ++c)
            if (rightAligned(c))
                row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        rows << row;
    }
    // The rows are added in one batch and then sorted on date, the default.
    ListView2->addTopLevelItems(rows);
    ListView2_ColumnClick(ColDatum);
}

void frmWijzigUitslag::ListView2_ItemClick(QTreeWidgetItem *item)
{
    if (!item || ListView2->topLevelItemCount() == 0)
        return;
    // The dialog writes into the competition this window was opened for, or not at all.
    if (!stillLoaded(m_binding))
        return;
    // lRecordNr is shared state: frmWijzig reads the record with this number.
    lRecordNr = item->data(ColRecordNr, kRecordNrRole).toInt();
    // Whatever the dialog did, the list no longer shows the file as it is: it stays empty until the
    // user picks a player again.
    struct EmptyAfterwards {
        QTreeWidget *list;
        // The destructor runs when the function is left, after toon returns or by an exception,
        // and only then clears the list, which also deletes item.
        ~EmptyAfterwards() { list->clear(); }
    } emptyAfterwards{ListView2};
    // The game handed over is decoded from the row's stored bytes, not read from the file again.
    frmWijzig::toon(this, Uitslag::fromBytes(item->data(ColRecordNr, kUitslagRole).toByteArray()));
}

} // namespace sw
