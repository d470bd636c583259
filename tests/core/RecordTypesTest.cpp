/*
 * Tests that each record type maps its fixed-length byte image to fields and back. Random bytes
 * must come back identical through fromBytes and toBytes. Fields set by hand must land at fixed
 * offsets, as little-endian integers or space-padded Windows-1252 texts, with zero spare areas in
 * a new record. It also checks the file names built from a competition name and a three-digit
 * number, and the number parsed back from a settings file name.
 */
#include "records/Competitie.h"
#include "records/Lid.h"
#include "records/SmallRecords.h"
#include "records/Speler.h"
#include "records/Uitslag.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace sw;

namespace {

// A seeded generator gives the same n bytes on every run, so a failure repeats exactly.
QByteArray noise(int n, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<char>(gen.bounded(256));
    return b;
}

} // namespace

// Any bytes read from a file, spare areas and odd code-page bytes included, are written back unchanged.
TEST(RecordTypes, EveryTypeWritesBackWhatItRead)
{
    struct Case {
        const char *name;
        int length;
        std::function<QByteArray(const QByteArray &)> roundTrip;
    };
    const Case cases[] = {
        {"Lid", Lid::Length, [](const QByteArray &b) { return Lid::fromBytes(b).toBytes(); }},
        {"Speler", Speler::Length, [](const QByteArray &b) { return Speler::fromBytes(b).toBytes(); }},
        {"Uitslag", Uitslag::Length, [](const QByteArray &b) { return Uitslag::fromBytes(b).toBytes(); }},
        {"Competitie", Competitie::Length, [](const QByteArray &b) { return Competitie::fromBytes(b).toBytes(); }},
        {"ClubNaamRecord", ClubNaamRecord::Length,
         [](const QByteArray &b) { return ClubNaamRecord::fromBytes(b).toBytes(); }},
        {"EtiketMarges", EtiketMarges::Length, [](const QByteArray &b) { return EtiketMarges::fromBytes(b).toBytes(); }},
        {"HelpOnderwerp", HelpOnderwerp::Length,
         [](const QByteArray &b) { return HelpOnderwerp::fromBytes(b).toBytes(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Three different byte images per type.
        for (quint32 seed = 1; seed <= 3; ++seed) {
            const QByteArray bytes = noise(c.length, seed);
            EXPECT_EQ(c.roundTrip(bytes), bytes);
        }
    }
}

TEST(RecordTypes, LidFieldOffsets)
{
    Lid l;
    // 0x01020304 is stored little-endian as 04 03 02 01.
    l.Nummer = 0x01020304;
    l.Voorletters = QStringLiteral("A.B.");
    l.Achternaam = QStringLiteral("Jansen");
    l.Email = QStringLiteral("x@y");
    // Moyenne entries are 8-byte integers from offset 156, so index 3 lands at 156 + 16 = 172;
    // 25000 = 0x61A8 gives a8 61.
    l.Moyenne(3) = 25000; // 2.5 in "Driebanden klein"
    // Caramboles entries are 2-byte integers from offset 252, so index 12 lands at 252 + 22;
    // 0x0107 gives 07 01.
    l.Caramboles(12) = 0x0107;
    l.KadristDiscipline = 11;
    const QByteArray b = l.toBytes();
    ASSERT_EQ(b.size(), 314);
    EXPECT_EQ(b.mid(0, 4).toHex(), QByteArray("04030201"));
    EXPECT_EQ(b.mid(4, 6), QByteArray("A.B.  "));
    EXPECT_EQ(b.mid(10, 20), QByteArray("Jansen").leftJustified(20, ' '));
    EXPECT_EQ(b.mid(116, 40), QByteArray("x@y").leftJustified(40, ' '));
    EXPECT_EQ(b.mid(172, 8).toHex(), QByteArray("a861000000000000"));
    EXPECT_EQ(b.mid(252 + 22, 2).toHex(), QByteArray("0701"));
    EXPECT_EQ(b.mid(276, 2).toHex(), QByteArray("0b00"));
    // Bytes 278 to 313 are 36 spare bytes, all zero in a new record.
    EXPECT_EQ(b.mid(278), QByteArray(36, '\0'));
}

TEST(RecordTypes, NewSettingsRecordBytes)
{
    Competitie c;
    // The marker at offset 12 is stored as 8d 00 02 00.
    c.Kenmerk = Competitie::KenmerkWaarde;
    c.StandaardRonde = 1;
    // Trailing spaces in the name vanish in the padded field and in the file name:
    // "Voorjaar_SW007.swc".
    c.Naam = QStringLiteral("Voorjaar   ");
    c.PlusNietGehaaldPer10 = 9;
    const QByteArray b = c.toBytes();
    ASSERT_EQ(b.size(), 154);
    EXPECT_EQ(b.mid(0, 12), QByteArray(12, '\0'));
    EXPECT_EQ(b.mid(12, 4).toHex(' '), QByteArray("8d 00 02 00"));
    EXPECT_EQ(b.mid(16, 2).toHex(' '), QByteArray("01 00"));
    EXPECT_EQ(b.mid(18, 40), QByteArray("Voorjaar").leftJustified(40, ' '));
    EXPECT_EQ(b.mid(152, 2).toHex(), QByteArray("0900"));
    EXPECT_EQ(settingsFileName(c.Naam, 7), QStringLiteral("Voorjaar_SW007.swc"));
    EXPECT_EQ(playersFileName(42), QStringLiteral("DataSpelers_SW042.sws"));
    EXPECT_EQ(resultsFileName(123), QStringLiteral("DataUitslag_SW123.swu"));
    EXPECT_EQ(numberFromSettingsFileName(QStringLiteral("Voorjaar_SW007.swc")), 7);
    // Letters where the number belongs give -1.
    EXPECT_EQ(numberFromSettingsFileName(QStringLiteral("Voorjaar_SWabc.swc")), -1);
}

TEST(RecordTypes, SpelerAndUitslagOffsets)
{
    Speler s;
    s.Nummer = 12;
    s.Voorletters = QStringLiteral("ABCDEF");
    // Moyenne starts at offset 34 here, so index 4 lands at 34 + 24 with low byte 1.
    s.Moyenne(4) = 1;
    s.Caramboles(1) = 30;
    // -1 in the 2-byte Kadrist field at offset 74 reads ffff.
    s.Kadrist = -1;
    const QByteArray sb = s.toBytes();
    ASSERT_EQ(sb.size(), 112);
    EXPECT_EQ(sb.mid(4, 10), QByteArray("ABCDEF    "));
    EXPECT_EQ(sb.at(34 + 24), 1);
    EXPECT_EQ(sb.mid(66, 2).toHex(), QByteArray("1e00"));
    EXPECT_EQ(sb.mid(74, 2).toHex(), QByteArray("ffff"));
    EXPECT_EQ(sb.mid(76), QByteArray(36, '\0'));

    Uitslag u;
    // Day 40010 (2009-07-16) is stored as a double at offset 0.
    u.Datum = 40010.0;
    u.Ronde = 2;
    u.Beurten = 25;
    u.Speler1.Nummer = 12;
    u.Speler2.Nummer = 34;
    // The second player's block starts at 48. Its Moy 80400 = 0x13A10 lands at 66 as 10 3a 01, and
    // Resultaat at 78.
    u.Speler2.Moy = 80400;
    u.Speler2.Resultaat = 2;
    const QByteArray ub = u.toBytes();
    ASSERT_EQ(ub.size(), 116);
    EXPECT_EQ(ub.mid(0, 8).toHex(' '), QByteArray("00 00 00 00 40 89 e3 40"));
    EXPECT_EQ(ub.mid(8, 2).toHex(), QByteArray("0200"));
    EXPECT_EQ(ub.mid(14, 2).toHex(), QByteArray("1900"));
    EXPECT_EQ(ub.mid(16, 4).toHex(), QByteArray("0c000000"));
    EXPECT_EQ(ub.mid(48, 4).toHex(), QByteArray("22000000"));
    EXPECT_EQ(ub.mid(66, 8).toHex(), QByteArray("103a010000000000"));
    EXPECT_EQ(ub.mid(78, 2).toHex(), QByteArray("0200"));
    EXPECT_EQ(ub.mid(80), QByteArray(36, '\0'));
}

TEST(RecordTypes, SmallRecordOffsets)
{
    HelpOnderwerp h;
    h.Nummer = 3;
    h.Titel = QStringLiteral("Titel");
    h.Trefwoord(5) = QStringLiteral("laatste");
    const QByteArray hb = h.toBytes();
    // 2 bytes of number, a 30-byte title at 2, a 2000-byte text at 32 and five 25-byte keywords
    // from 2032 make 2157, so keyword 5 starts at 2132.
    ASSERT_EQ(hb.size(), 2157);
    EXPECT_EQ(hb.mid(2, 5), QByteArray("Titel"));
    EXPECT_EQ(hb.mid(2032 + 100, 25), QByteArray("laatste").leftJustified(25, ' '));

    EtiketMarges m;
    // TopMarge(1) lands at offset 0 and Verticaal(5) at 38, each as a 2-byte integer.
    m.TopMarge(1) = 10;
    m.Verticaal(5) = 3;
    const QByteArray mb = m.toBytes();
    EXPECT_EQ(mb.mid(0, 2).toHex(), QByteArray("0a00"));
    EXPECT_EQ(mb.mid(38, 2).toHex(), QByteArray("0300"));
}
