#include "results/UitslagenBestand.h"
#include "records/Competitie.h"
#include "records/Fields.h"
#include "shell/ModStootwerk.h"
#include "support/FileHelpers.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sw;

namespace {

class UitslagenBestandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetSharedState();
        sCompetitieMap = dir.path() + "/";
        sUitslagenBestand = resultsFileName(3);
    }
    void TearDown() override { resetSharedState(); }

    static Uitslag game(qint32 a, qint32 b, qint16 ronde, int dag, qint16 car = 10)
    {
        Uitslag u;
        u.Datum = dateToSerial(QDate(2024, 3, dag));
        u.Ronde = ronde;
        u.Beurten = 20;
        u.Speler1.Nummer = a;
        u.Speler2.Nummer = b;
        u.Speler1.Car = car;
        return u;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(UitslagenBestandTest, GamesOfAPlayerInEitherPlace)
{
    EXPECT_TRUE(partijenVanSpeler(7).isEmpty()); // no file yet
    EXPECT_FALSE(QFile::exists(uitslagenPad()));
    voegUitslagToe(game(7, 8, 1, 5));
    voegUitslagToe(game(8, 9, 1, 6));
    voegUitslagToe(game(9, 7, 2, 7));
    const QList<PartijVanSpeler> p = partijenVanSpeler(7);
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].recordNr, 1);
    EXPECT_FALSE(p[0].alsSpeler2);
    EXPECT_EQ(p[1].recordNr, 3);
    EXPECT_TRUE(p[1].alsSpeler2);
    EXPECT_EQ(p[1].uitslag.Speler1.Nummer, 9);
}

// A record number names a game only until the file changes: a rewrite or delete of a record that no
// longer holds the chosen game writes nothing.
TEST_F(UitslagenBestandTest, RewriteAndDeleteOnlyTheChosenGame)
{
    const Uitslag a = game(1, 2, 1, 5), b = game(3, 4, 1, 5), c = game(1, 2, 2, 12);
    for (const Uitslag &u : {a, b, c})
        voegUitslagToe(u);
    const QByteArray before = swtest::fileBytes(uitslagenPad());

    struct Case {
        const char *what;
        int recordNr;
        Uitslag chosen;
    };
    Uitslag otherDate = b;
    otherDate.Datum += 1;
    Uitslag otherRound = b;
    otherRound.Ronde = 2;
    Uitslag swapped = b;
    std::swap(swapped.Speler1.Nummer, swapped.Speler2.Nummer);
    const Case refused[] = {
        {"another game at that number", 2, a},
        {"same players, another date", 2, otherDate},
        {"same players and date, another round", 2, otherRound},
        {"players in the other places", 2, swapped},
        {"past the end", 4, b},
        {"no record 0", 0, b},
    };
    Uitslag changed = b;
    changed.Speler1.Car = 33;
    for (const Case &k : refused) {
        EXPECT_FALSE(herschrijfGekozenUitslag(k.recordNr, k.chosen, changed)) << k.what;
        EXPECT_FALSE(verwijderGekozenUitslag(k.recordNr, k.chosen)) << k.what;
        EXPECT_EQ(swtest::fileBytes(uitslagenPad()), before) << k.what;
    }
    // The same game with other figures (another copy changed it after it was loaded): a rewrite
    // would undo that change, so it is refused; deleting the game is still deleting that game.
    Uitslag otherFigures = b;
    otherFigures.Speler2.HS = 7;
    EXPECT_FALSE(herschrijfGekozenUitslag(2, otherFigures, changed));
    EXPECT_EQ(swtest::fileBytes(uitslagenPad()), before);

    // The chosen game itself: only its own record changes.
    ASSERT_TRUE(herschrijfGekozenUitslag(2, b, changed));
    QByteArray expected = before;
    expected.replace(Uitslag::Length, Uitslag::Length, changed.toBytes());
    EXPECT_EQ(swtest::fileBytes(uitslagenPad()), expected);

    ASSERT_TRUE(verwijderGekozenUitslag(1, a));
    EXPECT_EQ(swtest::fileBytes(uitslagenPad()), expected.mid(Uitslag::Length));
    EXPECT_FALSE(QFile::exists(sCompetitieMap + "Uitslagen_hulp.dat"));
}

TEST_F(UitslagenBestandTest, DeletingTheOnlyGameLeavesAnEmptyFile)
{
    const Uitslag a = game(1, 2, 1, 5);
    voegUitslagToe(a);
    // A stale, longer scratch file from an interrupted run has no effect.
    swtest::writeBytes(sCompetitieMap + "Uitslagen_hulp.dat", QByteArray(5 * Uitslag::Length, 'x'));
    ASSERT_TRUE(verwijderGekozenUitslag(1, a));
    EXPECT_EQ(swtest::fileBytes(uitslagenPad()), QByteArray());
    EXPECT_FALSE(QFile::exists(sCompetitieMap + "Uitslagen_hulp.dat"));
}
