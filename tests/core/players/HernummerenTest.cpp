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

    // A number nobody bears changes nothing.
    swtest::writeBytes(uitslagenPad(), game(300, 5));
    hernummerSpeler(77, 78);
    EXPECT_EQ(swtest::fileBytes(spelersPad()), renumbered(player(3), 0, 300));
    EXPECT_EQ(swtest::fileBytes(uitslagenPad()), game(300, 5));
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
}

} // namespace
