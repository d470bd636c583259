/*
 * Checks which members may be linked to a competition and what player record linking builds, which
 * pairs of discipline and kader code make a kadrist, and how a player's overview row and games
 * count come out. The link test builds a Competitie and a Lid for each case and asks magKoppelen
 * whether the member is offered. Only for offered members does it build the record with
 * nieuweSpeler and inspect its fields and bytes. The overview tests work on Speler and Uitslag
 * lists held in memory, with no files.
 */
#include "players/Koppelen.h"
#include "players/SpelersOverzicht.h"

#include <gtest/gtest.h>

#include <set>

using namespace sw;

namespace {

// One link scenario: the competition's discipline and caramboles method, the member's kader code,
// his moyenne and caramboles in that discipline, and the expected outcome. kadrist and moyenneFrom
// are checked only where listed is true.
struct LinkCase {
    const char *name;
    qint16 discipline;
    qint16 methode;
    qint16 kd;
    Fixed moyenneD; // in the competition's discipline
    qint16 carD;    // caramboles in the competition's discipline
    bool listed;
    qint16 kadrist;  // -1 / 0 in the record when linked
    int moyenneFrom; // discipline whose moyenne the record carries
};

// Each case moves one input across the rule's border.
const LinkCase kLinkCases[] = {
    {"ordinary with moyenne", 1, 1, 0, 15000, 0, true, 0, 1},
    {"ordinary without moyenne", 1, 1, 0, 0, 30, false, 0, 1},
    {"small kader kadrist in Libre klein, no moyenne", 1, 1, 5, 0, 0, true, -1, 5},
    {"small kader kadrist in Libre groot is ordinary", 7, 1, 5, 0, 0, false, 0, 7},
    {"small kader kadrist in Driebanden klein is ordinary", 3, 1, 5, 8000, 0, true, 0, 3},
    {"large kader kadrist in Libre groot", 7, 1, 11, 0, 0, true, -1, 11},
    {"large kader kadrist in Libre klein is ordinary", 1, 1, 10, 0, 0, false, 0, 1},
    {"large kader kadrist in Libre klein with moyenne", 1, 1, 10, 20000, 0, true, 0, 1},
    {"damaged code 13 in Libre groot is ordinary", 7, 1, 13, 0, 0, false, 0, 7},
    {"damaged code 13 in Libre groot with moyenne", 7, 1, 13, 20000, 0, true, 0, 7},
    {"damaged code 32767 in Libre groot with moyenne", 7, 1, 32767, 20000, 0, true, 0, 7},
    {"code 7 in Libre klein is ordinary", 1, 1, 7, 0, 0, false, 0, 1},
    {"negative code in Libre klein is ordinary", 1, 3, -5, 15000, 40, true, 0, 1},
    {"free caramboles without caramboles", 1, 3, 0, 15000, 0, false, 0, 1},
    {"free caramboles with caramboles", 1, 3, 0, 15000, 40, true, 0, 1},
    {"free caramboles, kadrist needs none", 1, 3, 6, 15000, 0, true, -1, 6},
    {"fixed number with moyenne", 1, 4, 0, 15000, 0, true, 0, 1},
    {"table with moyenne", 1, 2, 0, 15000, 0, true, 0, 1},
};

} // namespace

TEST(Koppelen, WhoIsOfferedAndWhatTheRecordCarries)
{
    for (const LinkCase &c : kLinkCases) {
        SCOPED_TRACE(c.name);
        Competitie comp;
        comp.Discipline = c.discipline;
        comp.CarambolesMethode = c.methode;
        Lid lid;
        lid.Nummer = 123456;
        lid.Voorletters = QStringLiteral("ABCDEF");
        lid.Achternaam = QStringLiteral("Vandenbroeckhuijzen1"); // 20 characters
        lid.KadristDiscipline = c.kd;
        // Each discipline gets its own moyenne, 10000 x d + 7, so the record's moyenne shows which
        // discipline it came from. A kader code of 5 in discipline 1 expects 50007, the value of
        // discipline 5.
        for (int d = 1; d <= 12; ++d)
            lid.Moyenne(d) = 10000 * d + 7; // a different moyenne in every discipline
        // The competition's own discipline is then overwritten with the case's values, which
        // decide the ordinary member's offer.
        lid.Moyenne(c.discipline) = c.moyenneD;
        lid.Caramboles(c.discipline) = c.carD;
        EXPECT_EQ(magKoppelen(lid, comp), c.listed);
        if (!c.listed)
            continue;
        // The 37 passed in is expected as caramboles in all four rounds, whatever the case's carD.
        const Speler s = nieuweSpeler(lid, comp, 37);
        EXPECT_EQ(s.Kadrist, c.kadrist);
        const QByteArray b = s.toBytes();
        // Initials are padded with spaces to 10 bytes at offset 4, the 20-character surname fills
        // offset 14 to 33 exactly, and the 36 bytes from offset 76 stay zero.
        EXPECT_EQ(b.mid(4, 10), QByteArray("ABCDEF    "));
        EXPECT_EQ(b.mid(14, 20), QByteArray("Vandenbroeckhuijzen1"));
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(s.Moyenne(r), lid.Moyenne(c.moyenneFrom));
            EXPECT_EQ(s.Caramboles(r), 37);
        }
        EXPECT_EQ(b.mid(76), QByteArray(36, '\0'));
    }
}

// Only 4 to 6 under "Libre klein" and 10 to 12 under "Libre groot" make a kadrist; every other
// code, damaged ones included, and every other discipline make an ordinary member.
TEST(Koppelen, KadristOnlyWithAKaderCodeOfTheTableSize)
{
    // The codes cover both qint16 extremes and the neighbours of each kadrist range, so every
    // border is crossed.
    const qint16 codes[] = {-32768, -1, 0, 1, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 99, 32767};
    struct {
        qint16 discipline;
        std::set<qint16> kadrist;
    } const cases[] = {{1, {4, 5, 6}}, {7, {10, 11, 12}}, {2, {}}, {4, {}}, {12, {}}, {0, {}}, {-1, {}}};
    for (const auto &c : cases)
        for (const qint16 code : codes)
            EXPECT_EQ(isKadrist(c.discipline, code), c.kadrist.count(code) == 1)
                << "discipline " << c.discipline << ", code " << code;
}

TEST(SpelersOverzicht, RowTexts)
{
    Speler s;
    s.Nummer = 42;
    s.Achternaam = QStringLiteral("Jansen              ");
    s.Voorletters = QStringLiteral("J.    ");
    s.Moyenne(1) = 12375; // 1.2375: cutting and rounding differ at 2 and at 3 decimals
    s.Moyenne(2) = 19999;
    s.Caramboles(1) = 30;
    s.Caramboles(2) = -5;

    // The moyenne is cut, not rounded, and written with a comma: 12375 gives "1,23" at 2 decimals,
    // and 19999 gives "1,99". The number is padded to six digits and the games count to three, and
    // the names lose their trailing spaces.
    const OverzichtRij r = overzichtRij(s, 1, 7, 2);
    EXPECT_EQ(r.nr, QStringLiteral("000042"));
    EXPECT_EQ(r.naam, QStringLiteral("Jansen"));
    EXPECT_EQ(r.vl, QStringLiteral("J."));
    EXPECT_EQ(r.stCar, QStringLiteral(" 30"));
    EXPECT_EQ(r.stMoy, QStringLiteral("1,23"));
    EXPECT_EQ(r.partijen, QStringLiteral("007"));
    EXPECT_EQ(overzichtRij(s, 1, 12, 3).stMoy, QStringLiteral("1,237"));
    EXPECT_EQ(overzichtRij(s, 1, 12, 0).stMoy, QStringLiteral("1,237")); // any other value: three
    EXPECT_EQ(overzichtRij(s, 2, 12, 2).stMoy, QStringLiteral("1,99"));
    EXPECT_EQ(overzichtRij(s, 2, 12, 2).stCar, QStringLiteral("-5"));
    EXPECT_EQ(overzichtRij(s, 1, 12, 2).partijen, QStringLiteral("012"));
    EXPECT_EQ(overzichtRij(s, 1, 123, 2).partijen, QStringLiteral("123"));
    EXPECT_EQ(overzichtRij(s, 1, 0, 2).partijen, QStringLiteral("000"));
}

TEST(SpelersOverzicht, GamesCountEverySideAndRound)
{
    auto speler = [](qint32 nr) {
        Speler s;
        s.Nummer = nr;
        return s;
    };
    auto uitslag = [](qint32 a, qint32 b, qint16 ronde) {
        Uitslag u;
        u.Ronde = ronde;
        u.Speler1.Nummer = a;
        u.Speler2.Nummer = b;
        return u;
    };
    // Two records share number 2 (after a renumbering): both carry his games.
    const QList<Speler> spelers{speler(1), speler(2), speler(3), speler(2)};
    const QList<Uitslag> uitslagen{uitslag(1, 2, 1), uitslag(3, 1, 2), uitslag(2, 3, 4), uitslag(9, 8, 1)};
    // Player 1 plays games 1 and 2, player 2 games 1 and 3 (each of his two records counts them),
    // and player 3 games 2 and 3. The game between 9 and 8 matches nobody, and rounds 1, 2 and 4
    // all count.
    EXPECT_EQ(telPartijen(spelers, uitslagen), (QList<qint32>{2, 2, 2, 2}));
    EXPECT_EQ(telPartijen(spelers, {}), (QList<qint32>{0, 0, 0, 0}));
}
