/*
 * Tests the window that gives one player of the competition a new (bonds)number and rewrites that
 * number on every result side that carries it. The fixture's writeSeason seeds the players,
 * results and members files and then snapshots their bytes, and expectUnchanged compares against
 * that snapshot. Each test fills the files before show, because the window reads them when it
 * opens. The tests drive the window as a user would: choose in Combo1, type in Text1, click
 * Command1. They then check the message boxes, the focus and the files on disk.
 */
#include "players/frmBondsnummer.h"
#include "gui/players/PlayerWindowsFixture.h"

#include "players/Hernummeren.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace playertest;

namespace {

// Fixture for the renumber tests. The three byte snapshots are only meaningful after writeSeason
// has run, or after a test has reassigned them.
class RenumberWindowTest : public PlayerWindowsTest
{
protected:
    // Players 12 and 40 and a member who still bears 40; games on 12 on either side, and one of a
    // number that is no player's.
    void writeSeason()
    {
        writeMembers({{7, "Mulder", "H."}, {40, "Smit", "J."}});
        writePlayers({{40, "Smit", "J."}, {12, "van Dam", "P.Q."}, {3, "Aarts", "A."}});
        // Player 12 appears on side one, on side two and on both sides at once. 40 appears only on
        // side two, and 99 belongs to no player. Car is set to 17 so the test can see whether
        // renumbering disturbs other fields of a result.
        for (auto [a, b] : {std::pair{12, 3}, {3, 12}, {12, 12}, {3, 40}, {99, 3}}) {
            sw::Uitslag u;
            u.Ronde = 1;
            u.Speler1.Nummer = a;
            u.Speler2.Nummer = b;
            u.Speler1.Car = 17;
            sw::voegUitslagToe(u);
        }
        // The snapshots are taken after every write, so they hold the complete seeded season.
        playersBefore = swtest::fileBytes(sw::spelersPad());
        resultsBefore = swtest::fileBytes(sw::uitslagenPad());
        membersBefore = swtest::fileBytes(sw::programmaPad(sw::kLedenBestand));
    }
    void choose(sw::frmBondsnummer &w, int index)
    {
        // Setting the index fires the window's own selection handling, exactly as a user's choice
        // would. Choosing a blocked player shows its message at this point.
        child<QComboBox>(&w, QStringLiteral("Combo1"))->setCurrentIndex(index);
    }
    void type(sw::frmBondsnummer &w, const QString &text)
    {
        auto *t = child<QLineEdit>(&w, QStringLiteral("Text1"));
        // The field is cleared first so the typed text replaces what was there. keyClicks sends
        // real key events, so the window's input filtering is exercised.
        t->clear();
        QTest::keyClicks(t, text);
    }
    void expectUnchanged()
    {
        EXPECT_EQ(swtest::fileBytes(sw::spelersPad()), playersBefore);
        EXPECT_EQ(swtest::fileBytes(sw::uitslagenPad()), resultsBefore);
        EXPECT_EQ(swtest::fileBytes(sw::programmaPad(sw::kLedenBestand)), membersBefore);
    }
    QByteArray playersBefore, resultsBefore, membersBefore;
};

TEST_F(RenumberWindowTest, RenumbersThePlayerAndEverySideOfHisGames)
{
    writeSeason();
    std::unique_ptr<sw::frmBondsnummer> w;
    show(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("(Bonds)nummer speler wijzigen"));
    auto *combo = child<QComboBox>(w.get(), QStringLiteral("Combo1"));
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    // The list keeps the players file order (40, 12, 3) and does not sort.
    EXPECT_EQ(entries, (QStringList{"Smit, J.", "van Dam, P.Q.", "Aarts, A."})) << "file order";
    // Nothing is selected until the user chooses.
    EXPECT_EQ(combo->currentIndex(), -1);
    // Command3 stays hidden unless the chosen player is blocked by a member.
    EXPECT_FALSE(child<QPushButton>(w.get(), QStringLiteral("Command3"))->isVisible());

    choose(*w, 1);
    // The label shows the chosen player's current number with a leading space.
    EXPECT_EQ(child<QLabel>(w.get(), QStringLiteral("Label2"))->text(), QStringLiteral(" 12"));
    // Only digits reach the box, six at most.
    type(*w, QStringLiteral("12a3-45678"));
    // Of "12a3-45678" only the digits 12345678 get through, and the six-character limit keeps
    // 123456.
    EXPECT_EQ(child<QLineEdit>(w.get(), QStringLiteral("Text1"))->text(), QStringLiteral("123456"));
    // "000120" is stored as 120, as the players check below shows, so leading zeros do not make a
    // different number.
    type(*w, QStringLiteral("000120"));
    click(w.get(), QStringLiteral("Command1"));

    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(
        0,
        QStringLiteral("(Bonds)nummer bij deze speler aangepast.\r\nWijziging doorgevoerd in spelersbestand "
                       "en zonodig in het uitslagenbestand."),
        MsgIcon::Information, QStringLiteral("Gereed"));
    EXPECT_EQ(w->result(), QDialog::Accepted);
    QList<qint32> numbers;
    for (const sw::Speler &s : sw::alleSpelers())
        numbers << s.Nummer;
    // Player 12 becomes 120 in place, and the file order is kept.
    EXPECT_EQ(numbers, (QList<qint32>{40, 120, 3}));
    QList<std::pair<qint32, qint32>> sides;
    for (const sw::Uitslag &u : sw::alleUitslagen()) {
        sides.append({u.Speler1.Nummer, u.Speler2.Nummer});
        // Every result keeps its Car of 17, so only the numbers changed.
        EXPECT_EQ(u.Speler1.Car, 17);
    }
    // Every side that held 12 now holds 120. The sides holding 40 and 99 are left alone.
    EXPECT_EQ(sides, (QList<std::pair<qint32, qint32>>{{120, 3}, {3, 120}, {120, 120}, {3, 40}, {99, 3}}));
    // The members file is never written by a renumber.
    EXPECT_EQ(swtest::fileBytes(sw::programmaPad(sw::kLedenBestand)), membersBefore);
}

TEST_F(RenumberWindowTest, RefusalsInTheirOrderWriteNothing)
{
    writeSeason();
    struct Case {
        const char *name;
        int choice;
        const char *typed;
        QString text;
        const char *focus;
    };
    // The cases follow the window's order of checks, and each one fails exactly one of them.
    // "nobody chosen" types 55 so that the empty-number check cannot be the cause. "0012" equals
    // the old 12 once its zeros are dropped. 3 belongs to Aarts. For Aarts (index 2), 99 is used
    // only on a result side, yet it still counts as taken.
    const Case cases[] = {
        {"nobody chosen", -1, "55", QStringLiteral("U moet eerst een lid kiezen uit de lijst!"), "Combo1"},
        {"no number", 1, "",
         QStringLiteral("U moet een nieuw uniek (bonds)nummer toekennen aan het gekozen lid!"), "Text1"},
        {"the old number with leading zeros", 1, "0012",
         QStringLiteral(
             "Het nieuwe nummer is gelijk aan het oude nummer !\r\nKies een nieuw nummer of breek deze "
             "procedure af."),
         "Text1"},
        {"another player's number", 1, "3",
         QStringLiteral("Het nummer 3 is in deze competitie al in gebruik, bij een andere speler of in de "
                        "uitslagen !\r\nKies een nieuw nummer of breek deze procedure af."),
         "Text1"},
        {"a number on a result side only", 2, "99",
         QStringLiteral("Het nummer 99 is in deze competitie al in gebruik, bij een andere speler of in de "
                        "uitslagen !\r\nKies een nieuw nummer of breek deze procedure af."),
         "Text1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's message log persists across the loop, so it is cleared so that each case
        // sees only its own box.
        env.messages.clear();
        std::unique_ptr<sw::frmBondsnummer> w;
        show(w);
        if (c.choice >= 0)
            choose(*w, c.choice);
        type(*w, QString::fromLatin1(c.typed));
        click(w.get(), QStringLiteral("Command1"));
        ASSERT_EQ(env.messages.log().size(), 1);
        expectBox(0, c.text, MsgIcon::Exclamation, kTitel);
        EXPECT_TRUE(w->isVisible()) << "the window stays open";
        // Focus moves to the control the user has to correct: the list when nobody is chosen, the
        // number field otherwise.
        EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(w.get(), QString::fromLatin1(c.focus)));
        expectUnchanged();
    }
}

TEST_F(RenumberWindowTest, APlayerWhoseNumberAMemberBearsIsBlocked)
{
    writeSeason();
    std::unique_ptr<sw::frmBondsnummer> w;
    show(w);
    // Index 0 is Smit, number 40, and member 40 exists. The refusal appears as soon as he is
    // chosen, before any click.
    choose(*w, 0);
    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(0,
              QStringLiteral(
                  "Van de gekozen speler bestaat ook een lid met hetzelfde (Bonds)nummer !\r\nU kunt van "
                  "deze speler niet het (Bonds)nummer wijzigen !\r\n\r\nWilt u toch het (Bonds)nummer "
                  "wijzigen, dan moet u dat eerst bij dat lid wijzigen en daarna hier bij de speler."),
              MsgIcon::Critical, kTitel);
    EXPECT_FALSE(child<QWidget>(w.get(), QStringLiteral("Command1"))->isEnabled());
    EXPECT_FALSE(child<QWidget>(w.get(), QStringLiteral("Text1"))->isEnabled());
    EXPECT_TRUE(child<QWidget>(w.get(), QStringLiteral("Command3"))->isVisible());
    // Command3, shown only for a blocked player, opens a five-line explanation.
    const QStringList uitleg = helpLines([&] { click(w.get(), QStringLiteral("Command3")); });
    ASSERT_EQ(uitleg.size(), 5);
    EXPECT_EQ(uitleg[2], QStringLiteral("Met andere woorden: er is geen verschil geconstateerd."));

    // Choosing an unblocked player re-enables the controls and hides Command3 without adding a
    // message, so the log stays at one entry.
    choose(*w, 2);
    EXPECT_EQ(env.messages.log().size(), 1);
    EXPECT_TRUE(child<QWidget>(w.get(), QStringLiteral("Command1"))->isEnabled());
    EXPECT_TRUE(child<QWidget>(w.get(), QStringLiteral("Text1"))->isEnabled());
    EXPECT_FALSE(child<QWidget>(w.get(), QStringLiteral("Command3"))->isVisible());

    const QStringList help = helpLines([&] { clickToolbar(w.get(), QStringLiteral("But03")); });
    ASSERT_EQ(help.size(), 5);
    EXPECT_EQ(help[0], QStringLiteral("Let op !"));
    // Command2 opens the same help text as toolbar button But03.
    EXPECT_EQ(helpLines([&] { click(w.get(), QStringLiteral("Command2")); }), help);
    expectUnchanged();
}

// No writeSeason here, so the players file does not exist when the window opens.
TEST_F(RenumberWindowTest, MissingPlayersFileGivesAnEmptyList)
{
    std::unique_ptr<sw::frmBondsnummer> w;
    show(w);
    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(0,
              QStringLiteral("Spelersbestand niet gevonden !\r\nU heeft nog geen spelers aan de competitie "
                             "gekoppeld,\r\nof het bestand is beschadigd (gebruik dan Restore)."),
              MsgIcon::Critical, kTitel);
    EXPECT_EQ(child<QComboBox>(w.get(), QStringLiteral("Combo1"))->count(), 0);
    click(w.get(), QStringLiteral("Command1"));
    // With an empty list, Command1 gives the same refusal as when nobody has been chosen.
    EXPECT_EQ(env.messages.log().last().text, QStringLiteral("U moet eerst een lid kiezen uit de lijst!"));
    // Opening the window and clicking in it does not create a players file.
    EXPECT_FALSE(QFile::exists(sw::spelersPad()));
}

TEST_F(RenumberWindowTest, AFailedWriteIsReportedAndChangesNeither)
{
    writeSeason();
    std::unique_ptr<sw::frmBondsnummer> w;
    show(w);
    choose(*w, 1);
    // 0 passes every check, because no player or result uses it, so the click reaches the writing
    // step.
    type(*w, QStringLiteral("0"));
    {
        // Room for the players' copy, not for the results'.
        swtest::FileSizeLimit limit(500);
        click(w.get(), QStringLiteral("Command1"));
    }
    ASSERT_EQ(env.messages.log().size(), 1);
    // The failure is reported in an "Error" box whose text names the window.
    EXPECT_EQ(env.messages.log()[0].title, QStringLiteral("Error"));
    EXPECT_TRUE(env.messages.log()[0].text.contains(QStringLiteral("frmBondsnummer")));
    EXPECT_TRUE(w->isVisible());
    // The players file also stays unchanged, even though its copy fitted within the limit. Either
    // both files change or neither does.
    expectUnchanged();
    // The competition folder still holds just two entries, so the failed write leaves no extra
    // file behind.
    EXPECT_EQ(swtest::folderContents(sw::sCompetitieMap).size(), 2);
}

// Another copy of the program removes or renumbers the chosen player after the window listed him:
// the change writes nothing and says so plainly (no "Gereed"), and the list shows the players as
// they are now.
TEST_F(RenumberWindowTest, APlayerWhoLeftMeanwhileIsToldAndNothingIsWritten)
{
    const QString told = QStringLiteral(
        "De gekozen speler staat niet meer in de competitie (een ander exemplaar van Stootwerk "
        "heeft hem intussen verwijderd of zijn nummer gewijzigd) !\r\n"
        "Er is niets gewijzigd; kies de speler opnieuw.");
    struct Case {
        const char *what;
        std::function<void()> meanwhile;
        QStringList entriesAfter;
    };
    const Case cases[] = {
        {"removed", [] { sw::verwijderSpelerMetUitslagen(12); }, {"Smit, J.", "Aarts, A."}},
        {"renumbered", [] { sw::hernummerSpeler(12, 13); }, {"Smit, J.", "van Dam, P.Q.", "Aarts, A."}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // All three files are removed so that each case starts from the same freshly written
        // season.
        QFile::remove(sw::spelersPad());
        QFile::remove(sw::uitslagenPad());
        QFile::remove(sw::programmaPad(sw::kLedenBestand));
        writeSeason();
        env.messages.clear();
        std::unique_ptr<sw::frmBondsnummer> w;
        show(w);
        choose(*w, 1); // van Dam, 12
        type(*w, QStringLiteral("500"));
        // The change happens after the window has listed the players and after the user has chosen
        // and typed, but before the click.
        k.meanwhile();
        // The snapshot is retaken after the outside change, so expectUnchanged tests only what the
        // click itself wrote. membersBefore still comes from writeSeason.
        playersBefore = swtest::fileBytes(sw::spelersPad());
        resultsBefore = swtest::fileBytes(sw::uitslagenPad());

        click(w.get(), QStringLiteral("Command1"));
        ASSERT_EQ(env.messages.log().size(), 1);
        expectBox(0, told, MsgIcon::Exclamation, kTitel);
        EXPECT_TRUE(w->isVisible()) << "the window stays open";
        expectUnchanged();
        auto *combo = child<QComboBox>(w.get(), QStringLiteral("Combo1"));
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        // After a removal van Dam drops out of the reloaded list. After a renumber he is still
        // listed, now under 13.
        EXPECT_EQ(entries, k.entriesAfter);
        // The old selection is not kept, so the user has to choose again.
        EXPECT_EQ(combo->currentIndex(), -1);
        EXPECT_EQ(QApplication::focusWidget(), combo) << "where the user chooses again";
    }
}

} // namespace
