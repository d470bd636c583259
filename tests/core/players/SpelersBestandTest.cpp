/*
 * Tests removing a player together with his games, finishing a removal that stopped halfway, and
 * renumbering and deleting games, each in a fresh temporary folder. SetUp clears the shared state
 * and then points the competition folder and both file names into that folder, so every test
 * starts with no files. TearDown clears the state again so no test passes its paths on to the
 * next.
 */
#include "players/SpelersBestand.h"
#include "results/UitslagenBestand.h"
#include "shell/FolderChange.h"
#include "shell/ModStootwerk.h"
#include "support/FileHelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sw;

namespace {

class SpelersBestandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetSharedState();
        // The trailing slash matters because the tests build paths by plain concatenation, as in
        // sCompetitieMap + "Spelers_hulp.dat".
        sCompetitieMap = dir.path() + "/";
        sSpelersBestand = playersFileName(5);
        sUitslagenBestand = resultsFileName(5);
    }
    void TearDown() override { resetSharedState(); }
    static Speler speler(qint32 nr)
    {
        Speler s;
        s.Nummer = nr;
        s.Achternaam = QString("Speler%1").arg(nr);
        return s;
    }
    static Uitslag uitslag(qint32 a, qint32 b)
    {
        Uitslag u;
        u.Ronde = 1;
        u.Speler1.Nummer = a;
        u.Speler2.Nummer = b;
        return u;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(SpelersBestandTest, RemovingAPlayerRemovesEveryRecordAndGameOfHis)
{
    // Player 2 is added twice, so the removal must drop every record with that number and not only
    // the first; the survivors keep file order 1, 3.
    for (qint32 nr : {1, 2, 3, 2})
        voegSpelerToe(speler(nr));
    // Player 2 sits in the second place in both 1-2 and 3-2, so 1-3 is the only game that must
    // survive.
    voegUitslagToe(uitslag(1, 2));
    voegUitslagToe(uitslag(1, 3));
    voegUitslagToe(uitslag(3, 2));
    verwijderSpelerMetUitslagen(2);
    QList<qint32> left;
    for (const Speler &s : alleSpelers())
        left << s.Nummer;
    EXPECT_EQ(left, (QList<qint32>{1, 3}));
    const QList<Uitslag> games = alleUitslagen();
    ASSERT_EQ(games.size(), 1);
    EXPECT_EQ(games[0].Speler2.Nummer, 3);
    EXPECT_FALSE(QFile::exists(sCompetitieMap + "Spelers_hulp.dat"));
}

// The program dies between the two renames: the next use of the folder completes the removal, so
// the player and his games go together.
TEST_F(SpelersBestandTest, RemovalStoppedBetweenItsRenamesIsCompletedAtTheNextUse)
{
    for (qint32 nr : {1, 2, 3})
        voegSpelerToe(speler(nr));
    voegUitslagToe(uitslag(1, 2));
    voegUitslagToe(uitslag(1, 3));
    {
        swtest::CrashBeforeStep crash(1);
        EXPECT_THROW(verwijderSpelerMetUitslagen(2), swtest::Crash);
    }
    // Only the results side had changed when the crash came, so all three players are still
    // listed.
    EXPECT_EQ(alleSpelers().size(), 3) << "the players rename never ran";
    EXPECT_EQ(finishInterruptedChange(sCompetitieMap), InterruptedChange::Finished);
    QList<qint32> left;
    for (const Speler &s : alleSpelers())
        left << s.Nummer;
    EXPECT_EQ(left, (QList<qint32>{1, 3}));
    ASSERT_EQ(alleUitslagen().size(), 1);
    EXPECT_EQ(alleUitslagen()[0].Speler2.Nummer, 3);
    // Only the players file and the results file may remain.
    EXPECT_EQ(swtest::folderContents(sCompetitieMap).size(), 2) << "no note, no scratch file";
}

TEST_F(SpelersBestandTest, RemovingWithoutResultsFileCreatesNone)
{
    voegSpelerToe(speler(1));
    verwijderSpelerMetUitslagen(1);
    EXPECT_TRUE(alleSpelers().isEmpty());
    EXPECT_TRUE(QFile::exists(spelersPad()));
    // With no results file present, the removal must not create an empty one.
    EXPECT_FALSE(QFile::exists(uitslagenPad()));
}

TEST_F(SpelersBestandTest, ResultsRenumberAndDelete)
{
    voegUitslagToe(uitslag(1, 2));
    voegUitslagToe(uitslag(2, 3));
    voegUitslagToe(uitslag(4, 5));
    // Trace: the games (1,2), (2,3), (4,5) become (1,9), (9,3), (4,5); record numbers start at 1,
    // so deleting record 3 removes (4,5).
    hernummerSpelerInUitslagen(2, 9);
    verwijderUitslag(3);
    const QList<Uitslag> games = alleUitslagen();
    ASSERT_EQ(games.size(), 2);
    EXPECT_EQ(games[0].Speler2.Nummer, 9);
    EXPECT_EQ(games[1].Speler1.Nummer, 9);
    EXPECT_EQ(games[1].Speler2.Nummer, 3);
}
