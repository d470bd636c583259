#include "results/AvondPlanning.h"

#include <gtest/gtest.h>

#include <QSet>
#include <random>
#include <set>
#include <utility>

using namespace sw;

namespace {

using Place = std::array<qint32, 2>;

// Draws handed out in this order; with n players a draw r names slot int(n x r) + 1.
UniformDraw scripted(QList<double> values)
{
    auto rest = std::make_shared<QList<double>>(std::move(values));
    return [rest] {
        if (rest->isEmpty()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0.0;
        }
        return rest->takeFirst();
    };
}

Uitslag game(qint16 ronde, qint32 a, qint32 b)
{
    Uitslag u;
    u.Ronde = ronde;
    u.Speler1.Nummer = a;
    u.Speler2.Nummer = b;
    return u;
}

constexpr qint32 A = 11, B = 22, C = 33, D = 44, E = 55;

// The draws that put four players into slots 1, 2, 3, 4 in list order.
const QList<double> kInListOrder = {0.0, 0.3, 0.6, 0.9};

TEST(AvondPlanningTest, PlansOfScriptedOrders)
{
    struct Case {
        const char *what;
        QList<qint32> aanwezigen;
        qint32 aantalLijst;
        QList<Uitslag> uitslagen;
        qint16 tafels, partijen;
        QList<double> draws;
        QList<QList<Place>> plaatsen; // [table][game]
        int ongespeeld, doel, ingedeeld;
    };
    const Case cases[] = {
        {"two players, one table, one game", {A, B}, 2, {}, 1, 1, {0.7, 0.2}, {{{B, A}}}, 1, 1, 1},
        {"four players, one table, three games: the second game goes to the two without a game",
         {A, B, C, D},
         4,
         {},
         1,
         3,
         kInListOrder,
         {{{A, B}, {C, D}, {A, C}}},
         6,
         3,
         3},
        {"a slot drawn twice is drawn again: slots A, C, D, B",
         {A, B, C, D},
         4,
         {},
         1,
         3,
         {0.0, 0.1, 0.9, 0.3, 0.6},
         {{{A, C}, {D, B}, {A, D}}},
         6,
         3,
         3},
        {"four players, two tables, one game each: four different players",
         {A, B, C, D},
         4,
         {},
         2,
         1,
         kInListOrder,
         {{{A, B}}, {{C, D}}},
         6,
         2,
         2},
        // After A-B and C-D every unmet pair meets a player of its own in both game numbers: each
        // of the eight tries fails and lowers the target.
        {"four players, two tables of two: table 1 only, target lowered per failed try",
         {A, B, C, D},
         4,
         {},
         2,
         2,
         kInListOrder,
         {{{A, B}, {C, D}}, {{0, 0}, {0, 0}}},
         6,
         -4,
         2},
        {"three players, one table, three games: everyone plays two",
         {A, B, C},
         3,
         {},
         1,
         3,
         {0.0, 0.4, 0.7},
         {{{A, B}, {C, A}, {B, C}}},
         3,
         3,
         3},
        // Slots B, A, C, D. A met B and C in round 1 and so has the fewest opponents left and goes
        // first. B's game against the absent E does not count: counted, it would tie B with A, and
        // B's earlier slot would put B-C first.
        {"most played first; an absent player's game and other rounds do not count",
         {A, B, C, D},
         5,
         {game(1, A, B), game(1, C, A), game(1, B, E), game(2, A, D)},
         1,
         2,
         {0.3, 0.0, 0.6, 0.9},
         {{{A, D}, {B, C}}},
         4,
         2,
         2},
        {"more places than unmet pairs: the rest stays empty",
         {A, B, C},
         3,
         {game(1, B, A)},
         1,
         3,
         {0.0, 0.4, 0.7},
         {{{A, C}, {B, C}, {0, 0}}},
         2,
         2,
         2},
        {"every pair has met: nothing to plan",
         {A, B, C},
         3,
         {game(1, A, B), game(1, B, C), game(1, C, A)},
         1,
         2,
         {0.0, 0.4, 0.7},
         {{{0, 0}, {0, 0}}},
         0,
         0,
         0},
    };
    for (const Case &c : cases) {
        PlanningInvoer in;
        in.aanwezigen = c.aanwezigen;
        in.aantalLijst = c.aantalLijst;
        in.uitslagen = c.uitslagen;
        in.ronde = 1;
        in.tafels = c.tafels;
        in.partijen = c.partijen;
        const Planning p = MaakPlanning(in, scripted(c.draws));
        EXPECT_EQ(p.plaatsen, c.plaatsen) << c.what;
        EXPECT_EQ(p.ongespeeld, c.ongespeeld) << c.what;
        EXPECT_EQ(p.doelBijStart, std::min(c.ongespeeld, c.tafels * c.partijen)) << c.what;
        EXPECT_EQ(p.doel, c.doel) << c.what;
        EXPECT_EQ(p.ingedeeld, c.ingedeeld) << c.what;
    }
}

TEST(AvondPlanningTest, SlotsCarryTheirCounters)
{
    // Slots B, A, C, D as above; the list holds five players, E absent.
    PlanningInvoer in;
    in.aanwezigen = {A, B, C, D};
    in.aantalLijst = 5;
    in.uitslagen = {game(1, A, B), game(1, C, A), game(1, B, E)};
    in.tafels = 1;
    in.partijen = 2;
    const Planning p = MaakPlanning(in, scripted({0.3, 0.0, 0.6, 0.9}));
    // Opponents left: 5 - 1, less the present players met before, less the games planned tonight.
    const QList<std::array<qint32, 3>> expected = {
        {B, 1, 4 - 1 - 1}, {A, 1, 4 - 2 - 1}, {C, 1, 4 - 1 - 1}, {D, 1, 4 - 0 - 1}};
    ASSERT_EQ(p.deelnemers.size(), 4);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(p.deelnemers[s].nummer, expected[s][0]) << s;
        EXPECT_EQ(p.deelnemers[s].gepland, expected[s][1]) << s;
        EXPECT_EQ(p.deelnemers[s].tegenstandersOver, expected[s][2]) << s;
    }
}

// A competition of n players with some absent and part of the rounds played, all drawn from seed.
struct RandomCase {
    PlanningInvoer in;
    QSet<qint32> afwezig;
};

RandomCase randomCase(quint64 seed)
{
    std::mt19937_64 rng(seed);
    const auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    RandomCase rc;
    const int lijst = between(2, 40);
    QList<qint32> alle;
    for (int i = 0; i < lijst; ++i)
        alle << 100 + 7 * i;
    for (qint32 nr : alle) {
        if (between(0, 5) == 0 && alle.size() - rc.afwezig.size() > 2)
            rc.afwezig.insert(nr);
        else
            rc.in.aanwezigen << nr;
    }
    rc.in.aantalLijst = lijst;
    rc.in.ronde = qint16(between(1, 4));
    const int kans = between(0, 100); // how much of the rounds has been played, in percent
    for (int r = 1; r <= 4; ++r)
        for (int a = 0; a < lijst; ++a)
            for (int b = a + 1; b < lijst; ++b)
                if (between(1, 100) <= kans)
                    rc.in.uitslagen << (between(0, 1) ? game(qint16(r), alle[a], alle[b])
                                                      : game(qint16(r), alle[b], alle[a]));
    const int n = int(rc.in.aanwezigen.size());
    rc.in.tafels = qint16(between(1, std::min(9, n / 2)));
    rc.in.partijen = qint16(between(1, 10));
    return rc;
}

TEST(AvondPlanningTest, PropertiesOverManySeeds)
{
    for (quint64 seed = 1; seed <= 400; ++seed) {
        const RandomCase rc = randomCase(seed);
        const PlanningInvoer &in = rc.in;
        const Planning p = MaakPlanning(in, uniformDraw(seed * 7919));
        SCOPED_TRACE(testing::Message() << "seed " << seed);

        std::set<std::pair<qint32, qint32>> metInRonde;
        for (const Uitslag &u : in.uitslagen)
            if (u.Ronde == in.ronde) {
                metInRonde.insert({u.Speler1.Nummer, u.Speler2.Nummer});
                metInRonde.insert({u.Speler2.Nummer, u.Speler1.Nummer});
            }

        // The slots are the present players, each once.
        QList<qint32> inSlots;
        for (const Deelnemer &d : p.deelnemers)
            inSlots << d.nummer;
        QList<qint32> sorted = inSlots;
        std::sort(sorted.begin(), sorted.end());
        QList<qint32> present = in.aanwezigen;
        std::sort(present.begin(), present.end());
        ASSERT_EQ(sorted, present);

        ASSERT_EQ(p.plaatsen.size(), in.tafels);
        std::set<std::pair<qint32, qint32>> planned;
        QHash<qint32, int> gamesOf;
        int games = 0;
        for (int l = 0; l < in.partijen; ++l) {
            QSet<qint32> inGame;
            for (int k = 0; k < in.tafels; ++k) {
                ASSERT_EQ(p.plaatsen[k].size(), in.partijen);
                const Place &pl = p.plaatsen[k][l];
                if (pl[0] == 0 && pl[1] == 0)
                    continue;
                ++games;
                ASSERT_NE(pl[0], 0);
                ASSERT_NE(pl[1], 0);
                for (qint32 speler : pl) {
                    EXPECT_TRUE(in.aanwezigen.contains(speler)) << "absent player " << speler;
                    EXPECT_FALSE(inGame.contains(speler)) << "twice in game number " << l + 1;
                    inGame.insert(speler);
                    ++gamesOf[speler];
                }
                EXPECT_FALSE(metInRonde.count({pl[0], pl[1]})) << "met before " << pl[0] << "-" << pl[1];
                EXPECT_TRUE(planned.insert({std::min(pl[0], pl[1]), std::max(pl[0], pl[1])}).second)
                    << "planned twice " << pl[0] << "-" << pl[1];
            }
        }
        EXPECT_EQ(games, p.ingedeeld);
        EXPECT_LE(games, in.tafels * in.partijen);
        EXPECT_LE(games, p.ongespeeld);
        EXPECT_GE(games, p.doel);
        EXPECT_EQ(p.doelBijStart, std::min(p.ongespeeld, in.tafels * in.partijen));
        for (const Deelnemer &d : p.deelnemers)
            EXPECT_EQ(d.gepland, gamesOf.value(d.nummer)) << d.nummer;
        // The first game of a plan always finds a seat: an empty table at game number 1.
        if (p.doelBijStart > 0) {
            EXPECT_GE(games, 1);
        }
    }
}

TEST(AvondPlanningTest, TheSeedDecidesTheOrder)
{
    PlanningInvoer in;
    for (qint32 nr = 1; nr <= 12; ++nr)
        in.aanwezigen << nr;
    in.aantalLijst = 12;
    in.tafels = 3;
    in.partijen = 4;
    const Planning a = MaakPlanning(in, uniformDraw(42));
    EXPECT_EQ(MaakPlanning(in, uniformDraw(42)).plaatsen, a.plaatsen);
    QSet<QString> distinct;
    for (quint64 seed = 1; seed <= 20; ++seed) {
        QString s;
        for (const auto &tafel : MaakPlanning(in, uniformDraw(seed)).plaatsen)
            for (const Place &pl : tafel)
                s += QStringLiteral("%1-%2 ").arg(pl[0]).arg(pl[1]);
        distinct.insert(s);
    }
    EXPECT_GT(distinct.size(), 15);
}

} // namespace
