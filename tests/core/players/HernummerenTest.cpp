#include "players/Hernummeren.h"
#include "players/SpelersBestand.h"
#include "records/AppError.h"
#include "results/UitslagenBestand.h"
#include "shell/FolderChange.h"
#include "shell/ModStootwerk.h"
#include "support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace sw;

namespace {

class HernummerenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetSharedState();
        sCompetitieMap = dir.path() + "/";
        sSpelersBestand = playersFileName(8);
        sUitslagenBestand = resultsFileName(8);
    }
    void TearDown() override { resetSharedState(); }

    static QByteArray player(qint32 nr)
    {
        Speler s;
        s.Nummer = nr;
        s.Achternaam = QString("Speler%1").arg(nr);
        s.Caramboles(1) = 30;
        s.Reserve2(1) = 99;
        return s.toBytes();
    }
    static QByteArray game(qint32 a, qint32 b)
    {
        Uitslag u;
        u.Ronde = 2;
        u.Beurten = 17;
        u.Speler1.Nummer = a;
        u.Speler1.Car = 21;
        u.Speler2.Nummer = b;
        u.Speler2.Car = 12;
        u.Reserve = QByteArray(36, '\x3C');
        return u.toBytes();
    }
    static QByteArray renumbered(QByteArray bytes, int off, qint32 nr)
    {
        field::setI32(bytes, off, nr);
        return bytes;
    }
    QTemporaryDir dir;
};

TEST_F(HernummerenTest, FirstPlayerAndEverySideOfHisGamesGetTheNewNumber)
{
    // Two records with the old number (only the first changes) and a partial tail that stays.
    const QByteArray players = player(4) + player(12) + player(12) + QByteArray("tail");
    const QByteArray games = game(12, 4) + game(4, 12) + game(12, 12) + game(4, 5);
    swtest::writeBytes(spelersPad(), players);
    swtest::writeBytes(uitslagenPad(), games);

    hernummerSpeler(12, 0);

    EXPECT_EQ(swtest::fileBytes(spelersPad()),
              player(4) + renumbered(player(12), 0, 0) + player(12) + QByteArray("tail"));
    EXPECT_EQ(swtest::fileBytes(uitslagenPad()),
              renumbered(game(12, 4), 16, 0) + renumbered(game(4, 12), 48, 0) +
                  renumbered(renumbered(game(12, 12), 16, 0), 48, 0) + game(4, 5));
    EXPECT_EQ(swtest::folderContents(sCompetitieMap).size(), 2) << "no copy left behind";
}

TEST_F(HernummerenTest, MissingResultsFileStaysMissing)
{
    swtest::writeBytes(spelersPad(), player(3));
    hernummerSpeler(3, 300);
    EXPECT_EQ(swtest::fileBytes(spelersPad()), renumbered(player(3), 0, 300));
    EXPECT_FALSE(QFile::exists(uitslagenPad()));

    // A number no player bears (another copy removed or renumbered him after he was chosen) is
    // refused, and changes nothing, also where a result still names it.
    swtest::writeBytes(uitslagenPad(), game(300, 5) + game(77, 5));
    EXPECT_THROW(hernummerSpeler(77, 78), ChoiceGone);
    EXPECT_EQ(swtest::fileBytes(spelersPad()), renumbered(player(3), 0, 300));
    EXPECT_EQ(swtest::fileBytes(uitslagenPad()), game(300, 5) + game(77, 5));
}

TEST_F(HernummerenTest, AFailedCopyLeavesBothFilesAsTheyWere)
{
    const QByteArray players = player(1) + player(2);
    QByteArray games;
    for (int i = 0; i < 6; ++i)
        games += game(2, 1);
    swtest::writeBytes(spelersPad(), players);
    swtest::writeBytes(uitslagenPad(), games);
    {
        // The players' copy fits, the results' copy does not: a full disk half-way.
        swtest::FileSizeLimit limit(400);
        EXPECT_THROW(hernummerSpeler(2, 20), AppError);
    }
    EXPECT_EQ(swtest::fileBytes(spelersPad()), players);
    EXPECT_EQ(swtest::fileBytes(uitslagenPad()), games);
    EXPECT_EQ(swtest::folderContents(sCompetitieMap).size(), 2) << "the copies are gone";
}

// A process that dies before or between the two renames leaves a change that the next use of the
// folder completes: never the player on the new number with his results on the old one, and the
// renumbering can be undone afterwards.
TEST_F(HernummerenTest, AKilledRenumberingIsCompletedWhenTheFolderIsNextUsed)
{
    const QByteArray players = player(1) + player(2);
    const QByteArray games = game(2, 1) + game(1, 2);
    for (int stop : {0, 1}) {
        SCOPED_TRACE(stop);
        swtest::writeBytes(spelersPad(), players);
        swtest::writeBytes(uitslagenPad(), games);
        {
            swtest::CrashBeforeStep crash(stop);
            EXPECT_THROW(hernummerSpeler(2, 20), swtest::Crash);
        }
        EXPECT_EQ(swtest::fileBytes(spelersPad()) != players, stop == 1);
        EXPECT_EQ(swtest::fileBytes(uitslagenPad()), games) << "the results rename never ran";

        EXPECT_EQ(finishInterruptedChange(sCompetitieMap), InterruptedChange::Finished);
        EXPECT_EQ(swtest::fileBytes(spelersPad()), player(1) + renumbered(player(2), 0, 20));
        EXPECT_EQ(swtest::fileBytes(uitslagenPad()),
                  renumbered(game(2, 1), 16, 20) + renumbered(game(1, 2), 48, 20));
        EXPECT_EQ(swtest::folderContents(sCompetitieMap).size(), 2) << "no note, no scratch file";
        EXPECT_EQ(finishInterruptedChange(sCompetitieMap), InterruptedChange::None) << "finished once";

        ASSERT_FALSE(nummerInCompetitie(2));
        hernummerSpeler(20, 2);
        EXPECT_EQ(swtest::fileBytes(spelersPad()), players);
        EXPECT_EQ(swtest::fileBytes(uitslagenPad()), games);
    }
}

// The results rename fails after the players file was replaced: the players file gets its old
// content back, and nothing is left to finish.
TEST_F(HernummerenTest, AFailedResultsRenamePutsThePlayersFileBack)
{
    const QByteArray players = player(1) + player(2);
    swtest::writeBytes(spelersPad(), players);
    swtest::writeBytes(uitslagenPad(), game(2, 1));
    // A folder in the results file's place makes its rename fail.
    setChangeStepHook([this](int done) {
        if (done == 1) {
            QFile::remove(uitslagenPad());
            QDir().mkpath(uitslagenPad());
        }
    });
    EXPECT_THROW(hernummerSpeler(2, 20), AppError);
    setChangeStepHook({});
    EXPECT_EQ(swtest::fileBytes(spelersPad()), players);
    EXPECT_TRUE(QFileInfo(uitslagenPad()).isDir());
    EXPECT_EQ(swtest::folderContents(sCompetitieMap).size(), 2) << "no note, no scratch file";
    EXPECT_EQ(finishInterruptedChange(sCompetitieMap), InterruptedChange::None);
    EXPECT_EQ(swtest::fileBytes(spelersPad()), players);
}

TEST_F(HernummerenTest, ANumberStandsInTheCompetitionOnAPlayerOrOnAResultSide)
{
    swtest::writeBytes(spelersPad(), player(1) + player(2));
    EXPECT_TRUE(nummerInCompetitie(2));
    EXPECT_FALSE(nummerInCompetitie(5)) << "no results file";
    swtest::writeBytes(uitslagenPad(), game(1, 5) + game(6, 2));
    for (qint32 nr : {1, 2, 5, 6})
        EXPECT_TRUE(nummerInCompetitie(nr)) << nr;
    EXPECT_FALSE(nummerInCompetitie(0));
    EXPECT_FALSE(nummerInCompetitie(7));

    // Such a number is refused by the renumbering itself, with nothing written.
    EXPECT_FALSE(hernummerSpeler(1, 6));
    EXPECT_EQ(swtest::fileBytes(spelersPad()), player(1) + player(2));
    EXPECT_EQ(swtest::fileBytes(uitslagenPad()), game(1, 5) + game(6, 2));
    EXPECT_TRUE(hernummerSpeler(1, 7));
}

} // namespace

namespace {

enum class Copy { Renumbers, Removes };

constexpr int kNeverHeld = -2;

// A second copy of the program in a child process: waits for a byte on `start`, then renumbers
// player 2 to 20 or removes player 2 with his results. Held at `holdAt` until told to go on: -1
// with its lock taken before its first read, 0 and 1 before that rename, kNeverHeld never. Exits 0
// when done, 4 when refused as busy, 5 when told that player 2 is no longer there.
pid_t runCopy(Copy what, int start, int holdAt, int reached, int go)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    char c = 0;
    if (::read(start, &c, 1) != 1)
        ::_exit(3);
    setChangeStepHook([=](int done) {
        char b = 'r';
        if (done == holdAt && (::write(reached, &b, 1) != 1 || ::read(go, &b, 1) != 1))
            ::_exit(3);
    });
    try {
        if (what == Copy::Renumbers)
            hernummerSpeler(2, 20);
        else
            verwijderSpelerMetUitslagen(2);
    } catch (const FolderBusy &) {
        ::_exit(4);
    } catch (const ChoiceGone &) {
        ::_exit(5);
    } catch (...) {
        ::_exit(2);
    }
    ::_exit(0);
}

int exitCode(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

// Two copies of the program change one competition at nearly the same moment: one renumbers a
// player, the other removes him with his results. Whether the first is held before its first read
// or before either of its renames, or both start at once, the second is applied to what the first left,
// refused as busy, or told that the player it chose is gone: the player ends on his new number with all his
// games, or gone with all of them.
TEST_F(HernummerenTest, ARenumberingAndARemovalByTwoCopiesNeverMix)
{
    const QByteArray games = game(2, 1) + game(3, 2) + game(1, 3);
    int start[2], reached[2], go[2];
    ASSERT_EQ(::pipe(start), 0);
    ASSERT_EQ(::pipe(reached), 0);
    ASSERT_EQ(::pipe(go), 0);

    const auto check = [&](const std::string &round) {
        SCOPED_TRACE(round);
        int on2 = 0, on20 = 0, players = 0;
        for (const QByteArray &b : spelersBestand().readAll()) {
            ++players;
            on2 += field::i32(b, 0) == 2;
            on20 += field::i32(b, 0) == 20;
        }
        int sides2 = 0, sides20 = 0, results = 0;
        for (const QByteArray &b : uitslagenBestand().readAll()) {
            ++results;
            for (int off : {16, 48}) {
                sides2 += field::i32(b, off) == 2;
                sides20 += field::i32(b, off) == 20;
            }
        }
        const bool renumbered = players == 3 && on20 == 1 && sides20 == 2 && results == 3;
        const bool removed = players == 2 && on20 == 0 && sides20 == 0 && results == 1;
        EXPECT_EQ(on2 + sides2, 0);
        EXPECT_TRUE(renumbered || removed) << players << " players, " << results << " results";
        EXPECT_EQ(swtest::folderContents(sCompetitieMap).size(), 2) << "no note, no scratch file";
    };
    const auto reset = [&] {
        swtest::writeBytes(spelersPad(), player(1) + player(2) + player(3));
        swtest::writeBytes(uitslagenPad(), games);
    };

    char c = 'x';
    for (Copy first : {Copy::Renumbers, Copy::Removes}) {
        for (int holdAt : {-1, 0, 1}) {
            reset();
            const Copy second = first == Copy::Renumbers ? Copy::Removes : Copy::Renumbers;
            const pid_t a = runCopy(first, start[0], holdAt, reached[1], go[0]);
            ASSERT_EQ(::write(start[1], &c, 1), 1);
            ASSERT_EQ(::read(reached[0], &c, 1), 1);
            const pid_t b = runCopy(second, start[0], kNeverHeld, reached[1], go[0]);
            ASSERT_EQ(::write(start[1], &c, 1), 1);
            ::usleep(50 * 1000); // the second copy is at work meanwhile
            ASSERT_EQ(::write(go[1], &c, 1), 1);
            EXPECT_EQ(exitCode(a), 0);
            // Whichever came second finds player 2 gone (renumbered, or removed), unless it gave
            // up waiting.
            const int code = exitCode(b);
            EXPECT_TRUE(code == 5 || code == 4) << code;
            check(holdAt < 0 ? std::string("held before its first read")
                             : "held before rename " + std::to_string(holdAt));
        }
    }
    for (int round = 0; round < 20; ++round) {
        reset();
        const pid_t a = runCopy(Copy::Renumbers, start[0], kNeverHeld, reached[1], go[0]);
        const pid_t b = runCopy(Copy::Removes, start[0], kNeverHeld, reached[1], go[0]);
        const char both[2] = {'s', 's'};
        ASSERT_EQ(::write(start[1], both, 2), 2);
        const int codeA = exitCode(a);
        const int codeB = exitCode(b);
        for (int code : {codeA, codeB})
            EXPECT_TRUE(code == 0 || code == 4 || code == 5) << code;
        EXPECT_TRUE(codeA == 0 || codeB == 0) << "one of the two is done";
        check("started at once, round " + std::to_string(round));
    }
    for (int fd : {start[0], start[1], reached[0], reached[1], go[0], go[1]})
        ::close(fd);
}
