/*
 * Tests shared routines that read the competition's players and results files through global
 * state. SetUp resets that state, points sCompetitieMap at a temporary folder and names the files
 * for number 1. TearDown resets the state again so no later test sees the folder. addPlayer and
 * addResult append one record each with RecordFile. ZesCijfers, BestandBestaat and the digit
 * counters are tested without the fixture.
 */
#include "records/RecordFile.h"
#include "shell/ModStootwerk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sw;

namespace {

class SharedRoutinesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetSharedState();
        sCompetitieMap = dir.path() + QStringLiteral("/");
        sSpelersBestand = playersFileName(1);
        sUitslagenBestand = resultsFileName(1);
    }
    void TearDown() override { resetSharedState(); }

    void addPlayer(qint32 nr, const QString &naam, const QString &voorletters)
    {
        Speler s;
        s.Nummer = nr;
        s.Achternaam = naam;
        s.Voorletters = voorletters;
        RecordFile(spelersPad(), Speler::Length).append(s.toBytes());
    }
    void addResult(qint16 ronde, qint32 a, qint32 b)
    {
        Uitslag u;
        u.Ronde = ronde;
        u.Speler1.Nummer = a;
        u.Speler2.Nummer = b;
        RecordFile(uitslagenPad(), Uitslag::Length).append(u.toBytes());
    }

    QTemporaryDir dir;
};

} // namespace

TEST(ZesCijfers, PadsByMagnitude)
{
    // Numbers are padded to six characters with leading zeros, and longer ones are kept whole. For
    // -5 the zeros go before the minus sign: "00000-5".
    const std::pair<qint32, const char *> cases[] = {{0, "000000"},       {7, "000007"},   {9, "000009"},
                                                     {10, "000010"},      {99999, "099999"}, {100000, "100000"},
                                                     {1234567, "1234567"}, {-5, "00000-5"}};
    for (auto [n, text] : cases)
        EXPECT_EQ(ZesCijfers(n), QString::fromLatin1(text)) << n;
}

TEST_F(SharedRoutinesTest, BestandBestaatOnlyForOrdinaryFiles)
{
    const QString file = dir.filePath("a.dat");
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.close();
    // A read-only file still counts as existing.
    QFile::setPermissions(file, QFile::ReadOwner);
    EXPECT_TRUE(BestandBestaat(file));
    // Folders, with or without a trailing slash, an empty path and a missing file all count as no
    // file.
    EXPECT_FALSE(BestandBestaat(dir.path()));
    EXPECT_FALSE(BestandBestaat(dir.path() + "/"));
    EXPECT_FALSE(BestandBestaat(QString()));
    EXPECT_FALSE(BestandBestaat(dir.filePath("nope.dat")));
}

TEST_F(SharedRoutinesTest, SpelerNaamFirstMatchAndCreatesMissingFile)
{
    EXPECT_EQ(SpelerNaam(5), QString());
    EXPECT_TRUE(QFile::exists(spelersPad())); // the original's open created it
    addPlayer(5, QStringLiteral("Jansen"), QStringLiteral("P."));
    addPlayer(7, QStringLiteral("Smit"), QString());
    // A second player with number 5 is ignored, because the first match wins.
    addPlayer(5, QStringLiteral("Later"), QStringLiteral("X."));
    EXPECT_EQ(SpelerNaam(5), QStringLiteral("Jansen, P."));
    // Empty initials still give the comma and space: "Smit, ".
    EXPECT_EQ(SpelerNaam(7), QStringLiteral("Smit, "));
    EXPECT_EQ(SpelerNaam(8), QString());
}

TEST_F(SharedRoutinesTest, TelSpelersNeverCreatesTheFile)
{
    // A stale count of 9 is replaced by 0 when the file is missing.
    iAantalSpelers = 9;
    TelSpelers();
    EXPECT_EQ(iAantalSpelers, 0);
    EXPECT_FALSE(QFile::exists(spelersPad()));
    addPlayer(1, "A", "B");
    addPlayer(2, "C", "D");
    TelSpelers();
    EXPECT_EQ(iAantalSpelers, 2);
}

TEST_F(SharedRoutinesTest, AlGespeeldEitherOrderSameRoundOnly)
{
    EXPECT_FALSE(AlGespeeld(12, 34, 2));
    EXPECT_FALSE(QFile::exists(uitslagenPad()));
    addResult(3, 12, 34);
    EXPECT_FALSE(AlGespeeld(12, 34, 2));
    // lTeller ends at the record where the scan stopped: 2 here, one past the only record. After
    // the next append it is 2 again, because record 2 matches.
    EXPECT_EQ(lTeller, 2);
    // The pair stored in reverse order still counts for round 2.
    addResult(2, 34, 12);
    EXPECT_TRUE(AlGespeeld(12, 34, 2));
    EXPECT_EQ(lTeller, 2);
    EXPECT_FALSE(AlGespeeld(12, 35, 2));
}

TEST_F(SharedRoutinesTest, WisCompetitieGegevensKeepsMarkerRoundAndSpares)
{
    rCompetitie.Kenmerk = Competitie::KenmerkWaarde;
    rCompetitie.StandaardRonde = 3;
    rCompetitie.Reserve2 = QByteArray(10, 'x');
    rCompetitie.Naam = "Naam";
    rCompetitie.Discipline = 4;
    rCompetitie.PlusNietGehaaldPer10 = 5;
    rCompetitie.AutoBackup = -1;
    // The record is cleared except the spare bytes 2 to 11, the marker and the standard round.
    WisCompetitieGegevens();
    const QByteArray b = rCompetitie.toBytes();
    EXPECT_EQ(b.mid(2, 10), QByteArray(10, 'x'));
    // The marker 8d000200 is followed by round 3 as 0300.
    EXPECT_EQ(b.mid(12, 6).toHex(), QByteArray("8d0002000300"));
    // Bytes 18 to 97, the name and the 40-byte text after it, become spaces.
    EXPECT_EQ(b.mid(18, 80), QByteArray(80, ' '));
    QByteArray rest(154 - 98, '\0');
    // After offset 98, the only nonzero bytes are the 2-byte field at 104 holding -1.
    rest[104 - 98] = '\xff';
    rest[105 - 98] = '\xff';
    EXPECT_EQ(b.mid(98), rest);
}

TEST(AantalCijfers, IntegerPartLength)
{
    // The value is counted as scaled by 10000: 99900 is 9.99 (1 digit), 100000 is 10 (2), -5000 is
    // -0.5 counted as "-0" (2), and 12345600 is 1234.56 (4).
    EXPECT_EQ(AantalCijfersFixed(0), 1);
    EXPECT_EQ(AantalCijfersFixed(5000), 1);
    EXPECT_EQ(AantalCijfersFixed(99900), 1);
    EXPECT_EQ(AantalCijfersFixed(100000), 2);
    EXPECT_EQ(AantalCijfersFixed(-5000), 2);
    EXPECT_EQ(AantalCijfersFixed(12345600), 4);
    // Counts the characters before the decimal comma, a minus sign included; text that is no
    // number throws AppError.
    EXPECT_EQ(AantalCijfersTekst(QStringLiteral("1234,56")), 4);
    EXPECT_EQ(AantalCijfersTekst(QStringLiteral("-0,5")), 2);
    EXPECT_THROW(AantalCijfersTekst(QStringLiteral("abc")), AppError);
}
