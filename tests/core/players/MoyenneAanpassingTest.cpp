#include "players/MoyenneAanpassing.h"

#include "records/AppError.h"
#include "records/RecordFile.h"
#include "shell/FixedMath.h"
#include "shell/ModStootwerk.h"
#include "shell/TeMakenCaramboles.h"
#include "support/FileHelpers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace sw;

namespace {

constexpr Fixed moy(double v)
{
    return Fixed(v * 10000 + (v < 0 ? -0.5 : 0.5));
}

Uitslag game(qint16 ronde, qint16 beurten, qint32 a, qint16 carA, qint32 b, qint16 carB)
{
    Uitslag u;
    u.Ronde = ronde;
    u.Beurten = beurten;
    u.Speler1.Nummer = a;
    u.Speler1.Car = carA;
    u.Speler2.Nummer = b;
    u.Speler2.Car = carB;
    return u;
}

AanpasKeuzes keuzes(qint16 ronde, bool cumulatief, qint16 stijgers = 1, qint16 pS = 0, qint16 dalers = 1,
                    qint16 pD = 0)
{
    return {ronde, cumulatief, stijgers, pS, dalers, pD};
}

// --- End moyenne: exact quotient, cut to the decimals ---

TEST(EindMoyenneTest, ExactQuotientCutToTheDecimals)
{
    struct Case {
        qint16 car, beurten, decimalen;
        Fixed expected;
    } cases[] = {
        {23, 20, 2, moy(1.15)},  // in binary floating point a hair low: 1.14
        {29, 100, 2, moy(0.29)}, // likewise 0.28
        {29, 100, 3, moy(0.290)},
        {201, 100, 2, moy(2.01)}, // likewise 2.00 and 2.009
        {201, 100, 3, moy(2.010)},
        {37, 30, 2, moy(1.23)}, // 1.2333: cut, never rounded
        {38, 30, 2, moy(1.26)}, // 1.2666
        {38, 30, 3, moy(1.266)},
        {30, 0, 2, 0},  // no innings
        {23, 20, 4, 0}, // decimals the competition cannot have
    };
    for (const Case &c : cases) {
        const QList<Uitslag> u{game(1, c.beurten, 7, c.car, 8, 0)};
        EXPECT_EQ(EindMoyenne(u, 7, 1, 1, c.decimalen), c.expected)
            << c.car << "/" << c.beurten << " D" << c.decimalen;
    }
}

TEST(EindMoyenneTest, CountsBothSidesOverTheChosenRounds)
{
    const QList<Uitslag> u{
        game(1, 20, 2, 30, 3, 10), // round 1: 30 in 20
        game(2, 10, 4, 15, 2, 20), // round 2 as second player: 20 in 10
        game(3, 25, 3, 30, 4, 20), // another pair
        game(2, 5, 2, 5, 2, 7),    // against himself: both sides count, 12 in 10
    };
    EXPECT_EQ(EindMoyenne(u, 2, 1, 1, 2), moy(1.50));
    EXPECT_EQ(EindMoyenne(u, 2, 2, 2, 2), moy(1.60)); // (20 + 12) / 20
    // Total caramboles over total innings, not the mean of 1.50 and 1.60.
    EXPECT_EQ(EindMoyenne(u, 2, 1, 2, 2), moy(1.55)); // 62 / 40
    EXPECT_EQ(EindMoyenne(u, 2, 3, 4, 2), 0);
    EXPECT_TRUE(HeeftUitslagInRonde(u, 4, 3));
    EXPECT_TRUE(HeeftUitslagInRonde(u, 3, 1));
    EXPECT_FALSE(HeeftUitslagInRonde(u, 4, 1));
}

// --- New moyenne: the three rules for risers and fallers ---

TEST(NieuwMoyenneTest, RulesForRisersAndFallers)
{
    struct Case {
        const char *what;
        Fixed s, e;
        AanpasKeuzes k;
        qint16 decimalen;
        Fixed expected;
    } cases[] = {
        {"riser, rule 1", moy(1.25), moy(1.75), keuzes(2, true, 1, 0, 2, 0), 2, moy(1.75)},
        {"faller, rule 1", moy(1.50), moy(1.00), keuzes(2, true, 2, 0, 1, 0), 2, moy(1.00)},
        {"riser, rule 2", moy(1.25), moy(1.75), keuzes(2, true, 2, 0, 1, 0), 2, moy(1.50)},
        {"faller, rule 2", moy(1.50), moy(1.00), keuzes(2, true, 1, 0, 2, 0), 2, moy(1.25)},
        {"mean cut, 2 decimals", moy(1.25), moy(1.76), keuzes(2, true, 2, 0, 1, 0), 2, moy(1.50)},
        {"mean cut, 3 decimals", moy(1.25), moy(1.76), keuzes(2, true, 2, 0, 1, 0), 3, moy(1.505)},
        {"riser, rule 3, 2 decimals", moy(1.25), moy(1.75), keuzes(2, true, 3, 75, 1, 0), 2, moy(1.62)},
        {"riser, rule 3, 3 decimals", moy(1.25), moy(1.75), keuzes(2, true, 3, 75, 1, 0), 3, moy(1.625)},
        {"faller, rule 3, 2 decimals", moy(1.50), moy(1.00), keuzes(2, true, 1, 0, 3, 75), 2, moy(1.12)},
        {"faller, rule 3, 3 decimals", moy(1.50), moy(1.00), keuzes(2, true, 1, 0, 3, 75), 3, moy(1.125)},
        // Exact before the cut: 1.00 + 0.29 is 1.29, where floating point gives 1.28.
        {"rule 3 exact", moy(1.00), moy(1.29), keuzes(2, true, 3, 100, 1, 0), 2, moy(1.29)},
        // The part moved is brought to four decimals first, as the fixed-point type converts: an exact
        // half (0.00085) goes to the even neighbour, 0.0008, so 1.0009 is cut to 1.000.
        {"rule 3, part to four decimals", moy(1.0001), moy(1.0018), keuzes(2, true, 3, 50, 1, 0), 3,
         moy(1.000)},
        {"rule 3, 0 percent", moy(1.25), moy(1.75), keuzes(2, true, 3, 0, 1, 0), 2, moy(1.25)},
        // Equal moyennes count as a riser: the risers' unknown rule gives 0, the fallers' would not.
        {"equal is a riser", moy(1.20), moy(1.20), keuzes(2, true, 9, 0, 1, 0), 2, 0},
        {"no games, rule 1", moy(1.20), 0, keuzes(2, true, 1, 0, 1, 0), 2, 0},
        {"no games, rule 2", moy(1.20), 0, keuzes(2, true, 1, 0, 2, 0), 2, moy(0.60)},
        {"no games, rule 3", moy(1.20), 0, keuzes(2, true, 1, 0, 3, 75), 2, moy(0.30)},
        {"start with 4 decimals", moy(1.2345), moy(1.50), keuzes(2, true, 2, 0, 1, 0), 3, moy(1.367)},
        {"rule 2, other decimals", moy(1.25), moy(1.75), keuzes(2, true, 2, 0, 1, 0), 4, 0},
        {"rule 3, other decimals", moy(1.25), moy(1.75), keuzes(2, true, 3, 75, 1, 0), 4, 0},
        {"rule 1, other decimals", moy(1.25), moy(1.75), keuzes(2, true, 1, 0, 1, 0), 4, moy(1.75)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NieuwMoyenne(c.s, c.e, c.k, c.decimalen), c.expected) << c.what;
}

// A stored value no moyenne can have is damaged data: no rule makes a new moyenne of it, and none
// of the sums and differences may overflow on the way (the sanitizer build fails on one).
TEST(NieuwMoyenneTest, ValuesNoMoyenneCanHaveGiveNone)
{
    constexpr Fixed lo = std::numeric_limits<Fixed>::min();
    constexpr Fixed hi = std::numeric_limits<Fixed>::max();
    const Fixed aMillion = toFixed(1000000);
    const struct {
        Fixed s, e;
    } damaged[] = {
        {lo, moy(2.00)}, // rule 3 for a riser took e - s
        {hi, moy(2.00)}, // rule 2 for a faller took s + e
        {hi, lo},
        {lo, hi},
        {moy(-0.01), moy(1.00)},
        {aMillion, moy(1.00)},
        {moy(1.00), lo},
        {moy(1.00), moy(-0.01)},
        {moy(1.00), aMillion},
    };
    for (const auto &d : damaged)
        for (qint16 regel = 1; regel <= 3; ++regel)
            for (qint16 decimalen : {2, 3})
                EXPECT_EQ(NieuwMoyenne(d.s, d.e, keuzes(2, true, regel, 99, regel, 99), decimalen), 0)
                    << d.s << " " << d.e << " rule " << regel << " D" << decimalen;

    // Just below a million is still a moyenne.
    EXPECT_EQ(NieuwMoyenne(aMillion - 1, moy(1.00), keuzes(2, true, 1, 0, 2, 0), 2), moy(500000.49));
    EXPECT_EQ(NieuwMoyenne(moy(1.00), aMillion - 1, keuzes(2, true, 1, 0, 1, 0), 2), aMillion - 1);
}

// --- Who takes part, and the row values ---

Speler player(qint32 nummer, const char *naam, qint16 kadrist = 0)
{
    Speler s;
    s.Nummer = nummer;
    s.Achternaam = QString::fromLatin1(naam);
    s.Voorletters = QStringLiteral("A.");
    s.Kadrist = kadrist;
    for (int r = 1; r <= 4; ++r) {
        s.Moyenne(r) = moy(1.0 + 0.1 * r); // 1.10, 1.20, 1.30, 1.40
        s.Caramboles(r) = qint16(20 + r);
    }
    return s;
}

Lid member(qint32 nummer)
{
    Lid l;
    l.Nummer = nummer;
    l.Achternaam = QStringLiteral("Lid");
    l.Adres = QStringLiteral("Keustraat 1");
    for (int d = 1; d <= 12; ++d) {
        l.Moyenne(d) = moy(0.5 * d);
        l.Caramboles(d) = qint16(d);
    }
    return l;
}

Competitie competition()
{
    Competitie c;
    c.Discipline = 1;
    c.Decimalen = 2;
    c.CarambolesMethode = 1;
    c.Factor = 25;
    c.Opteller = 0;
    c.Afronding = 1;
    return c;
}

// Player 2 plays rounds 1 and 2, 3 rounds 1 and 3, 4 rounds 2 and 3, 5 never; 1 is a kadrist with
// games in every round.
const QList<Uitslag> kUitslagen{
    game(1, 20, 2, 30, 3, 10), game(2, 10, 4, 15, 2, 20), game(3, 25, 3, 30, 4, 20),
    game(1, 10, 1, 10, 9, 10), game(2, 10, 1, 10, 9, 10), game(3, 10, 1, 10, 9, 10),
    game(4, 10, 1, 10, 9, 10),
};
const QList<Speler> kSpelers{player(1, "Kader", -1), player(2, "Bos"), player(3, "Claes"), player(4, "Dam"),
                             player(5, "Eck")};

TEST(AanpasRijenTest, WhoTakesPartAndTheEndMoyenneForEachTarget)
{
    struct Case {
        int option;
        qint16 ronde;
        bool cumulatief;
        QList<qint32> nummers;
        QList<Fixed> eind;
    } cases[] = {
        {1, 2, true, {3, 5}, {moy(0.50), 0}},
        {2, 3, false, {2, 5}, {moy(2.00), 0}},
        {3, 3, true, {2, 5}, {moy(1.66), 0}}, // 50 / 30
        {4, 4, false, {2, 3, 4, 5}, {0, moy(1.20), moy(0.80), 0}},
        {5, 4, true, {2, 3, 4, 5}, {moy(1.66), moy(0.88), moy(1.00), 0}},
        {6, 5, false, {2, 3, 4, 5}, {0, 0, 0, 0}},
        {7, 5, true, {2, 3, 4, 5}, {moy(1.66), moy(0.88), moy(1.00), 0}},
    };
    const QList<Lid> leden{member(2), member(3), member(4), member(5)};
    for (const Case &c : cases) {
        const QList<AanpasRij> rijen =
            aanpasRijen(competition(), keuzes(c.ronde, c.cumulatief), kSpelers, kUitslagen, leden);
        QList<qint32> nummers;
        QList<Fixed> eind;
        for (const AanpasRij &r : rijen) {
            nummers << r.nummer;
            eind << r.eind;
            EXPECT_EQ(r.start, kSpelers[r.nummer - 1].Moyenne(c.ronde - 1)) << c.option;
            EXPECT_EQ(r.vorigCar, 20 + c.ronde - 1) << c.option;
            EXPECT_EQ(r.nieuw, r.eind) << c.option; // rule 1 for both
            EXPECT_EQ(r.aangevinkt(), r.nieuw > 0) << c.option;
        }
        EXPECT_EQ(nummers, c.nummers) << "option " << c.option;
        EXPECT_EQ(eind, c.eind) << "option " << c.option;
    }
}

TEST(AanpasRijenTest, RowValuesOfACumulativeVariant)
{
    const QList<Lid> leden{member(3), member(2)};
    const QList<AanpasRij> rijen =
        aanpasRijen(competition(), keuzes(4, true, 3, 75, 2, 0), kSpelers, kUitslagen, leden);
    ASSERT_EQ(rijen.size(), 4);
    const AanpasRij &bos = rijen[0];
    EXPECT_EQ(bos.achternaam, QStringLiteral("Bos"));
    EXPECT_EQ(bos.voorletters, QStringLiteral("A."));
    EXPECT_EQ(bos.start, moy(1.30));
    EXPECT_EQ(bos.eindPerRonde, (QList<Fixed>{moy(1.50), moy(2.00), 0}));
    EXPECT_EQ(bos.eind, moy(1.66));
    EXPECT_EQ(bos.nieuw, moy(1.57)); // riser: 1.30 + 0.75 x 0.36 = 1.57
    EXPECT_EQ(bos.vorigCar, 23);
    EXPECT_EQ(bos.nieuwCar, 39); // 1.57 x 25 = 39.25
    const AanpasRij &claes = rijen[1];
    EXPECT_EQ(claes.eindPerRonde, (QList<Fixed>{moy(0.50), 0, moy(1.20)}));
    EXPECT_EQ(claes.nieuw, moy(1.09)); // faller, mean of 1.30 and 0.88
    EXPECT_EQ(claes.nieuwCar, 27);     // 27.25
    // Player 4 is no member: no caramboles to make.
    EXPECT_EQ(rijen[2].nummer, 4);
    EXPECT_EQ(rijen[2].nieuwCar, 0);
    // Non-cumulative and round-2 variants list no single rounds.
    EXPECT_TRUE(
        aanpasRijen(competition(), keuzes(4, false), kSpelers, kUitslagen, leden)[0].eindPerRonde.isEmpty());
    EXPECT_TRUE(
        aanpasRijen(competition(), keuzes(2, true), kSpelers, kUitslagen, leden)[0].eindPerRonde.isEmpty());
}

// A club's worth of games with what a real file holds besides the plain case: games against
// oneself, numbers that are no player, rounds outside 1 to 4, innings of 0, a player twice in the
// players file, two kadrists, and a member number twice with other caramboles. Player p has no game
// in round r when p + r is a multiple of 5, so every target round leaves some players out.
struct Gegenereerd {
    QList<Speler> spelers;
    QList<Uitslag> uitslagen;
    QList<Lid> leden;
};

Gegenereerd gegenereerd()
{
    Gegenereerd g;
    std::mt19937 rng(24);
    const auto tussen = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (qint32 n = 1; n <= 30; ++n) {
        Speler s = player(n, "Speler", n == 5 || n == 11 ? -1 : 0);
        for (int r = 1; r <= 4; ++r)
            s.Moyenne(r) = tussen(3000, 30000);
        g.spelers << s;
    }
    g.spelers << player(7, "Tweede");
    const qint16 rondes[] = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 0, 5, -1};
    while (g.uitslagen.size() < 1500) {
        const qint16 ronde = rondes[tussen(0, 14)];
        const qint32 a = tussen(1, 32);
        const qint32 b = tussen(0, 30) == 0 ? a : tussen(1, 32);
        if ((a + ronde) % 5 == 0 || (b + ronde) % 5 == 0)
            continue;
        g.uitslagen << game(ronde, qint16(tussen(0, 40)), a, qint16(tussen(0, 60)), b, qint16(tussen(0, 60)));
    }
    for (qint32 n = 1; n <= 28; ++n)
        g.leden << member(n);
    Lid tweede = member(4);
    tweede.Caramboles(1) = 99;
    g.leden << tweede;
    return g;
}

// Every row as the adjustment window would show it, player by player from the routines that read
// the whole results file for each value.
QList<AanpasRij> rijenPerSpeler(const Competitie &c, const AanpasKeuzes &k, const Gegenereerd &g)
{
    QList<AanpasRij> rijen;
    for (const Speler &s : g.spelers) {
        if (s.Kadrist != 0 || (k.ronde < 5 && HeeftUitslagInRonde(g.uitslagen, s.Nummer, k.ronde)))
            continue;
        const qint16 vorige = k.vorigeRonde();
        AanpasRij r;
        r.nummer = s.Nummer;
        r.achternaam = rtrim(s.Achternaam);
        r.voorletters = rtrim(s.Voorletters);
        r.start = s.Moyenne(vorige);
        r.vorigCar = s.Caramboles(vorige);
        if (k.cumulatief && vorige > 1)
            for (qint16 j = 1; j <= vorige; ++j)
                r.eindPerRonde << EindMoyenne(g.uitslagen, s.Nummer, j, j, c.Decimalen);
        r.eind = EindMoyenne(g.uitslagen, s.Nummer, k.eersteRonde(), vorige, c.Decimalen);
        r.nieuw = NieuwMoyenne(r.start, r.eind, k, c.Decimalen);
        const auto lid = std::find_if(g.leden.cbegin(), g.leden.cend(),
                                      [&](const Lid &l) { return l.Nummer == s.Nummer; });
        r.nieuwCar = TeMakenCaramboles(c, lid == g.leden.cend() ? nullptr : &*lid, k.ronde == 5 ? 4 : k.ronde,
                                       0, r.nieuw);
        rijen << r;
    }
    return rijen;
}

std::vector<std::string> getoond(const QList<AanpasRij> &rijen)
{
    std::vector<std::string> out;
    for (const AanpasRij &r : rijen) {
        QStringList eind;
        for (const Fixed e : r.eindPerRonde)
            eind << QString::number(e);
        out.push_back(QStringLiteral("%1 %2 %3 start %4 per ronde [%5] eind %6 nieuw %7 car %8 -> %9")
                          .arg(r.nummer)
                          .arg(r.achternaam, r.voorletters)
                          .arg(r.start)
                          .arg(eind.join(QLatin1Char(' ')))
                          .arg(r.eind)
                          .arg(r.nieuw)
                          .arg(r.vorigCar)
                          .arg(r.nieuwCar)
                          .toStdString());
    }
    return out;
}

TEST(AanpasRijenTest, OnePassGivesTheRowsOfTheScanPerPlayer)
{
    const Gegenereerd g = gegenereerd();
    int vergeleken = 0;
    for (const qint16 methode : {1, 3}) {
        for (const qint16 decimalen : {2, 3}) {
            Competitie c = competition();
            c.CarambolesMethode = methode;
            c.Decimalen = decimalen;
            for (const auto &[ronde, cumulatief] : {std::pair<qint16, bool>{2, true},
                                                    {3, false},
                                                    {3, true},
                                                    {4, false},
                                                    {4, true},
                                                    {5, false},
                                                    {5, true}}) {
                const AanpasKeuzes k = keuzes(ronde, cumulatief, 3, 75, 2, 0);
                const QList<AanpasRij> verwacht = rijenPerSpeler(c, k, g);
                EXPECT_EQ(getoond(aanpasRijen(c, k, g.spelers, g.uitslagen, g.leden)), getoond(verwacht))
                    << "method " << methode << ", decimals " << decimalen << ", round " << ronde
                    << (cumulatief ? " cumulative" : "");
                vergeleken += int(verwacht.size());
            }
        }
    }
    EXPECT_GT(vergeleken, 300); // not an empty comparison: the end moyennes take in every player
}

// Competition 1 with its players and results files, and the members file, in the folder.
void competitionOneIn(const QTemporaryDir &dir)
{
    resetSharedState();
    sProgrammaMap = sCompetitieMap = dir.path() + QLatin1Char('/');
    sSpelersBestand = playersFileName(1);
    sUitslagenBestand = resultsFileName(1);
    rCompetitie = competition();
}

TEST(AanpasRijenTest, FromTheFilesAsFromTheRecordsInHand)
{
    const Gegenereerd g = gegenereerd();
    QTemporaryDir dir;
    competitionOneIn(dir);
    rCompetitie.CarambolesMethode = 3;
    const auto schrijf = [](const QString &pad, int lengte, const auto &records) {
        const RecordFile f(pad, lengte);
        for (const auto &r : records)
            f.append(r.toBytes());
    };
    schrijf(spelersPad(), Speler::Length, g.spelers);
    schrijf(uitslagenPad(), Uitslag::Length, g.uitslagen);
    schrijf(programmaPad(kLedenBestand), Lid::Length, g.leden);
    for (const qint16 ronde : {3, 5}) {
        const AanpasKeuzes k = keuzes(ronde, true, 3, 75, 2, 0);
        EXPECT_EQ(getoond(aanpasRijen(k)), getoond(rijenPerSpeler(rCompetitie, k, g))) << ronde;
    }
    resetSharedState();
}

// --- Acceptance ---

class AanvaardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        files = {dir.filePath(QStringLiteral("spelers.sws")), dir.filePath(QStringLiteral("uitslag.swu")),
                 dir.filePath(QStringLiteral("LedenSW.dat"))};
        write(files.spelers, Speler::Length, [](auto add) {
            for (const Speler &s : kSpelers)
                add(s.toBytes());
        });
        write(files.uitslagen, Uitslag::Length, [](auto add) {
            for (const Uitslag &u : kUitslagen)
                add(u.toBytes());
        });
        write(files.leden, Lid::Length, [](auto add) {
            for (qint32 n : {2, 3, 5})
                add(member(n).toBytes());
        });
    }

    template <class F> static void write(const QString &path, int length, F fill)
    {
        const RecordFile f(path, length);
        f.touch();
        fill([&](const QByteArray &b) { f.append(b); });
    }
    Speler spelerAt(int n) const
    {
        return Speler::fromBytes(*RecordFile(files.spelers, Speler::Length).read(n));
    }
    Lid lidAt(int n) const { return Lid::fromBytes(*RecordFile(files.leden, Lid::Length).read(n)); }

    QTemporaryDir dir;
    AanpasBestanden files;
};

TEST_F(AanvaardTest, PlayersOnlyWriteRoundTAndLaterRounds)
{
    const QByteArray ledenVoor = swtest::fileBytes(files.leden);
    // Round 3 from round 2: Bos made 2.00; Eck has no games (new moyenne 0); 99 is no player.
    const AanpasUitkomst u =
        aanvaardAanpassing(competition(), keuzes(3, false), AanpasDoel::Spelers, {99, 5, 2}, files);
    EXPECT_EQ(u.geschreven, 1);
    EXPECT_TRUE(u.overgeslagen.isEmpty());
    const Speler bos = spelerAt(2);
    const Speler was = kSpelers[1];
    EXPECT_EQ(bos.toBytes().mid(0, 34), was.toBytes().mid(0, 34));
    EXPECT_EQ(bos.Moyenne(1), was.Moyenne(1));
    EXPECT_EQ(bos.Moyenne(2), was.Moyenne(2));
    EXPECT_EQ(bos.Caramboles(2), was.Caramboles(2));
    for (int r : {3, 4}) {
        EXPECT_EQ(bos.Moyenne(r), moy(2.00));
        EXPECT_EQ(bos.Caramboles(r), 50);
    }
    EXPECT_EQ(spelerAt(5).toBytes(), kSpelers[4].toBytes());
    EXPECT_EQ(swtest::fileBytes(files.leden), ledenVoor);
}

TEST_F(AanvaardTest, PlayersAndMembersFromRoundTwo)
{
    aanvaardAanpassing(competition(), keuzes(2, true), AanpasDoel::SpelersEnLeden, {3}, files);
    const Speler claes = spelerAt(3);
    EXPECT_EQ(claes.Moyenne(1), moy(1.10));
    EXPECT_EQ(claes.Caramboles(1), 21);
    for (int r : {2, 3, 4}) {
        EXPECT_EQ(claes.Moyenne(r), moy(0.50));
        EXPECT_EQ(claes.Caramboles(r), 13); // 12.5, halves up
    }
    Lid expected = member(3);
    expected.Moyenne(1) = moy(0.50); // the competition's discipline only; caramboles unchanged
    EXPECT_EQ(lidAt(2).toBytes(), expected.toBytes());
    EXPECT_EQ(lidAt(1).toBytes(), member(2).toBytes());
}

TEST_F(AanvaardTest, EndMoyennesGoToTheMembersOnly)
{
    const QByteArray spelersVoor = swtest::fileBytes(files.spelers);
    // Bos 1.66 and Claes 0.88; Dam is no member; all three would have a target of 0 or fine.
    const AanpasUitkomst u =
        aanvaardAanpassing(competition(), keuzes(5, true), AanpasDoel::SpelersEnLeden, {2, 3, 4}, files);
    EXPECT_TRUE(u.overgeslagen.isEmpty());
    EXPECT_EQ(swtest::fileBytes(files.spelers), spelersVoor);
    EXPECT_EQ(lidAt(1).Moyenne(1), moy(1.66));
    EXPECT_EQ(lidAt(2).Moyenne(1), moy(0.88));
    EXPECT_EQ(lidAt(3).toBytes(), member(5).toBytes());
}

TEST_F(AanvaardTest, OnlyTheFirstRecordOfANumberChanges)
{
    RecordFile(files.spelers, Speler::Length).append(player(2, "Bos II").toBytes());
    RecordFile(files.leden, Lid::Length).append(member(2).toBytes());
    aanvaardAanpassing(competition(), keuzes(3, false), AanpasDoel::SpelersEnLeden, {2}, files);
    EXPECT_EQ(spelerAt(2).Moyenne(3), moy(2.00));
    EXPECT_EQ(spelerAt(6).toBytes(), player(2, "Bos II").toBytes());
    EXPECT_EQ(lidAt(1).Moyenne(1), moy(2.00));
    EXPECT_EQ(lidAt(4).toBytes(), member(2).toBytes());
}

TEST_F(AanvaardTest, TargetsOutsideOneTo32767AreNeverStored)
{
    struct Case {
        const char *what;
        qint16 factor, ronde;
        qint32 nummer;
        int geschreven;
    } cases[] = {
        {"no member: target 0", 25, 4, 4, 1}, // Dam, 0.80 in round 3; Claes 1.20 x 25 is written
        {"too many", 32000, 3, 2, 0},         // Bos, 2.00 x 32000; Claes has no game in round 2
    };
    for (const Case &c : cases) {
        const QByteArray spelerVoor = *RecordFile(files.spelers, Speler::Length).read(c.nummer);
        Competitie comp = competition();
        comp.Factor = c.factor;
        const AanpasUitkomst u = aanvaardAanpassing(comp, keuzes(c.ronde, false), AanpasDoel::SpelersEnLeden,
                                                    {c.nummer, 3}, files);
        ASSERT_EQ(u.overgeslagen.size(), 1) << c.what;
        EXPECT_EQ(u.overgeslagen[0].nummer, c.nummer) << c.what;
        EXPECT_EQ(u.geschreven, c.geschreven) << c.what;
        EXPECT_EQ(spelerAt(c.nummer).toBytes(), spelerVoor) << c.what; // records are in number order
    }
    // Bos is a member: his member record is left alone with his player record.
    EXPECT_EQ(lidAt(1).toBytes(), member(2).toBytes());
}

TEST_F(AanvaardTest, ADamagedStartMoyenneIsNeitherShownAsNewNorWritten)
{
    // A players file with an extreme moyenne in round 2, as fuzzing wrote it.
    Speler bos = kSpelers[1];
    bos.Moyenne(2) = std::numeric_limits<Fixed>::min();
    RecordFile(files.spelers, Speler::Length).write(2, bos.toBytes());
    const QByteArray spelersVoor = swtest::fileBytes(files.spelers);
    const QByteArray ledenVoor = swtest::fileBytes(files.leden);
    const AanpasKeuzes k = keuzes(3, false, 3, 50, 2, 0);
    const QList<AanpasRij> rijen = aanpasRijen(competition(), k, {bos}, kUitslagen, {member(2)});
    ASSERT_EQ(rijen.size(), 1);
    EXPECT_EQ(rijen[0].nieuw, 0);
    EXPECT_FALSE(rijen[0].aangevinkt());

    const AanpasUitkomst u = aanvaardAanpassing(competition(), k, AanpasDoel::SpelersEnLeden, {2}, files);
    EXPECT_EQ(u.geschreven, 0);
    EXPECT_EQ(swtest::fileBytes(files.spelers), spelersVoor);
    EXPECT_EQ(swtest::fileBytes(files.leden), ledenVoor);
}

TEST_F(AanvaardTest, AFailedWriteIsRaised)
{
    // Writes past the first player record fail, as on a failing disk.
    swtest::FileSizeLimit limit(Speler::Length);
    EXPECT_THROW(aanvaardAanpassing(competition(), keuzes(3, false), AanpasDoel::Spelers, {2}, files),
                 AppError);
}

} // namespace

namespace {

// The round-1 change writes the player at his place and the moyenne of his member; a player who is
// no longer at the place he was picked from (removed or moved by another copy) is never written
// over.
TEST(Ronde1MoyenneTest, WritesThePickedPlayerAndHisMemberOrNothing)
{
    QTemporaryDir dir;
    competitionOneIn(dir);
    const RecordFile spelers(spelersPad(), Speler::Length);
    const RecordFile leden(programmaPad(kLedenBestand), Lid::Length);
    for (qint32 n : {2, 3}) {
        Speler s;
        s.Nummer = n;
        spelers.append(s.toBytes());
    }
    leden.append(member(3).toBytes());

    EXPECT_TRUE(zetRonde1Moyenne(2, 3, moy(1.25), 36));
    const Speler s = Speler::fromBytes(*spelers.read(2));
    EXPECT_EQ(s.Moyenne(1), moy(1.25));
    EXPECT_EQ(s.Caramboles(1), 36);
    EXPECT_EQ(Lid::fromBytes(*leden.read(1)).Moyenne(rCompetitie.Discipline), moy(1.25));
    EXPECT_FALSE(zetRonde1Moyenne(1, 2, moy(0.5), 18)) << "no member 2";
    // No target given: the one the file holds stays.
    EXPECT_TRUE(zetRonde1Moyenne(2, 3, moy(1.5), std::nullopt));
    EXPECT_EQ(Speler::fromBytes(*spelers.read(2)).Moyenne(1), moy(1.5));
    EXPECT_EQ(Speler::fromBytes(*spelers.read(2)).Caramboles(1), 36);

    const QByteArray voor = swtest::fileBytes(spelersPad());
    EXPECT_THROW(zetRonde1Moyenne(1, 3, moy(2.0), 55), ChoiceGone);
    EXPECT_THROW(zetRonde1Moyenne(3, 3, moy(2.0), 55), ChoiceGone);
    EXPECT_EQ(swtest::fileBytes(spelersPad()), voor);
    resetSharedState();
}

} // namespace
