/*
 * Checks label printing, the stored label margins and the cells of the member overview. Geometry
 * checks convert millimetres to twips, place labels on a sheet and count sheets without any files.
 * Fixture tests point the program folder, the competition folder and the players file at a
 * temporary folder, then read members, players and the margins file from there. Margin tests cover
 * a missing, short, longer and unreachable file, and overview tests cover cut moyennes, cells
 * chosen by box numbers and column headings.
 */
#include "members/Etiketten.h"
#include "members/LedenBestand.h"
#include "members/LedenOverzicht.h"
#include "records/AppError.h"
#include "records/RecordFile.h"
#include "shell/ModStootwerk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sw;

namespace {

class EtikettenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Shared state is reset, then pointed at the temporary folder so spelersPad and the
        // margins file resolve inside it; TearDown resets it again so later tests do not see this
        // folder.
        resetSharedState();
        sProgrammaMap = dir.path() + QStringLiteral("/");
        sCompetitieMap = dir.path() + QStringLiteral("/");
        sSpelersBestand = QStringLiteral("DataSpelers_SW001.sws");
    }
    void TearDown() override { resetSharedState(); }

    static QByteArray fileBytes(const QString &path)
    {
        QFile f(path);
        // A missing file reads as empty bytes rather than failing the test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir dir;
};

Lid lid(qint32 nummer, const char *vl, const char *naam, const char *adres = "", const char *pc = "",
        const char *plaats = "")
{
    Lid l;
    l.Nummer = nummer;
    l.Voorletters = QString::fromUtf8(vl);
    l.Achternaam = QString::fromUtf8(naam);
    l.Adres = QString::fromUtf8(adres);
    l.Postcode = QString::fromUtf8(pc);
    l.Plaats = QString::fromUtf8(plaats);
    return l;
}

// The file with its defaults, byte by byte: TopMarge 10 x 5, LinkerMarge 2 x 5, Horizontaal 4 x 5,
// Verticaal 0 x 5, each a 16-bit little-endian integer.
const QByteArray kStandaardBytes = QByteArray::fromHex("0a000a000a000a000a00"
                                                       "02000200020002000200"
                                                       "04000400040004000400"
                                                       "00000000000000000000");

TEST(EtiketGeometrie, MarginsPositionsAndSheets)
{
    struct Mm {
        int mm;
        int twips;
    };
    // The expected values fit mm × 567 / 10 with the fraction dropped: 4 gives 226.8, so 226, and
    // 15 gives 850.5, so 850.
    for (const Mm &c : {Mm{0, 0}, Mm{2, 113}, Mm{4, 226}, Mm{10, 567}, Mm{15, 850}, Mm{1, 56}, Mm{25, 1417}})
        EXPECT_EQ(etiketten::mmNaarTwips(c.mm), c.twips) << c.mm;

    struct Sheet {
        int k, rijen, steek;
    };
    // Each sheet code k gives the rows per sheet and the row pitch in twips; a higher k gives
    // more, shorter rows.
    for (const Sheet &s :
         {Sheet{0, 6, 2551}, Sheet{1, 7, 2211}, Sheet{2, 8, 1928}, Sheet{3, 10, 1531}, Sheet{4, 11, 1440}}) {
        EXPECT_EQ(etiketten::formaat(s.k).rijen, s.rijen);
        EXPECT_EQ(etiketten::formaat(s.k).steek, s.steek);
    }

    // The defaults (left 2, top 10, horizontal 4, vertical 0) on 3 x 8.
    const etiketten::Marges m = etiketten::margesInTwips(2, 10, 0, 4);
    const etiketten::Formaat f8 = etiketten::formaat(2);
    // A left margin of 2 mm is 113 twips, and each further column lies 3912 twips to the right.
    EXPECT_EQ(etiketten::etiketX(m, 0), 113);
    EXPECT_EQ(etiketten::etiketX(m, 1), 4025);
    EXPECT_EQ(etiketten::etiketX(m, 2), 7937);
    EXPECT_EQ(etiketten::etiketY(m, f8, 0, 1), 567);
    EXPECT_EQ(etiketten::etiketY(m, f8, 3, 1), 567 + 3 * 1928);
    EXPECT_EQ(etiketten::etiketY(m, f8, 3, 3), 567 + 3 * 1928 + 600);
    // Vertical adds to every row step, not to the lines within a label.
    const etiketten::Marges v = etiketten::margesInTwips(0, 0, 10, 0);
    // 2 × (2551 + 567) + 300 = 6536 twips.
    EXPECT_EQ(etiketten::etiketY(v, etiketten::formaat(0), 2, 2), 2 * (2551 + 567) + 300);

    struct Count {
        int n, k, vellen;
    };
    // A sheet holds three columns times its rows. Sheet 0 (6 rows) takes 18 labels, so 19 need two
    // sheets; sheet 4 holds 33 and sheet 3 holds 30, so 61 labels need three.
    for (const Count &c : {Count{18, 0, 1}, Count{19, 0, 2}, Count{1, 0, 1}, Count{20, 4, 1}, Count{33, 4, 1},
                           Count{34, 4, 2}, Count{61, 3, 3}})
        EXPECT_EQ(etiketten::aantalVellen(c.n, etiketten::formaat(c.k)), c.vellen) << c.n << " on " << c.k;
}

TEST(EtiketGeometrie, LabelLines)
{
    const Lid l = lid(7, "J.P.", "de Vries", "Dorpsstraat 1", "1234 AB", "Ede");
    EXPECT_EQ(etiketten::etiketRegel(l, 1), QStringLiteral("J.P. de Vries"));
    EXPECT_EQ(etiketten::etiketRegel(l, 2), QStringLiteral("Dorpsstraat 1"));
    EXPECT_EQ(etiketten::etiketRegel(l, 3), QStringLiteral("1234 AB  Ede"));
    EXPECT_EQ(etiketten::etiketRegel(l, 4), QString());
    // Without initials the line starts with the blank.
    EXPECT_EQ(etiketten::etiketRegel(lid(8, "", "Bos"), 1), QStringLiteral(" Bos"));
    // Fields filled to their width come out whole.
    const Lid vol = lid(9, "ABCDEF", "Achternaam twintig t", "Straat van precies dertig tekn", "1234 AB",
                        "Plaats vijfentwintig tekn");
    EXPECT_EQ(etiketten::etiketRegel(vol, 1), QStringLiteral("ABCDEF Achternaam twintig t"));
    EXPECT_EQ(etiketten::etiketRegel(vol, 3), QStringLiteral("1234 AB  Plaats vijfentwintig tekn"));
}

TEST_F(EtikettenTest, PlayersTakeTheFirstMemberWithTheirNumberOrStayBlank)
{
    // Member 5 appears twice, and the first of the two records must win.
    for (const Lid &l :
         {lid(5, "A.", "Eerste", "Weg 1", "1111 AA", "Aa"), lid(6, "B.", "Tweede"), lid(5, "C.", "Dubbel")})
        LedenBestand::append(l);
    const RecordFile spelers(spelersPad(), Speler::Length);
    // Players are stored in the order 6, 99, 5; labels follow this order, and 99 has no member.
    for (qint32 nr : {6, 99, 5}) {
        Speler s;
        s.Nummer = nr;
        s.Achternaam = QStringLiteral("Eigen naam");
        spelers.append(s.toBytes());
    }
    const QList<etiketten::Etiket> e = etiketten::spelersEtiketten();
    ASSERT_EQ(e.size(), 3);
    EXPECT_EQ(e[0][0], QStringLiteral("B. Tweede"));
    EXPECT_EQ(e[1], (etiketten::Etiket{})) << "a player without a member keeps his place blank";
    EXPECT_EQ(e[2][0], QStringLiteral("A. Eerste"));
    EXPECT_EQ(e[2][2], QStringLiteral("1111 AA  Aa"));

    // MaakEtiketRegel looks a member up by number, and an unknown number gives an empty line.
    EXPECT_EQ(etiketten::MaakEtiketRegel(5, 2), QStringLiteral("Weg 1"));
    EXPECT_EQ(etiketten::MaakEtiketRegel(99, 1), QString());
    // One label per member record, the duplicate number included.
    EXPECT_EQ(etiketten::ledenEtiketten().size(), 3);
}

TEST_F(EtikettenTest, MissingFileGetsItsDefaultsQuietly)
{
    const QString pad = sProgrammaMap + QStringLiteral("Etiketten_SW.dat");
    ASSERT_FALSE(QFile::exists(pad));
    // A missing file is created with the defaults and is not reported as restored.
    const etiketten::GelezenMarges g = etiketten::leesMarges();
    EXPECT_FALSE(g.hersteld);
    EXPECT_EQ(fileBytes(pad), kStandaardBytes);
    EXPECT_EQ(g.marges.TopMarge(3), 10);
    EXPECT_EQ(g.marges.LinkerMarge(5), 2);

    // What is stored is read back as stored; the file holds exactly the one record.
    EtiketMarges m = g.marges;
    // TopMarge(3) is the third value, at bytes 4 and 5; Verticaal(1) is the first of the last
    // five, at bytes 30 and 31, where -1 is stored as 0xFF 0xFF.
    m.TopMarge(3) = 12;
    m.Verticaal(1) = -1;
    etiketten::schrijfMarges(m);
    QByteArray expected = kStandaardBytes;
    expected[4] = 12;
    expected[30] = char(0xFF);
    expected[31] = char(0xFF);
    EXPECT_EQ(fileBytes(pad), expected);
    EXPECT_EQ(etiketten::leesMarges().marges.toBytes(), m.toBytes());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Etiketten_SW.dat"})
        << "no scratch file left";
}

TEST_F(EtikettenTest, ShortFileGetsItsDefaultsBackAndSaysSo)
{
    const QString pad = sProgrammaMap + QStringLiteral("Etiketten_SW.dat");
    // Any length below the 40-byte record counts as damaged: the defaults are written back and
    // hersteld is set.
    for (int length : {0, 1, 39}) {
        SCOPED_TRACE(length);
        writeBytes(pad, QByteArray(length, '\x07'));
        const etiketten::GelezenMarges g = etiketten::leesMarges();
        EXPECT_TRUE(g.hersteld);
        EXPECT_EQ(g.marges.toBytes(), kStandaardBytes);
        EXPECT_EQ(fileBytes(pad), kStandaardBytes);
    }
    // A longer file is read for its first record and left alone.
    const QByteArray longer = kStandaardBytes + QByteArray("xyz");
    writeBytes(pad, longer);
    EXPECT_FALSE(etiketten::leesMarges().hersteld);
    EXPECT_EQ(fileBytes(pad), longer);
}

TEST_F(EtikettenTest, AFailedWriteRaisesAndKeepsTheOldFile)
{
    const QString pad = sProgrammaMap + QStringLiteral("Etiketten_SW.dat");
    etiketten::schrijfMarges(etiketten::standaardMarges());
    // Pointing the program folder at a folder that does not exist makes both the write and the
    // read fail.
    sProgrammaMap = dir.path() + QStringLiteral("/gone/");
    EXPECT_THROW(etiketten::schrijfMarges(EtiketMarges{}), AppError);
    EXPECT_THROW(etiketten::leesMarges(), AppError);
    // The file in the original folder keeps the defaults written before.
    EXPECT_EQ(fileBytes(pad), kStandaardBytes);
}

TEST(LedenOverzichtCellen, MoyennesAreCutNeverRounded)
{
    struct Case {
        Fixed moyenne;
        int discipline;
        const char *tekst;
        Fixed afgekapt;
    };
    // Moyennes hold four decimals: 12399 is 1.2399 and is cut, not rounded, to 1,23, and 19999
    // gives 1,99 rather than 2,00. Disciplines 3 and 9 show three places, so 4567 gives 0,456.
    // moyenneAfgekapt returns the cut value in the same units, 12300.
    for (const Case &c :
         {Case{12399, 1, "1,23", 12300}, Case{19990, 2, "1,99", 19900}, Case{19999, 12, "1,99", 19900},
          Case{4567, 3, "0,456", 4560}, Case{4567, 9, "0,456", 4560}, Case{4567, 8, "0,45", 4500},
          Case{0, 1, "0,00", 0}, Case{0, 3, "0,000", 0}, Case{0, 9, "0,000", 0},
          Case{123400, 4, "12,34", 123400}, Case{12345678, 7, "1234,56", 12345600}}) {
        EXPECT_EQ(ledenoverzicht::moyenneTekst(c.moyenne, c.discipline), QString::fromLatin1(c.tekst))
            << c.moyenne << " in " << c.discipline;
        EXPECT_EQ(ledenoverzicht::moyenneAfgekapt(c.moyenne, c.discipline), c.afgekapt);
    }
}

TEST(LedenOverzichtCellen, RowCellsFollowTheBoxes)
{
    Lid l = lid(42, "A.B.  ", "Jansen   ", "Kade 1", "9999 ZZ", "Hoorn");
    l.Telefoon = QStringLiteral("0201234567");
    l.Mobiel = QStringLiteral("0612345678");
    l.Email = QStringLiteral("a@b.nl");
    l.Moyenne(1) = 12399;
    l.Moyenne(3) = 4567;
    l.Moyenne(12) = 250000;
    // Number and name come first; the number is padded to six digits, and trailing blanks of the
    // name and initials are dropped.
    EXPECT_EQ(ledenoverzicht::rij(l, {}), (QStringList{"000042", "Jansen"}));
    EXPECT_EQ(ledenoverzicht::rij(l, {2, 3, 4, 5, 6, 7, 8}),
              (QStringList{"000042", "Jansen", "A.B.", "Kade 1", "9999 ZZ", "Hoorn", "0201234567",
                           "0612345678", "a@b.nl"}));
    // Boxes 9, 11 and 20 show the moyennes of disciplines 1, 3 and 12, so 250000 prints as 25,00.
    EXPECT_EQ(ledenoverzicht::rij(l, {9, 11, 20}),
              (QStringList{"000042", "Jansen", "1,23", "0,456", "25,00"}));
    // A seven-digit number is shown whole, not cut to six.
    l.Nummer = 1234567;
    EXPECT_EQ(ledenoverzicht::rij(l, {}).first(), QStringLiteral("1234567"));

    struct Kop {
        int box;
        const char *kop;
        int breedte;
        bool rechts;
    };
    // The moyenne columns are right-aligned and 1160 wide, while the text columns are left-aligned
    // with their own widths.
    for (const Kop &k : {Kop{0, "Nr", 700, false}, Kop{1, "Naam", 1500, false}, Kop{2, "VL", 400, false},
                         Kop{8, "E-mail", 2000, false}, Kop{12, "(An)kad 38/2", 1160, true},
                         Kop{16, "Bandstoten gr", 1160, true}, Kop{20, "Ankad 71/2", 1160, true}}) {
        const ledenoverzicht::Kolom c = ledenoverzicht::kolom(k.box);
        EXPECT_EQ(c.kop, QString::fromLatin1(k.kop));
        EXPECT_EQ(c.breedte, k.breedte);
        EXPECT_EQ(c.rechts, k.rechts);
    }
}

} // namespace
