/*
 * Checks how the standings are added up from the players file and the results file. It covers
 * totals over the rounds a mask chooses, cut and rounded figures, the tie-break chain, matchpoints
 * and the figures listed below the table. The fixture points the shared folder and file names into
 * a temporary folder and rewrites both record files for each case. Rows are then read by player
 * number, and the ranking through byPosition. A last test feeds random records to the in-memory
 * form of BerekenStand and requires standingsRowOf to rebuild each player's row exactly.
 */
#include "records/RecordFile.h"
#include "records/Speler.h"
#include "records/Uitslag.h"
#include "shell/ModStootwerk.h"
#include "standings/BerekenStand.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <vector>

using namespace sw;

namespace {

// Same four-decimal form as the scoring figures: moy(66.64) is 666400.
constexpr Fixed moy(double v) { return Fixed(v * 10000 + 0.5); }

// One side of a stored game, with the points and outcome it was scored with.
struct Side {
    qint32 nummer;
    qint16 car = 0;
    qint16 hs = 0;
    // The standings count punten and resultaat as given here, whatever the point system.
    qint16 punten = 0;
    qint16 resultaat = 0;
    // aangepast 0 leaves the standard target of 30 as the target.
    qint16 standaard = 30;
    qint16 aangepast = 0;
    Fixed moyStandaard = 0;
};

// A stored game in round ronde; with b given only kNobody, just side a is a listed player.
struct Game {
    qint16 ronde;
    qint16 beurten;
    Side a, b;
};

constexpr qint32 kNobody = 999; // an opponent who is not in the players file

class BerekenStandTest : public ::testing::Test
{
protected:
    // Every test starts from reset shared state, competition 1's file names in the temporary
    // folder and W-R-V with 2 points a win.
    void SetUp() override
    {
        resetSharedState();
        sCompetitieMap = dir.path() + QLatin1Char('/');
        sSpelersBestand = playersFileName(1);
        sUitslagenBestand = resultsFileName(1);
        rCompetitie.PuntenSysteem = 1;
        rCompetitie.PuntenWinst = 2;
    }
    void TearDown() override { resetSharedState(); }

    // The file is removed first because a RecordFile appends. The surname Speler<n> and initials
    // S. are how a series holder is named later.
    void writePlayers(std::initializer_list<qint32> numbers)
    {
        QFile::remove(spelersPad());
        const RecordFile f(spelersPad(), Speler::Length);
        for (const qint32 n : numbers) {
            Speler s;
            s.Nummer = n;
            s.Achternaam = QStringLiteral("Speler%1").arg(n);
            s.Voorletters = QStringLiteral("S.");
            f.append(s.toBytes());
        }
    }

    // Rewrites the results file from scratch so a case never sees the games of the one before.
    void writeGames(std::initializer_list<Game> games)
    {
        QFile::remove(uitslagenPad());
        const RecordFile f(uitslagenPad(), Uitslag::Length);
        for (const Game &g : games) {
            Uitslag u;
            u.Ronde = g.ronde;
            u.Beurten = g.beurten;
            const auto fill = [](UitslagSpeler &s, const Side &side) {
                s.Nummer = side.nummer;
                s.Car = side.car;
                s.HS = side.hs;
                s.Punten = side.punten;
                s.Resultaat = side.resultaat;
                s.CarStandaard = side.standaard;
                s.CarAangepast = side.aangepast;
                s.MoyStandaard = side.moyStandaard;
            };
            fill(u.Speler1, g.a);
            fill(u.Speler2, g.b);
            f.append(u.toBytes());
        }
    }

    // Throwing when the number is absent makes a missing player fail the test instead of reading
    // past the rows.
    static const StandingsRow &row(const Standings &s, qint32 nummer)
    {
        for (const StandingsRow &r : s.rows)
            if (r.nummer == nummer)
                return r;
        throw std::runtime_error("no such player");
    }

    // byPosition holds indexes into rows, in ranking order.
    static QList<qint32> order(const Standings &s)
    {
        QList<qint32> out;
        for (const int i : s.byPosition)
            out.append(s.rows[i].nummer);
        return out;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(BerekenStandTest, TotalsOverTheChosenRounds)
{
    writePlayers({1, 2, 3, 4});
    writeGames({
        // round 1: player 1 loses 20 in 11 innings on a target lowered from 50 to 40
        {1, 11, {1, 20, 7, 0, 0, 50, 40, moy(2.0)}, {2, 30, 9, 2, 2, 30, 0, moy(1.0)}},
        // round 2 (not chosen): would raise player 1's series to 13
        {2, 20, {1, 65, 13, 2, 2, 65, 0, moy(2.0)}, {4, 10, 2, 0, 0, 30, 0, moy(1.0)}},
        // round 3: player 1, as second player, wins 15 in 10; his standard moyenne is now 2.500
        {3, 10, {3, 12, 4, 0, 0, 30, 0, moy(1.0)}, {1, 15, 12, 2, 2, 50, 0, moy(2.5)}},
    });
    // Mask 1010 chooses rounds 1 and 3, so round 2 is left out. Player 1 has 20 + 15 = 35
    // caramboles in 11 + 10 = 21 innings, and targets of 40 + 50 = 90. His best moyenne is the won
    // 15 in 10.
    const Standings s = BerekenStand(1010, false, 0);
    ASSERT_EQ(s.rows.size(), 4);
    EXPECT_EQ(iAantalSpelers, 4);

    const StandingsRow &p1 = row(s, 1);
    EXPECT_EQ(p1.partijen, 2);
    EXPECT_EQ(p1.punten, 2);
    EXPECT_EQ(p1.caramboles, 35);
    EXPECT_EQ(p1.beurten, 21);
    EXPECT_EQ(p1.hoogsteSerie, 12);
    EXPECT_EQ(p1.besteMoyenne, moy(1.5)); // the lost 20 in 11 (1.818) never counts
    EXPECT_EQ(p1.teMaken, 90);            // the lowered target, not the standard 50
    EXPECT_EQ(p1.gewonnen, 1);
    EXPECT_EQ(p1.remise, 0);
    EXPECT_EQ(p1.verloren, 1);
    EXPECT_EQ(p1.moyenne, moy(1.666));        // 35 / 21 cut, not 1.667
    EXPECT_EQ(p1.pctCaramboles, 388889);      // 35 / 90, to four decimals
    EXPECT_EQ(p1.pctMoyenne, moy(66.64));     // 1.666 on the last game's 2.500
    EXPECT_EQ(p1.matchpunten, 0);

    const StandingsRow &p3 = row(s, 3);
    EXPECT_EQ(p3.partijen, 1);
    EXPECT_EQ(p3.besteMoyenne, 0); // lost every game
    EXPECT_EQ(p3.verloren, 1);

    const StandingsRow &p4 = row(s, 4); // only a game in round 2
    EXPECT_EQ(p4.partijen, 0);
    EXPECT_EQ(p4.moyenne, 0);
    EXPECT_EQ(p4.positie, 4);
    // Players 1 and 2 are level on 2 points, one win and no draws, so players-file order puts 1
    // above 2.
    EXPECT_EQ(order(s), (QList<qint32>{1, 2, 3, 4}));
    EXPECT_EQ(row(s, 2).positie, 2);
}

TEST_F(BerekenStandTest, BestGameMoyenneIsRoundedToFourDecimals)
{
    writePlayers({1});
    writeGames({
        {1, 17, {1, 21, 5, 2, 2}, {kNobody}},  // 1.23529... held as 1.2353
        {1, 17, {1, 20, 5, 1, 1}, {kNobody}},  // 1.1764: lower, keeps 1.2353
    });
    // 12353 shows rounding at the fourth decimal; a cut would give 12352.
    EXPECT_EQ(row(BerekenStand(1000, false, 0), 1).besteMoyenne, 12353);
}

TEST_F(BerekenStandTest, MasksThatChooseNoRoundAndMissingFiles)
{
    writePlayers({1, 2});
    writeGames({{1, 10, {2, 30, 5, 2, 2}, {1, 10, 5, 0, 0}}});
    // A mask is read as four digits, round 1 in the thousands down to round 4 in the units. A
    // digit other than 0 or 1, a fifth digit or a negative value chooses no round at all.
    for (const int mask : {0, 2, 1200, 1112, 11111, -1000}) {
        const Standings s = BerekenStand(qint16(mask), false, 0);
        EXPECT_EQ(row(s, 2).partijen, 0) << mask;
        EXPECT_EQ(order(s), (QList<qint32>{1, 2})) << mask; // players-file order
    }
    // Mask 1000 takes round 1, which player 2 won, so he moves above player 1.
    EXPECT_EQ(order(BerekenStand(1000, false, 0)), (QList<qint32>{2, 1}));

    struct Mask {
        qint16 mask;
        std::array<bool, 4> rounds;
    };
    // One flag per round, round 1 first: 111 is read as 0111.
    for (const Mask &m : {Mask{1010, {true, false, true, false}}, Mask{1, {false, false, false, true}},
                          Mask{111, {false, true, true, true}}, Mask{1111, {true, true, true, true}},
                          Mask{1011, {true, false, true, true}}, Mask{10, {false, false, true, false}}})
        EXPECT_EQ(roundsOfMask(m.mask), m.rounds) << m.mask;

    // No results file: every player with zeros, and the file is not created.
    QFile::remove(uitslagenPad());
    const Standings s = BerekenStand(1111, false, 0);
    EXPECT_EQ(row(s, 2).partijen, 0);
    EXPECT_FALSE(QFile::exists(uitslagenPad()));

    // No players file: no rows, whatever the results file holds.
    writeGames({{1, 10, {2, 30, 5, 2, 2}, {1, 10, 5, 0, 0}}});
    QFile::remove(spelersPad());
    EXPECT_TRUE(BerekenStand(1111, false, 0).rows.isEmpty());
    EXPECT_EQ(iAantalSpelers, 0);
    EXPECT_FALSE(QFile::exists(spelersPad()));
}

TEST_F(BerekenStandTest, TieBreakChain)
{
    // Two players against an opponent outside the players file. Each case ties them on every key
    // before the one it tests, and makes the later-linked player 2 better on that key, so that only
    // the key itself can put him on top.
    struct Case {
        // volgordeMoyenne and volgordeSerie switch the moyenne and series keys on with -1.
        // volgordePercentage picks 1 for percentage of caramboles and 2 for percentage of moyenne.
        const char *what;
        qint16 volgordeMoyenne, volgordeSerie, volgordePercentage;
        bool matchpunten;
        std::initializer_list<Game> games;
        QList<qint32> expected;
    };
    // In the % car case both make 20 in 10, but 20 of 30 is 66.67 % against 20 of 40 at 50 %. In %
    // moy both make 2.000, which is 200 % of player 2's standard 1.000 against 100 % of player 1's
    // 2.000.
    const Case cases[] = {
        {"points", 0, 0, 0, false,
         {{1, 10, {1, 10, 3, 1, 1}, {kNobody}}, {1, 10, {2, 10, 3, 2, 2}, {kNobody}}}, {2, 1}},
        {"moyenne after equal points", -1, 0, 0, false,
         {{1, 10, {1, 10, 3, 2, 2}, {kNobody}}, {1, 10, {2, 11, 3, 2, 2}, {kNobody}}}, {2, 1}},
        {"moyenne not chosen: won decides", 0, 0, 0, false,
         {{1, 10, {1, 10, 3, 2, 2}, {kNobody}}, {1, 10, {2, 11, 3, 2, 1}, {kNobody}}}, {1, 2}},
        {"series after equal moyenne", -1, -1, 0, false,
         {{1, 10, {1, 10, 3, 2, 2}, {kNobody}}, {1, 10, {2, 10, 4, 2, 2}, {kNobody}}}, {2, 1}},
        {"% car after equal series", -1, -1, 1, false,
         {{1, 10, {1, 20, 3, 2, 2, 40}, {kNobody}}, {1, 10, {2, 20, 3, 2, 2, 30}, {kNobody}}}, {2, 1}},
        {"% car not chosen: file order", -1, -1, 0, false,
         {{1, 10, {1, 20, 3, 2, 2, 40}, {kNobody}}, {1, 10, {2, 20, 3, 2, 2, 30}, {kNobody}}}, {1, 2}},
        {"% moy", 0, 0, 2, false,
         {{1, 10, {1, 20, 3, 2, 2, 30, 0, moy(2)}, {kNobody}},
          {1, 10, {2, 20, 3, 2, 2, 30, 0, moy(1)}, {kNobody}}},
         {2, 1}},
        {"won after equal points", 0, 0, 0, false,
         {{1, 10, {1, 10, 3, 1, 1}, {kNobody}}, {1, 10, {1, 10, 3, 1, 1}, {kNobody}},
          {1, 10, {2, 10, 3, 2, 2}, {kNobody}}, {1, 10, {2, 10, 3, 0, 0}, {kNobody}}},
         {2, 1}},
        {"drawn decides", 0, 0, 0, false,
         {{1, 10, {1, 10, 3, 2, 2}, {kNobody}}, {1, 10, {1, 10, 3, 0, 0}, {kNobody}},
          {1, 10, {2, 10, 3, 2, 2}, {kNobody}}, {1, 10, {2, 10, 3, 0, 1}, {kNobody}}},
         {2, 1}},
        {"equal on every key: file order", 0, 0, 0, false,
         {{1, 10, {2, 10, 3, 2, 2}, {kNobody}}, {1, 10, {1, 10, 3, 2, 2}, {kNobody}}}, {1, 2}},
        {"matchpoints ignore won and drawn", 0, 0, 0, true,
         {{1, 10, {1, 10, 3, 1, 1}, {kNobody}}, {1, 10, {1, 10, 3, 1, 1}, {kNobody}},
          {1, 10, {2, 10, 3, 2, 2}, {kNobody}}, {1, 10, {2, 10, 3, 0, 0}, {kNobody}}},
         {1, 2}},
        {"matchpoints then moyenne", -1, 0, 0, true,
         {{1, 10, {1, 10, 3, 2, 2}, {kNobody}}, {1, 10, {2, 11, 3, 2, 2}, {kNobody}}}, {2, 1}},
    };
    for (const Case &c : cases) {
        // Both files are removed and rewritten, so each case ranks only its own games.
        writePlayers({1, 2});
        writeGames(c.games);
        rCompetitie.VolgordeMoyenne = c.volgordeMoyenne;
        rCompetitie.VolgordeSerie = c.volgordeSerie;
        rCompetitie.VolgordePercentage = c.volgordePercentage;
        const Standings s = BerekenStand(1000, c.matchpunten, 0);
        EXPECT_EQ(order(s), c.expected) << c.what;
        EXPECT_EQ(row(s, c.expected[0]).positie, 1) << c.what;
    }
}

TEST_F(BerekenStandTest, Matchpoints)
{
    // W-R-V with 2 a win and the extra point: at most 3 a game; 7 points in 4 games is 58.
    rCompetitie.ExtraPuntWinst = -1;
    writePlayers({1, 2, 3});
    writeGames({
        {1, 10, {1, 10, 3, 3, 2}, {2, 5, 2, 0, 0}},
        {1, 10, {1, 10, 3, 2, 2}, {3, 5, 2, 0, 0}},
        {2, 10, {1, 10, 3, 1, 1}, {2, 10, 2, 1, 1}},
        {3, 10, {1, 10, 3, 1, 1}, {3, 10, 2, 1, 1}},
    });
    // The third argument is the minimum number of games for magMeedoen; player 1's 4 games meet 3.
    Standings s = BerekenStand(1111, true, 3);
    EXPECT_EQ(s.maxPunten, 3);
    EXPECT_EQ(row(s, 1).matchpunten, 58);
    EXPECT_EQ(row(s, 2).matchpunten, 16); // 1 of 6
    EXPECT_TRUE(row(s, 1).magMeedoen);
    EXPECT_FALSE(row(s, 2).magMeedoen); // 2 games, minimum 3: still ranked
    // Player 3 also has 1 point in 2 games, so he and player 2 share positions 2 and 3 in an order
    // the test leaves open.
    EXPECT_EQ(row(s, 2).positie + row(s, 3).positie, 5);

    // Variable innings, 1 point per 10 %: 29 points in 5 games of at most 10 is 58, not 57.
    rCompetitie = {};
    rCompetitie.PuntenSysteem = 3;
    rCompetitie.VariabelBeurtenPunten = 1;
    writePlayers({1});
    writeGames({{1, 10, {1, 9, 3, 9, 2}, {kNobody}},
                {1, 10, {1, 5, 3, 5, 0}, {kNobody}},
                {1, 10, {1, 5, 3, 5, 1}, {kNobody}},
                {1, 10, {1, 5, 3, 5, 0}, {kNobody}},
                {1, 10, {1, 5, 3, 5, 0}, {kNobody}}});
    s = BerekenStand(1000, true, 0);
    EXPECT_EQ(row(s, 1).matchpunten, 58);

    // No fixed maximum: no matchpoints standings, and no division by zero when asked anyway.
    rCompetitie = {};
    rCompetitie.PuntenSysteem = 1;
    rCompetitie.PuntenWinst = 0;
    rCompetitie.PuntenRemise = 1;
    EXPECT_FALSE(matchpuntenMogelijk(rCompetitie));
    s = BerekenStand(1000, true, 0);
    EXPECT_EQ(s.maxPunten, 0);
    EXPECT_EQ(row(s, 1).matchpunten, 0);

    // Normal mode leaves the matchpoints column and the take-part flag alone.
    s = BerekenStand(1000, false, 0);
    EXPECT_EQ(row(s, 1).matchpunten, 0);
    EXPECT_FALSE(row(s, 1).magMeedoen);

    struct Max {
        qint16 systeem, winst, extra, variabel;
        qint64 expected;
    };
    // The maximum is W-R-V's win points plus 1 with the extra point, or 10 or 100 for variable
    // innings per 10 % or per 1 % of caramboles. It is 12 for the Belgian system, and 0 for
    // percentage of moyenne, fixed innings and plus scoring.
    for (const Max &m : {Max{1, 2, -1, 0, 3}, Max{1, 2, 0, 0, 2}, Max{1, 0, 0, 0, 0}, Max{3, 0, 0, 1, 10},
                         Max{3, 0, 0, 2, 100}, Max{3, 0, 0, 3, 0}, Max{3, 0, 0, 4, 0}, Max{4, 0, 0, 0, 12},
                         Max{2, 0, 0, 0, 0}, Max{5, 0, 0, 0, 0}}) {
        Competitie c;
        c.PuntenSysteem = m.systeem;
        c.PuntenWinst = m.winst;
        c.ExtraPuntWinst = m.extra;
        c.VariabelBeurtenPunten = m.variabel;
        EXPECT_EQ(maxPuntenPerPartij(c), m.expected) << m.systeem << "/" << m.variabel;
        EXPECT_EQ(matchpuntenMogelijk(c), m.expected > 0);
    }
}

TEST_F(BerekenStandTest, WhatTheWindowListsBelowTheTable)
{
    writePlayers({1, 2, 3});
    writeGames({
        {1, 20, {1, 23, 9, 2, 2}, {2, 10, 9, 0, 0}},
        {1, 20, {3, 10, 4, 0, 0}, {kNobody}},
    });
    StandingsView v = standingsView(BerekenStand(1000, false, 0));
    EXPECT_EQ(v.shown.size(), 3);
    ASSERT_TRUE(v.competitieGemiddelde.has_value());
    EXPECT_EQ(*v.competitieGemiddelde, 7166); // 43 / 60 = 0.71666.., cut
    EXPECT_EQ(v.hoogsteSerie, 9);
    EXPECT_EQ(v.hoogsteSerieHouder, QStringLiteral("S. Speler1")); // shown above player 2

    // Matchpoints with a minimum: only who takes part is listed, and the figures cover only them.
    v = standingsView(BerekenStand(1000, true, 1));
    EXPECT_EQ(v.shown.size(), 3);
    writeGames({{1, 20, {3, 10, 4, 0, 0}, {kNobody}}});
    const Standings s = BerekenStand(1000, true, 1);
    v = standingsView(s);
    ASSERT_EQ(v.shown.size(), 1);
    EXPECT_EQ(s.rows[v.shown[0]].nummer, 3);
    EXPECT_EQ(*v.competitieGemiddelde, 5000);
    EXPECT_EQ(v.hoogsteSerieHouder, QStringLiteral("S. Speler3"));

    // No innings at all: no average, no holder, series 0.
    v = standingsView(BerekenStand(100, false, 0));
    EXPECT_FALSE(v.competitieGemiddelde.has_value());
    EXPECT_EQ(v.hoogsteSerie, 0);
    EXPECT_TRUE(v.hoogsteSerieHouder.isEmpty());
}

TEST(StandingsRowOfTest, OnePlayersRowFromHisGamesAsTheStandingsCountIt)
{
    // Games against oneself, numbers that are no player, rounds outside 1 to 4, innings of 0,
    // outcomes beyond 2 and a player twice in the players file: his row must be the standings' row,
    // from his games alone, for every choice of rounds.
    std::mt19937 rng(7);
    // The seed 7 fixes every draw, so a failure repeats on each run.
    const auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    QList<QByteArray> players;
    // The players file holds 1 to 8 with 3 twice, while game numbers run to 9.
    for (const qint32 n : {1, 2, 3, 4, 5, 6, 7, 8, 3}) {
        Speler s;
        s.Nummer = n;
        players << s.toBytes();
    }
    const qint16 rounds[] = {1, 2, 3, 4, 1, 2, 3, 4, 0, 5};
    QList<QByteArray> results;
    for (int i = 0; i < 800; ++i) {
        Uitslag u;
        u.Ronde = rounds[between(0, 9)];
        u.Beurten = qint16(between(0, 30));
        u.Speler1.Nummer = between(1, 9);
        // One game in 21 is forced to set a player against himself.
        u.Speler2.Nummer = between(0, 20) == 0 ? u.Speler1.Nummer : between(1, 9);
        for (UitslagSpeler *s : {&u.Speler1, &u.Speler2}) {
            s->Car = qint16(between(0, 40));
            s->CarStandaard = qint16(between(10, 40));
            // between(0, 1) is 0 or 1, so about half the sides keep no lowered target and the rest
            // get 5 to 30.
            s->CarAangepast = qint16(between(0, 1) * between(5, 30));
            s->HS = qint16(between(0, 15));
            s->Resultaat = qint16(between(0, 3));
            s->Punten = qint16(between(0, 2));
            s->MoyStandaard = between(0, 30000);
        }
        results << u.toBytes();
    }
    // partijenUit turns the raw records into games once; every mask, including 0 and 1200 that
    // choose no round, is checked against them.
    const QList<Partij> games = partijenUit(results);
    Competitie c;
    c.PuntenSysteem = 1;
    const auto figures = [](const StandingsRow &r) {
        return std::vector<qint64>{r.nummer,        r.partijen,     r.punten,       r.caramboles,
                                   r.beurten,       r.hoogsteSerie, r.besteMoyenne, r.teMaken,
                                   r.gewonnen,      r.remise,       r.verloren,     r.moyenne,
                                   r.pctCaramboles, r.pctMoyenne,   r.matchpunten};
    };
    for (const qint16 mask : {1000, 100, 10, 1, 1111, 1010, 111, 0, 1200}) {
        // This form of BerekenStand takes the settings and both files' records as byte lists.
        const Standings all = BerekenStand(c, players, results, mask, false, 0);
        for (int i = 0; i < players.size(); ++i) {
            const StandingsRow one = standingsRowOf(all.rows[i].nummer, games, mask);
            // rows[i] is compared with the row standingsRowOf builds for its number, so both
            // copies of player 3 must match it.
            EXPECT_EQ(figures(one), figures(all.rows[i])) << "mask " << mask << ", player record " << i + 1;
        }
    }
}
