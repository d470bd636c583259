// Choosing a stored result (frmWijzigUitslag) and changing or deleting it (frmWijzig).
#include "results/frmWijzig.h"
#include "results/frmWijzigUitslag.h"

#include "players/SpelersBestand.h"
#include "records/Competitie.h"
#include "results/BerekenPunten.h"
#include "results/UitslagenBestand.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "support/FileHelpers.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using sw::MsgButtons;
using sw::MsgIcon;
namespace Answer = sw::Answer;

namespace {

// Title of every warning box the tests expect; only the final confirmation of a change carries
// "Gereed" instead.
const QString kTitel = QStringLiteral("Let op!");

// The main window's side: the three results items as the opening command leaves them, the lock and
// the help box.
class FakeHost : public sw::link::Host
{
public:
    // Builds the three results items as checkable actions parented to owner, so they are deleted
    // with the host, and then registers the host so the windows under test reach these items and
    // not a real main window.
    FakeHost()
    {
        for (const char *name : {"mnuUitslagenInvoer", "mnuUitslagenWijzig", "mnuUitslagenDelete"}) {
            auto *a = new QAction(&owner);
            a->setObjectName(QString::fromLatin1(name));
            a->setCheckable(true);
            items.insert(a->objectName(), a);
        }
        // Registered only after the items exist, so any lookup through the link finds all three
        // names.
        sw::link::setHost(this);
    }
    // Unregistering on destruction leaves the link without a pointer to a destroyed host for the
    // next test.
    ~FakeHost() override { sw::link::setHost(nullptr); }

    // What the command of mode 1 or 2 did before the window loaded.
    void opened(int mode)
    {
        // Mode 1 selects the change item; any other mode selects the delete item. For example,
        // opened(2) leaves only mnuUitslagenDelete enabled and checked, and disables the other
        // two.
        const QString own =
            mode == 1 ? QStringLiteral("mnuUitslagenWijzig") : QStringLiteral("mnuUitslagenDelete");
        for (QAction *a : items)
            a->setEnabled(a->objectName() == own);
        // Both possible names were inserted in the constructor, so operator[] never adds an empty
        // entry here.
        items[own]->setChecked(true);
    }

    // QHash::value gives nullptr for a name not among the three, so the code under test sees a
    // missing item rather than a new one.
    QAction *menuItem(const QString &objectName) override { return items.value(objectName); }
    // The fake has no tool buttons; every lookup yields nullptr.
    QAction *toolButton(const QString &) override { return nullptr; }
    // Each call is logged as a (group, lock) pair in call order, so a test can compare the exact
    // sequence; closing a window is expected to log only (4, false).
    void BlokkeerMenu(int iGroep, bool bBlokkeer) override { locks << qMakePair(iGroep, bBlokkeer); }
    // Copies the help text as it stands when help is asked for, so each test can compare the text
    // its window set.
    void ToonHelp() override { helps << sw::sHelpTekst; }

    // Parent of the actions; destroying the host destroys them.
    QObject owner;
    // Keyed by objectName, which is how menuItem and opened look them up.
    QHash<QString, QAction *> items;
    QList<QPair<int, bool>> locks;
    QStringList helps;
};

// One stored player: number and name parts, copied into sw::Speler in SetUp.
struct PlayerSpec {
    qint32 nummer;
    const char *achternaam, *voorletters;
};
// Out of name order on purpose, one surname in lower case.
const PlayerSpec kPlayers[] = {
    {1001, "Jansen", "J."}, {1002, "de Vries", "P."}, {1003, "Bakker", "K."}, {1004, "Zwart", "W."}};

// One side of a game: number, standard and lowered caramboles target (0 for none), caramboles
// made, highest series, and the standard moyenne as a plain double that game() scales.
struct SideSpec {
    qint32 nummer;
    qint16 standaard, aangepast, car, hs;
    double moyStandaard;
};

// Each test starts from a competition folder of its own with four players, no results file and the
// settings below; widgets are created on demand through openChoice and openDialog.
class WijzigTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // Global paths point into the test environment's folder, so every file the windows read or
        // write lands there.
        sw::sCompetitieMap = env.competitionFolder();
        // The folder is created before any player or result is written into it.
        QDir().mkpath(sw::sCompetitieMap);
        sw::sCompetitieBestand = sw::settingsFileName(QStringLiteral("Clubavond"), 1);
        sw::sSpelersBestand = sw::playersFileName(1);
        sw::sUitslagenBestand = sw::resultsFileName(1);
        // Marked loaded so the dialog accepts writes; a later test clears this flag to see the
        // refusal.
        sw::bCompetitieGeladen = true;
        sw::rCompetitie.Decimalen = 2;
        // Points system 1 scores a win 2, a draw 1 and a loss 0, which are the points the tests
        // read back from Label11 and Label15.
        sw::rCompetitie.PuntenSysteem = 1;
        sw::rCompetitie.PuntenWinst = 2;
        sw::rCompetitie.PuntenRemise = 1;
        sw::rCompetitie.PuntenVerlies = 0;
        sw::rCompetitie.WrvOpCar = -1;
        // game() compares the innings with VastAantalBeurten under system 2 and with PlusBeurten
        // under system 5; both are 30, so 25 or 29 innings count as changed.
        sw::rCompetitie.VastAantalBeurten = 30;
        sw::rCompetitie.PlusBeurten = 30;
        // Players are added in the table's order, not by name, so any name order the list shows
        // comes from its own sorting.
        for (const PlayerSpec &p : kPlayers) {
            sw::Speler s;
            s.Nummer = p.nummer;
            s.Achternaam = QString::fromLatin1(p.achternaam);
            s.Voorletters = QString::fromLatin1(p.voorletters);
            sw::voegSpelerToe(s);
        }
    }
    // Widgets are destroyed here, the dialog first, while host and env still exist.
    void TearDown() override
    {
        dialog.reset();
        window.reset();
    }

    // A game scored as the entry window scores it under the loaded settings.
    static sw::Uitslag game(QDate datum, qint16 ronde, qint16 beurten, const SideSpec &a, const SideSpec &b)
    {
        // Builds the record the way the entry window would, so a test can check the dialog's
        // figures and any rewrite against it.
        sw::Uitslag u;
        // The date is stored as a serial number; serialToDate turns it back.
        u.Datum = sw::dateToSerial(datum);
        u.Ronde = ronde;
        u.Beurten = beurten;
        const auto fill = [](sw::UitslagSpeler &s, const SideSpec &p) {
            s.Nummer = p.nummer;
            s.CarStandaard = p.standaard;
            s.CarAangepast = p.aangepast;
            s.Car = p.car;
            s.HS = p.hs;
            // The moyenne is scaled by 10000 (2.0 becomes 20000), with 0.5 added so that a product
            // a hair below a whole number still reaches it when cut.
            s.MoyStandaard = sw::Fixed(p.moyStandaard * 10000 + 0.5);
        };
        fill(u.Speler1, a);
        fill(u.Speler2, b);
        // Systems 2 and 5 play a fixed number of innings; every other system records whether the
        // game was played out.
        const bool fixed = sw::rCompetitie.PuntenSysteem == 2 || sw::rCompetitie.PuntenSysteem == 5;
        if (fixed) {
            // Under system 2 with 25 innings against VastAantalBeurten 30, the record is flagged
            // BeurtenAangepast = -1; with 30 innings it is 0.
            const qint16 n = sw::rCompetitie.PuntenSysteem == 2 ? sw::rCompetitie.VastAantalBeurten
                                                                : sw::rCompetitie.PlusBeurten;
            u.BeurtenAangepast = beurten != n ? -1 : 0;
        } else {
            // Played out when either side reached targetPlayed; in the first stored game, 1001
            // makes 40 of 40, so that game is flagged -1.
            u.Uitgespeeld =
                (a.car >= sw::targetPlayed(u.Speler1) || b.car >= sw::targetPlayed(u.Speler2)) ? -1 : 0;
        }
        // Figures first, then points; a false from BerekenPunten marks the test failed but the
        // record is still returned.
        sw::BerekenCijfers(u);
        EXPECT_TRUE(sw::BerekenPunten(u));
        return u;
    }

    // Four games; player 1001 plays in records 1 and 3 first and in record 2 second.
    void storeFourGames()
    {
        // Records are appended in this order, but their dates are not, so date order is record 3
        // (27 Feb), 1, 2, while record 4 belongs to two other players.
        sw::voegUitslagToe(
            game(QDate(2024, 3, 5), 1, 20, {1001, 40, 0, 40, 6, 2.0}, {1002, 50, 0, 30, 5, 2.0}));
        sw::voegUitslagToe(
            game(QDate(2024, 3, 12), 2, 25, {1003, 30, 0, 30, 4, 1.0}, {1001, 40, 0, 33, 7, 2.0}));
        sw::voegUitslagToe(
            game(QDate(2024, 2, 27), 3, 15, {1001, 40, 0, 40, 9, 2.0}, {1004, 200, 0, 150, 22, 8.0}));
        sw::voegUitslagToe(
            game(QDate(2024, 3, 1), 1, 30, {1002, 50, 0, 50, 8, 2.0}, {1003, 30, 0, 12, 2, 1.0}));
    }

    sw::frmWijzigUitslag &openChoice(int mode)
    {
        // Mode, menu state and host are set before the window is built, as the opening command
        // leaves them.
        sw::iUitslagModus = static_cast<qint16>(mode);
        host.opened(mode);
        window = std::make_unique<sw::frmWijzigUitslag>();
        swtest::showActive(window.get());
        return *window;
    }

    sw::frmWijzig &openDialog(int mode, int recordNr)
    {
        sw::iUitslagModus = static_cast<qint16>(mode);
        // The dialog loads record lRecordNr when it is constructed, so both globals must be set
        // first; any message about a missing record appears here already.
        sw::lRecordNr = recordNr;
        // Assigning a new dialog destroys the one from a previous case.
        dialog = std::make_unique<sw::frmWijzig>();
        swtest::showActive(dialog.get());
        return *dialog;
    }

    // Finds a named child of the given type through the shared helper; dlg and label do the same
    // inside the current dialog.
    template <class T = QWidget> T *ctl(QWidget *w, const QString &name) { return swtest::child<T>(w, name); }
    template <class T = QWidget> T *dlg(const QString &name) { return ctl<T>(dialog.get(), name); }
    QString label(const QString &name) { return dlg<QLabel>(name)->text(); }

    // Types through real key events so the field's own input handling runs: the text is selected
    // first so the keys replace it, and an empty text is a Backspace over the selection, leaving
    // the field empty.
    void type(const QString &name, const QString &text)
    {
        QLineEdit *b = dlg<QLineEdit>(name);
        b->setFocus();
        b->selectAll();
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Backspace);
        else
            QTest::keyClicks(b, text);
    }
    void clickDialog(const QString &name) { QTest::mouseClick(dlg<QPushButton>(name), Qt::LeftButton); }

    // Scrolls the row into view first, since visualItemRect is only useful for a visible row, then
    // clicks its centre in viewport coordinates; a missing row fails and returns at once.
    static void clickRow(QTreeWidget *list, int row)
    {
        QTreeWidgetItem *item = list->topLevelItem(row);
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    // Scrolls the column into view, then clicks the middle of its header section in header
    // viewport coordinates, which is where the list reacts to a sort click.
    static void clickHeader(QTreeWidget *list, int column)
    {
        QHeaderView *h = list->header();
        list->scrollTo(list->model()->index(0, column));
        QTest::mouseClick(
            h->viewport(), Qt::LeftButton, {},
            QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
    }
    // Texts of one column from top to bottom, in the order the list currently shows.
    static QStringList column(QTreeWidget *list, int c)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(c);
        return out;
    }
    // The player's row in the left list.
    void pickPlayer(qint32 nummer)
    {
        // Rows are matched on the six-digit number in column 0, so player 1001 is the row showing
        // "001001".
        QTreeWidget *l = ctl<QTreeWidget>(window.get(), QStringLiteral("ListView1"));
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->text(0) == sw::ZesCijfers(nummer)) {
                clickRow(l, i);
                return;
            }
        ADD_FAILURE() << "no row for " << nummer;
    }

    // Raw file bytes, so a test can prove that nothing was written or that only chosen bytes
    // changed.
    QByteArray resultsBytes() const { return swtest::fileBytes(sw::uitslagenPad()); }
    QString focusName() const
    {
        // An empty name when no widget has focus, so a comparison fails instead of dereferencing
        // null.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // Declared before host and the widgets, so it is destroyed last of these members.
    swtest::TestEnv env;
    FakeHost host;
    std::unique_ptr<sw::frmWijzigUitslag> window;
    std::unique_ptr<sw::frmWijzig> dialog;
};

} // namespace

// --- Choosing a stored result ---

TEST_F(WijzigTest, ListsEveryGameOfTheChosenPlayerAsHisOwn)
{
    // Player 1005 is added with no game and no initials, to be listed without games.
    storeFourGames();
    sw::Speler zonder;
    zonder.Nummer = 1005;
    zonder.Achternaam = QStringLiteral("Aarts");
    sw::voegSpelerToe(zonder);
    sw::frmWijzigUitslag &w = openChoice(1);
    auto *players = ctl<QTreeWidget>(&w, QStringLiteral("ListView1"));
    auto *games = ctl<QTreeWidget>(&w, QStringLiteral("ListView2"));
    // The list sorts by name ignoring case: "de Vries" stands between "Bakker" and "Jansen", where
    // a plain comparison would put it last.
    EXPECT_EQ(column(players, 1), (QStringList{"Aarts", "Bakker", "de Vries", "Jansen", "Zwart"}));
    EXPECT_EQ(column(players, 0), (QStringList{"001005", "001003", "001002", "001001", "001004"}));
    // Nothing is in the games list until a player is picked.
    EXPECT_EQ(games->topLevelItemCount(), 0);

    pickPlayer(1001);
    // By date; in record 2 he is the second player and still the chosen one, with his own figures.
    const QList<QStringList> expected = {
        {"2024-02-27", "3", "Jansen, J.", "40", "15", "9", "Zwart, W.", "150", "22", "", "3"},
        {"2024-03-05", "1", "Jansen, J.", "40", "20", "6", "de Vries, P.", "30", "5", "", "1"},
        {"2024-03-12", "2", "Jansen, J.", "33", "25", "7", "Bakker, K.", "30", "4", "", "2"},
    };
    // Player 1001 plays in records 1, 2 and 3; record 4 is between 1002 and 1003.
    ASSERT_EQ(games->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QStringList row;
        for (int c = 0; c < 11; ++c)
            row << games->topLevelItem(i)->text(c);
        EXPECT_EQ(row, expected[i]);
        // Column 10 also holds the record number as an int in Qt::UserRole, next to its text.
        EXPECT_EQ(games->topLevelItem(i)->data(10, Qt::UserRole).toInt(), expected[i][10].toInt());
    }
    const QStringList headers = {
        "Datum", "Ronde", "Gekozen speler", "Car", "Brt", "HS", "Tegenstander", "Car", "HS", "", "RecordNr"};
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(games->headerItem()->text(c), headers[c]);

    // Only "Datum" and "Ronde" sort; only "Naam" sorts the players.
    clickHeader(games, 1);
    EXPECT_EQ(column(games, 10), (QStringList{"1", "2", "3"}));
    // Clicks on these columns leave the round order as it was.
    for (int c : {2, 3, 6, 10}) {
        clickHeader(games, c);
        EXPECT_EQ(column(games, 10), (QStringList{"1", "2", "3"})) << c;
    }
    // Back to date order: 27 Feb (record 3), 5 Mar (1), 12 Mar (2).
    clickHeader(games, 0);
    EXPECT_EQ(column(games, 10), (QStringList{"3", "1", "2"}));
    // Clicks on the number and third columns of the players list leave the name order unchanged.
    clickHeader(players, 0);
    clickHeader(players, 2);
    EXPECT_EQ(column(players, 1), (QStringList{"Aarts", "Bakker", "de Vries", "Jansen", "Zwart"}));

    // A player without games: an empty list and no message.
    pickPlayer(1005);
    EXPECT_EQ(games->topLevelItemCount(), 0);
    // The environment's message log stays empty for a player without games.
    EXPECT_TRUE(env.messages.log().isEmpty());
}

// Clicking a game hands its record number to the dialog; afterwards the list is empty, whatever the
// dialog did.
TEST_F(WijzigTest, ChoosingAGameOpensTheDialogThenEmptiesTheList)
{
    // All four games are stored, so in date order player 1001's rows are records 3, 1 and 2.
    storeFourGames();
    sw::frmWijzigUitslag &w = openChoice(2);
    auto *games = ctl<QTreeWidget>(&w, QStringLiteral("ListView2"));
    QList<int> handed;
    // The handler runs when the dialog is shown modally; it reads the record number the click set
    // and closes the dialog with Cancel.
    env.modal.onNext([&](QDialog *d) {
        handed << sw::lRecordNr;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Uitslag verwijderen"));
        QTest::mouseClick(swtest::child<QPushButton>(d, QStringLiteral("Command2")),
                          Qt::LeftButton); // Cancel
    });
    pickPlayer(1001);
    // Row 2 in date order is 12 March, so record 2 must be handed.
    clickRow(games, 2); // the game of 12 March, record 2
    EXPECT_EQ(handed, QList<int>{2});
    // The list is emptied even though Cancel changed nothing.
    EXPECT_EQ(games->topLevelItemCount(), 0);

    // After a deletion the later games have numbers one lower.
    env.modal.onNext([&](QDialog *d) {
        // Yes is queued before the click, so the deletion's single question is answered Yes.
        env.messages.answer(Answer::Yes);
        QTest::mouseClick(swtest::child<QPushButton>(d, QStringLiteral("Command1")), Qt::LeftButton);
    });
    pickPlayer(1001);
    // Row 1 in date order is 5 March, record 1, which is deleted.
    clickRow(games, 1); // record 1
    EXPECT_EQ(games->topLevelItemCount(), 0);
    pickPlayer(1001);
    // Records 2 and 3 moved down to 1 and 2; in date order 27 Feb (now 2) comes before 12 Mar (now
    // 1).
    EXPECT_EQ(column(games, 10), (QStringList{"2", "1"}));
    // Every queued dialog handler has been used.
    EXPECT_EQ(env.modal.pending(), 0);

    // The dialog writes only into the competition the window was opened for.
    sw::bCompetitieGeladen = false;
    // The rows read before the flag was cleared are still listed, so this click opens the dialog a
    // second time, which then reports the competition as not loaded.
    clickRow(games, 0);
    EXPECT_EQ(env.modal.shown.size(), 2);
    EXPECT_EQ(env.messages.texts().last(),
              QStringLiteral(
                  "De competitie van dit venster is niet meer geladen.\r\nSluit dit venster; er is niets "
                  "opgeslagen."));
}

// Another copy removes a game before the chosen one after the list was read: the row's record number
// names another game now, so the dialog loads nothing and says so; the same game with other figures
// is loaded as it stands.
TEST_F(WijzigTest, AGameChosenFromAListThatNoLongerStandsIsNotLoaded)
{
    // The same refusal text the dialog gives when the record at the handed number is another game.
    const QString refused = QStringLiteral(
        "Deze uitslag staat niet meer op zijn plaats in het uitslagenbestand (het bestand is "
        "intussen gewijzigd) !\r\nEr is niets gewijzigd of verwijderd; kies de partij opnieuw in "
        "de lijst.");
    // meanwhile runs after the list was read and before the click, as another copy of the program
    // would.
    struct Case {
        const char *what;
        std::function<void()> meanwhile;
        bool loaded;
    };
    const Case cases[] = {
        {"an earlier game removed", [] { sw::verwijderGekozenUitslag(1, *sw::leesUitslag(1)); }, false},
        {"the game's caramboles changed",
         [] {
             // Record 2 is the 12 March game with 1001 as the second player; his 33 caramboles
             // become 31, so the game stays the same one with other figures.
             sw::Uitslag u = *sw::leesUitslag(2);
             u.Speler2.Car = 31;
             sw::herschrijfUitslag(2, u);
         },
         true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // Every case starts from the same four records.
        QFile::remove(sw::uitslagenPad());
        storeFourGames();
        env.messages.clear();
        sw::frmWijzigUitslag &w = openChoice(1);
        auto *games = ctl<QTreeWidget>(&w, QStringLiteral("ListView2"));
        pickPlayer(1001);
        k.meanwhile();
        // Taken after the change made meanwhile, so the dialog must add nothing to it.
        const QByteArray before = resultsBytes();
        bool enabled = false;
        QString name, car;
        // Reads what the dialog loaded, then cancels it, so only the loaded state is judged.
        env.modal.onNext([&](QDialog *d) {
            enabled = swtest::child<QPushButton>(d, QStringLiteral("Command1"))->isEnabled();
            name = swtest::child<QLabel>(d, QStringLiteral("Label2"))->text();
            car = swtest::child<QLineEdit>(d, QStringLiteral("Text4"))->text();
            // Cancel, so the only possible writes are those made when loading.
            QTest::mouseClick(swtest::child<QPushButton>(d, QStringLiteral("Command2")), Qt::LeftButton);
        });
        clickRow(games, 2); // the game of 12 March, record 2 when the list was read
        EXPECT_EQ(env.modal.pending(), 0);
        EXPECT_EQ(enabled, k.loaded);
        if (k.loaded) {
            EXPECT_TRUE(env.messages.log().isEmpty());
            EXPECT_EQ(car, QStringLiteral("31"));
        } else {
            ASSERT_EQ(env.messages.log().size(), 1);
            swtest::expectBox(env.messages, 0, refused, MsgIcon::Exclamation, kTitel);
            // Nothing is loaded: the first player's name stays empty and Command1 stays disabled.
            EXPECT_EQ(name, QString());
        }
        EXPECT_EQ(resultsBytes(), before);
        // Destroyed before the next case opens a fresh window.
        window.reset();
    }
}

// By the keyboard alone: the lists show where the focus is, the dialog opens on its first input, or
// on Cancel where deleting locks them all (a plain Enter then deletes nothing), and when the games
// list is emptied after the dialog the focus is back on the players, drawn, and Down moves on.
TEST_F(WijzigTest, TheKeyboardGoesOnAfterTheDialog)
{
    storeFourGames();
    struct Case {
        int mode;
        const char *opening;
        // Pressed one by one on whichever widget has focus inside the dialog.
        std::vector<Qt::Key> keys; // in the dialog
        int answer;                // to the delete question; -1 none asked
        int games;                 // left in the file
    };
    // The change dialog opens on the date; the delete dialog opens on Cancel, so Return there
    // cancels and deletes nothing.
    const Case cases[] = {
        {1, "DTPicker1", {Qt::Key_Escape}, -1, 4},
        {2, "Command2", {Qt::Key_Return}, -1, 4},
        {2, "Command2", {Qt::Key_Escape}, -1, 4},
        // Shift+Tab from Cancel to "Verwijder", then Enter and Yes.
        {2, "Command2", {Qt::Key_Backtab, Qt::Key_Return}, Answer::Yes, 3},
    };
    for (const Case &k : cases) {
        // Distinguishes the cases, e.g. 22 for mode 2 with two keys.
        SCOPED_TRACE(k.mode * 10 + int(k.keys.size()));
        sw::frmWijzigUitslag &w = openChoice(k.mode);
        auto *spelers = ctl<QTreeWidget>(&w, QStringLiteral("ListView1"));
        auto *games = ctl<QTreeWidget>(&w, QStringLiteral("ListView2"));
        // The players list, sorted at opening, shows its first row.
        EXPECT_EQ(focusName().toStdString(), "ListView1");
        EXPECT_EQ(spelers->currentItem(), spelers->topLevelItem(0));
        // The players list opens on Bakker; Down moves to de Vries, who plays records 1 and 4.
        QTest::keyClick(spelers, Qt::Key_Down); // de Vries, with two games
        QTest::keyClick(spelers, Qt::Key_Return);
        ASSERT_GT(games->topLevelItemCount(), 0);
        // Tab moves the focus from the players to the games list.
        QTest::keyClick(spelers, Qt::Key_Tab);
        EXPECT_EQ(focusName().toStdString(), "ListView2");
        EXPECT_EQ(games->currentItem(), games->topLevelItem(0));
        EXPECT_TRUE(swtest::focusMarkShown());

        env.messages.clear();
        // An answer is queued only where the delete question is expected, so an unexpected
        // question would have no answer waiting.
        if (k.answer >= 0)
            env.messages.answer(k.answer);
        bool opened = false;
        env.modal.onNext([&](QDialog *d) {
            opened = true;
            // Made active so the dialog's opening focus can be checked as a user would see it.
            swtest::showActive(d);
            EXPECT_EQ(focusName().toStdString(), k.opening);
            EXPECT_TRUE(swtest::focusMarkShown());
            for (Qt::Key key : k.keys)
                QTest::keyClick(QApplication::focusWidget(), key);
            // Each key sequence ends with the dialog closed.
            EXPECT_FALSE(d->isVisible());
        });
        QTest::keyClick(games, Qt::Key_Return);
        EXPECT_TRUE(opened);
        // Exactly one box, the delete question, is shown where an answer was queued; none
        // otherwise.
        EXPECT_EQ(env.messages.log().size(), k.answer >= 0 ? 1 : 0);
        EXPECT_EQ(int(sw::alleUitslagen().size()), k.games);

        // The window active again, as the desktop makes it after the dialog.
        QApplication::setActiveWindow(&w);
        EXPECT_EQ(games->topLevelItemCount(), 0);
        EXPECT_EQ(focusName().toStdString(), "ListView1");
        EXPECT_TRUE(swtest::focusMarkShown());
        // Down must still move the current player, proving the list takes keys after the dialog.
        QTreeWidgetItem *was = spelers->currentItem();
        QTest::keyClick(spelers, Qt::Key_Down);
        EXPECT_NE(spelers->currentItem(), was);
        window.reset();
        // The file as the next case starts from.
        QFile::remove(sw::uitslagenPad());
        storeFourGames();
    }
}

TEST_F(WijzigTest, MissingFilesAtAPlayerClick)
{
    // Both files exist when the window opens and fill the lists at first.
    storeFourGames();
    sw::frmWijzigUitslag &w = openChoice(1);
    auto *games = ctl<QTreeWidget>(&w, QStringLiteral("ListView2"));
    pickPlayer(1001);
    ASSERT_EQ(games->topLevelItemCount(), 3);

    // Removed after the games list was filled, so the next player click must read a missing file.
    ASSERT_TRUE(QFile::remove(sw::uitslagenPad()));
    pickPlayer(1002);
    swtest::expectBox(
        env.messages, 0,
        QStringLiteral("Uitslagenbestand niet gevonden !\r\nU heeft nog geen uitslagen ingevoerd,\r\nof "
                       "het bestand is beschadigd (gebruik dan Restore)."),
        MsgIcon::Critical, kTitel);
    // The games list is emptied, and the window does not create the file anew.
    EXPECT_EQ(games->topLevelItemCount(), 0);
    EXPECT_FALSE(QFile::exists(sw::uitslagenPad()));

    // With the players file gone as well, the next click reports that file, as the second box.
    ASSERT_TRUE(QFile::remove(sw::spelersPad()));
    pickPlayer(1001);
    swtest::expectBox(
        env.messages, 1,
        QStringLiteral("Spelersbestand niet gevonden !\r\nU heeft nog geen spelers aan de competitie "
                       "gekoppeld,\r\nof het bestand is beschadigd (gebruik dan Restore)."),
        MsgIcon::Critical, kTitel);
    // The players list keeps the four rows it had.
    EXPECT_EQ(ctl<QTreeWidget>(&w, QStringLiteral("ListView1"))->topLevelItemCount(), 4);
}

// Caption, help and unload by mode.
TEST_F(WijzigTest, EachModeItsCaptionHelpAndUnload)
{
    struct Case {
        int mode;
        const char *caption;
        const char *first, *third;
        const char *own, *other;
    };
    const Case cases[] = {
        {1, "Uitslagen wijzigen", "Kies in de linker lijst een speler uit de partij die u wilt wijzigen.",
         "In het scherm dat dan komt, kunt u de partij daadwerkelijk aanpassen.", "mnuUitslagenWijzig",
         "mnuUitslagenDelete"},
        {2, "Uitslagen verwijderen",
         "Kies in de linker lijst een speler uit de partij die u wilt verwijderen.",
         "In het scherm dat dan komt, kunt u de partij daadwerkelijk verwijderen.", "mnuUitslagenDelete",
         "mnuUitslagenWijzig"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.caption);
        // Cleared per case, so each case counts only its own help and lock calls.
        host.locks.clear();
        host.helps.clear();
        sw::frmWijzigUitslag &w = openChoice(k.mode);
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(k.caption));
        EXPECT_EQ(ctl<QLabel>(&w, QStringLiteral("Label1(0)"))->text(),
                  QStringLiteral("1: Kies eerst speler met click in de lijst"));
        EXPECT_EQ(ctl<QLabel>(&w, QStringLiteral("Label1(1)"))->text(),
                  QStringLiteral("2: Kies dan juiste partij met click in de lijst"));
        // But04 shows help; the text is two shared sentences between the mode's first and third
        // sentences.
        ctl<QAction>(&w, QStringLiteral("But04"))->trigger();
        ASSERT_EQ(host.helps.size(), 1);
        EXPECT_EQ(
            host.helps[0],
            QString::fromUtf8(k.first) +
                QStringLiteral(
                    "\r\nIn de rechter lijst ziet u vervolgens alle partijen van de gekozen speler. "
                    "Kies de juiste partij in de juiste ronde en click op die partij.\r\n") +
                QString::fromUtf8(k.third) +
                QStringLiteral("\r\n\r\nTip: Als u clickt op een kolomkop met een pijltje, wordt de lijst "
                               "gesorteerd binnen die kolom. U kunt de uitslagen dus sorteren op datum "
                               "(standaard) of op rondenummer."));
        // But02 closes the window; resetting the pointer then destroys it.
        ctl<QAction>(&w, QStringLiteral("But02"))->trigger();
        window.reset();
        // On closing, the window unchecks its own item, enables all three and unlocks group 4
        // once.
        EXPECT_FALSE(host.items[QString::fromLatin1(k.own)]->isChecked());
        for (const char *item : {"mnuUitslagenInvoer", "mnuUitslagenWijzig", "mnuUitslagenDelete"})
            EXPECT_TRUE(host.items[QString::fromLatin1(item)]->isEnabled()) << item;
        EXPECT_EQ(host.locks, (QList<QPair<int, bool>>{{4, false}}));
    }
}

// --- Changing and deleting ---

// The stored figures as the entry window showed them: exact cuts, never a hair low.
TEST_F(WijzigTest, LoadShowsTheStoredGameWithExactFigures)
{
    struct Case {
        qint16 decimalen;
        SideSpec s1, s2;
        qint16 beurten;
        QStringList moy, pctCar, pctMoy; // player 1, player 2
    };
    // The moyenne is caramboles over innings, the carambole percentage is caramboles of the target
    // in force, and the moyenne percentage is the moyenne over the standard moyenne: 57 in 50 is
    // 1.14, 57 % of 100 and 100 % of 1.14.
    const Case cases[] = {
        // 57 of 100 and 29 of 50: quotients that binary floating point gets a hair low.
        {2,
         {1001, 100, 0, 57, 5, 1.14},
         {1002, 50, 0, 29, 3, 1.16},
         50,
         {"1,14", "0,58"},
         {"57,00", "58,00"},
         {"100,00", "50,00"}},
        {3,
         {1001, 100, 0, 57, 5, 1.14},
         {1002, 50, 0, 29, 3, 1.16},
         50,
         {"1,140", "0,580"},
         {"57,000", "58,000"},
         {"100,000", "50,000"}},
        // A moyenne of 1.233 (37 in 30) cut to 1,23; 18 of a target lowered to 20 is 90 %; no standard
        // moyenne gives 0.
        {2,
         {1001, 30, 20, 18, 3, 0.0},
         {1002, 50, 0, 37, 4, 2.0},
         30,
         {"0,60", "1,23"},
         {"90,00", "74,00"},
         {"0,00", "61,65"}},
        {3,
         {1001, 30, 20, 18, 3, 0.0},
         {1002, 50, 0, 37, 4, 2.0},
         30,
         {"0,600", "1,233"},
         {"90,000", "74,000"},
         {"0,000", "61,650"}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.pctCar.join(' ').toStdString());
        // The setting is changed before the dialog opens, so every label is drawn with it.
        sw::rCompetitie.Decimalen = k.decimalen;
        // The file is gone before each store, so the new game is always record 1.
        ASSERT_TRUE(QFile::remove(sw::uitslagenPad()) || !QFile::exists(sw::uitslagenPad()));
        sw::voegUitslagToe(game(QDate(2024, 3, 5), 1, k.beurten, k.s1, k.s2));
        openDialog(1, 1);
        EXPECT_EQ(label("Label19"), k.moy[0]);
        EXPECT_EQ(label("Label14"), k.moy[1]);
        EXPECT_EQ(label("Label12"), k.pctCar[0]);
        EXPECT_EQ(label("Label16"), k.pctCar[1]);
        EXPECT_EQ(label("Label13"), k.pctMoy[0]);
        EXPECT_EQ(label("Label17"), k.pctMoy[1]);
    }
    // The rest of the last game as stored.
    EXPECT_EQ(label("Label2"), QStringLiteral("Jansen, J."));
    EXPECT_EQ(label("Label3"), QStringLiteral("de Vries, P."));
    // Standard targets in Label4 and Label5, the lowered target in Label18.
    EXPECT_EQ(label("Label4"), QStringLiteral("30"));
    EXPECT_EQ(label("Label5"), QStringLiteral("50"));
    EXPECT_EQ(label("Label18"), QStringLiteral("20"));
    // Under points system 1 there are no fixed innings, so these show "nvt".
    EXPECT_EQ(label("Label7"), QStringLiteral("nvt"));
    EXPECT_EQ(label("Label6(1)"), QStringLiteral("nvt"));
    EXPECT_EQ(label("Label6(2)"), QStringLiteral("nvt"));
    EXPECT_EQ(dlg<QLineEdit>("Text1")->text(), QStringLiteral("18"));
    EXPECT_EQ(dlg<QLineEdit>("Text2")->text(), QStringLiteral("30"));
    EXPECT_EQ(dlg<QLineEdit>("Text3")->text(), QStringLiteral("3"));
    EXPECT_EQ(dlg<QLineEdit>("Text4")->text(), QStringLiteral("37"));
    EXPECT_EQ(dlg<QLineEdit>("Text5")->text(), QStringLiteral("4"));
    // Label10 repeats the innings and follows Text2 as it is typed.
    EXPECT_EQ(label("Label10"), QStringLiteral("30"));
    EXPECT_EQ(dlg<QDateEdit>("DTPicker1")->date(), QDate(2024, 3, 5));
    // Neither reached his target (18 of 20, 37 of 50), so the higher percentage wins: 2 points
    // against 0 under the SetUp settings.
    EXPECT_EQ(label("Label11"), QStringLiteral("2")); // not played out, won on 90 % against 74 %
    EXPECT_EQ(label("Label15"), QStringLiteral("0"));
    type(QStringLiteral("Text2"), QStringLiteral("31"));
    EXPECT_EQ(label("Label10"), QStringLiteral("31"));
    EXPECT_TRUE(env.messages.log().isEmpty());
}

TEST_F(WijzigTest, EachModeItsTextsAndInputs)
{
    // System 2 plays a fixed 30 innings; the stored game has 25, so both numbers appear.
    sw::rCompetitie.PuntenSysteem = 2;
    sw::voegUitslagToe(game(QDate(2024, 3, 5), 1, 25, {1001, 40, 0, 20, 3, 1.0}, {1002, 50, 0, 30, 4, 1.0}));
    struct Case {
        int mode;
        const char *caption, *kop, *command1, *tip1, *tip2, *help;
        bool editable;
    };
    const Case cases[] = {
        {1, "Uitslag wijzigen", "De volgende uitslag kunt u wijzigen", "Wijzigen", "Wijzig uitslag",
         "Niets wijzigen",
         "U kunt nu de uitslag wijzigen door de datum, het aantal caramboles, het aantal beurten of hoogste "
         "series aan "
         "te passen.\r\nClick dan op Wijzigen en als u tevreden bent over de uitslag-gegevens, clickt u op "
         "Ja; het "
         "scherm wordt dan gesloten.\r\n\r\nN.B. U kunt hier niet het standaard aantal te maken caramboles "
         "wijzigen. "
         "Wilt u dit aantal toch wijzigen, verwijder dan deze uitslag en maak een nieuwe aan met Uitslag "
         "Invoeren; "
         "daar kunt u het standaard aantal te maken caramboles wel aanpassen.",
         true},
        {2, "Uitslag verwijderen", "De volgende uitslag kunt u verwijderen", "Verwijder", "Verwijder uitslag",
         "Niet verwijderen",
         "U kunt hier de gekozen partij verwijderen. Click op Verwijder; u krijgt eerst nog een waarschuwing "
         "of u het "
         "wel zeker weet. Click op Ja en de uitslag is definitief verwijderd.\r\n\r\nN.B. Dit scherm sluit "
         "automatisch na het verwijderen van een uitslag.",
         false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.caption);
        host.helps.clear();
        openDialog(k.mode, 1);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(k.caption));
        EXPECT_EQ(label("Label9"), QStringLiteral("Gegevens gekozen spelers"));
        EXPECT_EQ(label("Label1"), QString::fromUtf8(k.kop));
        EXPECT_EQ(dlg<QPushButton>("Command1")->text(), QString::fromUtf8(k.command1));
        EXPECT_EQ(dlg<QPushButton>("Command1")->toolTip(), QString::fromUtf8(k.tip1));
        EXPECT_EQ(dlg<QPushButton>("Command2")->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(dlg<QPushButton>("Command2")->toolTip(), QString::fromUtf8(k.tip2));
        // Only the change mode may edit; the delete mode shows the game read-only.
        for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5", "DTPicker1"})
            EXPECT_EQ(dlg(QString::fromLatin1(name))->isEnabled(), k.editable) << name;
        // Under fixed innings the setting, and the stored innings that differ from it.
        EXPECT_EQ(label("Label6(1)"), QStringLiteral("30"));
        EXPECT_EQ(label("Label6(2)"), QStringLiteral("25"));
        // Command3(0) is the dialog's help button; each mode passes its own text to the host.
        clickDialog(QStringLiteral("Command3(0)"));
        EXPECT_EQ(host.helps, QStringList{QString::fromUtf8(k.help)});
        // Escape is Cancel: nothing written.
        const QByteArray before = resultsBytes();
        // Escape closes the dialog as Cancel does, and the file bytes stay equal.
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(resultsBytes(), before);
    }
    // Opening, help and cancelling in both modes raise no message box.
    EXPECT_TRUE(env.messages.log().isEmpty());
}

// The checks in their order, each refusal with its text and focus; nothing is written.
TEST_F(WijzigTest, ChecksRefuseInTheirOrder)
{
    struct Typed {
        const char *box, *text;
    };
    // defaultButton 2 marks a yes/no question with No as the default; the final confirmation has
    // default 1.
    struct Box {
        const char *text;
        MsgIcon icon;
        int defaultButton;
    };
    struct Case {
        const char *what;
        qint16 systeem;
        std::vector<Typed> typed;
        std::vector<int> answers;
        std::vector<Box> boxes;
        // Where the refusal should leave the focus; null where a question ends the check and focus
        // is not judged.
        const char *focus; // nullptr: not checked
    };
    const Box beurten{"U moet een aantal beurten (minimaal 1) invullen !", MsgIcon::Exclamation, 1};
    const Box carLeeg{"U moet een aantal caramboles (desnoods 0) invullen !", MsgIcon::Exclamation, 1};
    const Box boven{"Dit aantal caramboles is groter dan het aangepaste aantal van deze speler !",
                    MsgIcon::Exclamation, 1};
    const Box bovenStandaard{"Dit aantal caramboles is groter dan het standaard aantal van deze speler !",
                             MsgIcon::Exclamation, 1};
    const Box nietUit{"Partij is niet uitgespeeld !\r\nIs dat akkoord ?", MsgIcon::Exclamation, 2};
    const Box hsLeeg{"U moet een hoogste serie (desnoods 0) invullen !", MsgIcon::Exclamation, 1};
    const Box onmogelijk{"Deze hoogste serie is onmogelijk !", MsgIcon::Exclamation, 1};
    const Box beurtenVraag{"U heeft het standaard aantal beurten aangepast !\r\nIs dat de bedoeling ?",
                           MsgIcon::Information, 2};
    const Box akkoord{"Uitslag aangepast.\r\nIs dit akkoord ?", MsgIcon::Information, 1};
    // Cases whose typed inputs break two checks at once expect only the earlier message, which
    // fixes the order of the checks.
    const Case cases[] = {
        {"innings empty, before empty caramboles", 1, {{"Text2", ""}, {"Text1", ""}}, {}, {beurten}, "Text2"},
        {"innings 0", 1, {{"Text2", "0"}}, {}, {beurten}, "Text2"},
        {"caramboles 1 empty", 1, {{"Text1", ""}, {"Text3", ""}}, {}, {carLeeg}, "Text1"},
        {"caramboles 2 empty", 1, {{"Text4", ""}}, {}, {carLeeg}, "Text4"},
        {"above the lowered target, before the empty series",
         1,
         {{"Text1", "31"}, {"Text3", ""}},
         {},
         {boven},
         "Text1"},
        {"player 2 above his standard target", 1, {{"Text4", "51"}}, {}, {bovenStandaard}, "Text4"},
        {"neither reached his target: No",
         1,
         {{"Text1", "29"}, {"Text4", "49"}},
         {Answer::No},
         {nietUit},
         nullptr},
        {"series 1 empty", 1, {{"Text3", ""}, {"Text5", ""}}, {}, {hsLeeg}, "Text3"},
        {"series 2 empty", 1, {{"Text5", ""}}, {}, {hsLeeg}, "Text5"},
        {"caramboles above 0 with series 0", 1, {{"Text3", "0"}}, {}, {onmogelijk}, "Text3"},
        {"caramboles above series x innings",
         1,
         {{"Text4", "31"}, {"Text5", "1"}},
         {},
         {onmogelijk},
         "Text5"},
        {"series above caramboles", 1, {{"Text5", "31"}}, {}, {onmogelijk}, "Text5"},
        // Passing every check: the new figures are shown and the last question answered No.
        {"0 with series 0, and caramboles equal to series x innings, pass",
         1,
         {{"Text1", "0"}, {"Text3", "0"}, {"Text4", "50"}, {"Text5", "2"}, {"Text2", "25"}},
         {Answer::No},
         {akkoord},
         nullptr},
        {"fixed innings changed: No",
         2,
         {{"Text2", "25"}, {"Text1", ""}},
         {Answer::No},
         {beurtenVraag},
         "Text2"},
        {"fixed innings: no upper limit on caramboles",
         2,
         {{"Text1", "99"}, {"Text3", "4"}},
         {Answer::No},
         {akkoord},
         nullptr},
        {"Punten plus: its own fixed innings",
         5,
         {{"Text2", "29"}},
         {Answer::Yes, Answer::No},
         {beurtenVraag, akkoord},
         nullptr},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        sw::rCompetitie.PuntenSysteem = k.systeem;
        QFile::remove(sw::uitslagenPad());
        // Player 1 plays to a target lowered from 40 to 30; 30 innings, so no innings question.
        sw::voegUitslagToe(
            game(QDate(2024, 3, 5), 2, 30, {1001, 40, 30, 30, 4, 1.0}, {1002, 50, 0, 30, 3, 2.0}));
        const QByteArray before = resultsBytes();
        openDialog(1, 1);
        env.messages.clear();
        for (const Typed &t : k.typed)
            type(QString::fromLatin1(t.box), QString::fromLatin1(t.text));
        for (int a : k.answers)
            env.messages.answer(a);
        clickDialog(QStringLiteral("Command1"));
        ASSERT_EQ(env.messages.log().size(), qsizetype(k.boxes.size()));
        for (size_t i = 0; i < k.boxes.size(); ++i) {
            const Box &b = k.boxes[i];
            // The final confirmation is told apart by its text; it alone carries the "Gereed"
            // title.
            const bool last = qstrcmp(b.text, akkoord.text) == 0;
            const bool question = b.defaultButton == 2 || last;
            swtest::expectBox(env.messages, int(i), QString::fromUtf8(b.text), b.icon,
                              last ? QStringLiteral("Gereed") : kTitel,
                              question ? MsgButtons::YesNo : MsgButtons::OK, b.defaultButton);
        }
        if (k.focus) {
            EXPECT_EQ(focusName(), QString::fromLatin1(k.focus));
        }
        // Every case, including a No at the last question, leaves the file untouched and the
        // dialog open with its inputs enabled.
        EXPECT_EQ(resultsBytes(), before);
        EXPECT_TRUE(dialog->isVisible());
        for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5"})
            EXPECT_TRUE(dlg(QString::fromLatin1(name))->isEnabled()) << name;
    }
}

// No at the last question leaves the new figures on screen and the game editable; a later Yes
// writes it.
TEST_F(WijzigTest, NoAtTheLastQuestionKeepsTheChangeEditable)
{
    // Player 2 has 30 of 50 in 20 innings, so at first player 1 wins alone.
    sw::voegUitslagToe(game(QDate(2024, 3, 5), 1, 20, {1001, 40, 0, 40, 6, 2.0}, {1002, 50, 0, 30, 5, 2.0}));
    const QByteArray before = resultsBytes();
    openDialog(1, 1);
    // 50 caramboles need a series of at least 3 in 20 innings; 8 passes.
    type(QStringLiteral("Text4"), QStringLiteral("50"));
    type(QStringLiteral("Text5"), QStringLiteral("8"));
    env.messages.answer(Answer::No);
    clickDialog(QStringLiteral("Command1"));
    EXPECT_EQ(resultsBytes(), before);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dlg("Text4")->isEnabled());
    // A draw now: both reached their targets.
    EXPECT_EQ(label("Label11"), QStringLiteral("1"));
    EXPECT_EQ(label("Label15"), QStringLiteral("1"));
    EXPECT_EQ(label("Label14"), QStringLiteral("2,50"));
    EXPECT_EQ(label("Label16"), QStringLiteral("100,00"));
    EXPECT_EQ(label("Label17"), QStringLiteral("125,00"));

    env.messages.answer(Answer::Yes);
    // The same new figures confirmed with Yes are written, and the dialog closes accepted.
    clickDialog(QStringLiteral("Command1"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const sw::Uitslag u = *sw::leesUitslag(1);
    EXPECT_EQ(u.Speler2.Car, 50);
    EXPECT_EQ(u.Speler1.Resultaat, 1);
}

// A confirmed change rewrites the record in place: only the changed fields differ, the other
// records and the spare bytes stay as they were.
TEST_F(WijzigTest, ConfirmedChangeRewritesOnlyTheChangedFields)
{
    struct Case {
        const char *what;
        qint16 systeem;
        std::vector<std::pair<const char *, const char *>> typed;
        std::vector<int> answers;
        // The stored record as the change must leave it.
        std::function<void(sw::Uitslag &)> expected;
    };
    const Case cases[] = {
        {"W-R-V: player 2 now reaches his target; a new date",
         1,
         {{"Text4", "50"}, {"Text5", "8"}},
         {Answer::Yes},
         [](sw::Uitslag &u) {
             u.Datum = sw::dateToSerial(QDate(2024, 3, 6));
             u.Speler2.Car = 50;
             u.Speler2.HS = 8;
             u.Speler2.Moy = 25000;
             u.Speler1.Punten = 1;
             u.Speler2.Punten = 1;
             u.Speler1.Resultaat = 1;
             u.Speler2.Resultaat = 1;
         }},
        // Confirming without a change works the figures out again; the stale moyenne an older file
        // held (1.159 for 29 in 25) becomes exact, and the innings question comes again.
        {"fixed innings, only the date changed",
         2,
         {},
         {Answer::Yes, Answer::Yes},
         [](sw::Uitslag &u) {
             u.Datum = sw::dateToSerial(QDate(2024, 3, 6));
             u.Speler1.Moy = 11600;
             u.Speler1.Punten = 9;
         }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        sw::rCompetitie.PuntenSysteem = k.systeem;
        // Set for both cases before the records are scored, so the stored points and those worked
        // out again come from one setting.
        sw::rCompetitie.VastBeurtenPunten = 1;
        QFile::remove(sw::uitslagenPad());
        // The same game is stored before and after the chosen one, so a rewrite that spilled over
        // into a neighbour would show.
        sw::Uitslag first =
            game(QDate(2024, 2, 1), 1, 25, {1003, 30, 0, 30, 4, 1.0}, {1004, 30, 0, 12, 2, 1.0});
        sw::Uitslag chosen =
            k.systeem == 2
                ? game(QDate(2024, 3, 5), 1, 25, {1001, 30, 0, 29, 6, 1.0}, {1002, 30, 0, 30, 5, 2.0})
                : game(QDate(2024, 3, 5), 1, 20, {1001, 40, 0, 40, 6, 2.0}, {1002, 50, 0, 30, 5, 2.0});
        if (k.systeem == 2) {
            // 29 in 25 is exactly 1.16; 11590 stands for a moyenne cut a hair low, which the
            // rewrite must turn into 11600.
            chosen.Speler1.Moy = 11590; // as a floating-point cut once stored it
            chosen.Speler1.Punten = 9;
        }
        // Spare bytes that must come back unchanged, since only changed fields may differ.
        chosen.Reserve = QByteArray(36, '\x5a'); // what an older file may hold there
        sw::voegUitslagToe(first);
        sw::voegUitslagToe(chosen);
        sw::voegUitslagToe(first);
        const QByteArray before = resultsBytes();

        // Record 2 is the chosen game in the middle of the file.
        openDialog(1, 2);
        // Every case sets a new date, so every case changes at least one field.
        dlg<QDateEdit>("DTPicker1")->setDate(QDate(2024, 3, 6));
        for (const auto &[box, text] : k.typed)
            type(QString::fromLatin1(box), QString::fromLatin1(text));
        env.messages.clear();
        for (int a : k.answers)
            env.messages.answer(a);
        clickDialog(QStringLiteral("Command1"));
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(env.modal.pending(), 0);

        sw::Uitslag expected = chosen;
        k.expected(expected);
        QByteArray expectedBytes = before;
        // Records are fixed length and numbered from 1, so record 2 occupies bytes Length up to 2
        // x Length; only that slice is swapped for the expected record.
        expectedBytes.replace(sw::Uitslag::Length, sw::Uitslag::Length, expected.toBytes());
        const QByteArray after = resultsBytes();
        EXPECT_EQ(after.size(), before.size());
        // Each byte that differs is reported, so a failure shows where the record was written
        // wrong.
        for (int i = 0; i < after.size(); ++i)
            if (after[i] != expectedBytes[i]) {
                ADD_FAILURE() << "byte " << i << " of the file";
            }
        // The dialog's global record must hold what was written, byte for byte.
        EXPECT_EQ(sw::rUitslag.toBytes(), expected.toBytes());
    }
}

TEST_F(WijzigTest, DeleteAsksOnceAndDropsTheRecordByCopy)
{
    storeFourGames();
    const QByteArray before = resultsBytes();
    struct Case {
        int answer;
        QByteArray after;
    };
    // No leaves the file as it was; Yes removes exactly the bytes of record 2 and closes the gap.
    const Case cases[] = {
        {Answer::No, before},
        {Answer::Yes, before.left(sw::Uitslag::Length) + before.mid(2 * sw::Uitslag::Length)},
    };
    for (const Case &k : cases) {
        openDialog(2, 2);
        env.messages.clear();
        env.messages.answer(k.answer);
        clickDialog(QStringLiteral("Command1"));
        swtest::expectBox(
            env.messages, 0,
            QStringLiteral("U kunt een verwijdering niet meer ongedaan maken !\r\nWilt u deze uitslag "
                           "verwijderen ?"),
            MsgIcon::Exclamation, kTitel, MsgButtons::YesNo, 2);
        // A deletion asks once and shows no confirmation after it.
        EXPECT_EQ(env.messages.log().size(), 1); // no confirmation follows
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(resultsBytes(), k.after);
    }
    // The deletion leaves no file of this name in the competition folder.
    EXPECT_FALSE(QFile::exists(sw::sCompetitieMap + QStringLiteral("Uitslagen_hulp.dat")));

    // The only result: an empty file remains.
    QFile::remove(sw::uitslagenPad());
    sw::voegUitslagToe(game(QDate(2024, 3, 5), 1, 20, {1001, 40, 0, 40, 6, 2.0}, {1002, 50, 0, 30, 5, 2.0}));
    openDialog(2, 1);
    env.messages.answer(Answer::Yes);
    clickDialog(QStringLiteral("Command1"));
    // Deleting the only record leaves the file in place, zero bytes long.
    EXPECT_TRUE(QFile::exists(sw::uitslagenPad()));
    EXPECT_EQ(resultsBytes(), QByteArray());
}

// When the results file changed after the game was chosen, record lRecordNr is another game (or none):
// the change and the deletion are refused and nothing is written.
TEST_F(WijzigTest, RefusesWhenTheRecordNoLongerHoldsTheChosenGame)
{
    const QString refused =
        QStringLiteral("Deze uitslag staat niet meer op zijn plaats in het uitslagenbestand (het bestand is "
                       "intussen gewijzigd) "
                       "!\r\nEr is niets gewijzigd of verwijderd; kies de partij opnieuw in de lijst.");
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        QFile::remove(sw::uitslagenPad());
        storeFourGames();
        // The dialog has loaded record 2, the 12 March game, before the file changes.
        openDialog(mode, 2);
        // Meanwhile record 1 goes, so that record 2 is the game of 27 February.
        sw::verwijderGekozenUitslag(1, *sw::leesUitslag(1));
        const QByteArray changed = resultsBytes();
        env.messages.clear();
        // Answers the first box, the final question in mode 1 or the delete question in mode 2;
        // the refusal follows as the second box.
        env.messages.answer(Answer::Yes);
        clickDialog(QStringLiteral("Command1"));
        ASSERT_EQ(env.messages.log().size(), 2);
        swtest::expectBox(env.messages, 1, refused, MsgIcon::Exclamation, kTitel);
        EXPECT_EQ(resultsBytes(), changed);
        // After the refusal the dialog is closed, with the file as the other change left it.
        EXPECT_FALSE(dialog->isVisible());
    }

    // A record that is gone already when the dialog opens: nothing to change.
    openDialog(1, 9);
    swtest::expectBox(env.messages, 2, refused, MsgIcon::Exclamation, kTitel);
    EXPECT_FALSE(dlg("Command1")->isEnabled());
    EXPECT_EQ(label("Label2"), QString());
}

// A results file gone when the dialog opens: the message of a missing file, and nothing to do.
TEST_F(WijzigTest, MissingResultsFileLoadsNothing)
{
    // SetUp stores no results, so the file is missing from the start.
    openDialog(1, 1);
    swtest::expectBox(
        env.messages, 0,
        QStringLiteral("Uitslagenbestand niet gevonden !\r\nU heeft nog geen uitslagen ingevoerd,\r\nof "
                       "het bestand is beschadigd (gebruik dan Restore)."),
        MsgIcon::Critical, kTitel);
    EXPECT_FALSE(dlg("Command1")->isEnabled());
    EXPECT_FALSE(QFile::exists(sw::uitslagenPad()));
}

// A stored date that is no date (damaged bytes) shows empty in the list and in the dialog, and a
// change that leaves the date alone writes those bytes back as they were.
TEST_F(WijzigTest, ADamagedDateShowsEmptyAndStaysAsStored)
{
    // Each of these eight-byte values is written over a stored date and must be treated as no
    // date.
    const char *const damaged[] = {"000000000000f87f", "000000000000f0ff", "9c7500883ce4377e"};
    for (const char *hex : damaged) {
        SCOPED_TRACE(hex);
        QFile::remove(sw::uitslagenPad());
        storeFourGames();
        QByteArray bytes = resultsBytes();
        const QByteArray datum = QByteArray::fromHex(hex);
        // The date is taken as the first eight bytes of a record, so this overwrites record 2's
        // date only.
        bytes.replace(sw::Uitslag::Length, 8, datum); // record 2
        swtest::writeBytes(sw::uitslagenPad(), bytes);

        openChoice(1);
        pickPlayer(1001);
        auto *games = ctl<QTreeWidget>(window.get(), QStringLiteral("ListView2"));
        // The game without a date sorts before every dated one, and its date column stays empty.
        EXPECT_EQ(column(games, 10), (QStringList{"2", "3", "1"})) << "no date sorts first";
        EXPECT_EQ(column(games, 0), (QStringList{"", "2024-02-27", "2024-03-05"}));
        window.reset();

        openDialog(1, 2);
        EXPECT_EQ(dlg<QDateEdit>("DTPicker1")->text().trimmed(), QString());
        // Only the series changes, so the damaged date must come back byte for byte.
        type(QStringLiteral("Text5"), QStringLiteral("6"));
        env.messages.clear();
        env.messages.answer(Answer::Yes);
        clickDialog(QStringLiteral("Command1"));
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        const QByteArray after = resultsBytes();
        // The eight bytes are compared with what was written in, not with any date.
        EXPECT_EQ(after.mid(sw::Uitslag::Length, 8), datum);
        EXPECT_EQ(sw::leesUitslag(2)->Speler2.HS, 6);
        dialog.reset();

        // A date the user picks replaces it.
        openDialog(1, 2);
        // Setting a date by hand replaces the damaged bytes; the edit shows it as day-month-year.
        dlg<QDateEdit>("DTPicker1")->setDate(QDate(2024, 3, 6));
        EXPECT_EQ(dlg<QDateEdit>("DTPicker1")->text(), QStringLiteral("06-03-2024"));
        env.messages.clear();
        env.messages.answer(Answer::Yes);
        clickDialog(QStringLiteral("Command1"));
        EXPECT_EQ(sw::serialToDate(sw::leesUitslag(2)->Datum), QDate(2024, 3, 6));
        dialog.reset();
    }
}

// A write the disk refuses is reported, and nothing is reported done: the dialog stays open with the
// game as typed, and the file as it was.
TEST_F(WijzigTest, FailedRewriteOrDeleteIsReported)
{
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        QFile::remove(sw::uitslagenPad());
        storeFourGames();
        const QByteArray before = resultsBytes();
        const QStringList folder = swtest::folderContents(sw::sCompetitieMap);
        openDialog(mode, 2);
        // In mode 1 the game is changed, so the refused write concerns a real change.
        if (mode == 1)
            type(QStringLiteral("Text4"), QStringLiteral("34"));
        env.messages.clear();
        // Yes answers the question that comes before the write; the error follows as the second
        // box.
        env.messages.answer(Answer::Yes);
        {
            // A full disk: neither the record in place nor the scratch copy can be written.
            swtest::FileSizeLimit full(100);
            clickDialog(QStringLiteral("Command1"));
        }
        ASSERT_EQ(env.messages.log().size(), 2);
        // The error box has its own title and a critical icon, and its text carries the system's
        // description.
        EXPECT_EQ(env.messages.log()[1].title, QStringLiteral("Error"));
        EXPECT_EQ(env.messages.log()[1].icon, MsgIcon::Critical);
        EXPECT_TRUE(env.messages.log()[1].text.contains(QStringLiteral("Beschrijving: File too large")))
            << env.messages.log()[1].text.toStdString();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(resultsBytes(), before);
        // Listing the folder before and after shows no scratch file left behind.
        EXPECT_EQ(swtest::folderContents(sw::sCompetitieMap), folder) << "no scratch file is left";
        if (mode == 1) {
            // A failed change leaves the typed figure in an editable box, ready to be confirmed
            // again.
            EXPECT_TRUE(dlg("Text4")->isEnabled());
            EXPECT_EQ(dlg<QLineEdit>("Text4")->text(), QStringLiteral("34"));
        }
    }
}

// Points beyond what the record holds (999 of a target lowered to 1, counted per 1 %) are refused,
// never stored wrapped round.
TEST_F(WijzigTest, PointsBeyondTheRecordAreRefused)
{
    sw::rCompetitie.PuntenSysteem = 2;
    sw::rCompetitie.VastBeurtenPunten = 2;
    // Player 1 plays to 5 lowered to 1 and made 1; 30 innings match the fixed setting, so no
    // innings question comes.
    sw::voegUitslagToe(game(QDate(2024, 3, 5), 1, 30, {1001, 5, 1, 1, 1, 1.0}, {1002, 30, 0, 30, 3, 1.0}));
    const QByteArray before = resultsBytes();
    openDialog(1, 1);
    // 999 of a target of 1 is 99900 %; under fixed innings no upper limit stops it, and series 34
    // over 30 innings allows up to 1020.
    type(QStringLiteral("Text1"), QStringLiteral("999"));
    type(QStringLiteral("Text3"), QStringLiteral("34"));
    clickDialog(QStringLiteral("Command1"));
    swtest::expectBox(
        env.messages, 0,
        QStringLiteral("Deze uitslag geeft meer punten dan er bij een uitslag opgeslagen kunnen worden "
                       "(maximaal 32767) !\r\nControleer de ingevoerde caramboles en beurten.\r\nEr is "
                       "niets gewijzigd."),
        MsgIcon::Exclamation, kTitel);
    // The refusal comes before the final question, so it is the only box.
    EXPECT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(resultsBytes(), before);
    EXPECT_TRUE(dlg("Text1")->isEnabled());
    // The refusal leaves the loaded points on screen; the new figures are not shown.
    EXPECT_EQ(label("Label11"), QStringLiteral("100")); // the stored points still shown
}
