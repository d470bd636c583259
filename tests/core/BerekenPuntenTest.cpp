/*
 * Checks how one game's figures and points come out in fixed point: a moyenne at four-decimal
 * scale, percentages with four decimals of a per cent, and each rule of the five point systems.
 * Each case resets the shared state and puts its settings into rCompetitie. It then builds a game
 * record and calls BerekenCijfers before BerekenPunten or PuntenVan, so the figures are there when
 * the points are worked out. The explanation from PuntenVan must add up to the points stored in
 * the record. The last tests cover points too large for the record, an unknown system and where
 * BerekenCijfers puts its figures.
 */
#include "results/BerekenPunten.h"
#include "shell/ModStootwerk.h"

#include <gtest/gtest.h>

using namespace sw;

namespace {

// Turns a decimal moyenne into the stored four-decimal form, rounding half up: moy(2.5) is 25000
// and moy(1.44) is 14400.
constexpr Fixed moy(double v) { return Fixed(v * 10000 + 0.5); }

// A moyenne is cut to three decimals but kept at four-decimal scale, so 20 / 3 = 6.6666… gives
// 66660. A percentage keeps four decimals of a per cent, so 26 / 30 = 86.66666… % rounds to
// 866667. A zero divisor gives 0.
TEST(GameFiguresTest, MoyenneMadeAndPercentagesAreExact)
{
    struct Case {
        const char *what;
        Fixed got;
        Fixed expected;
    };
    const Case cases[] = {
        {"201 in 25 innings", moyenneMade(201, 25), 80400},
        {"10 in 3 innings, cut not rounded", moyenneMade(20, 3), 66660},
        {"no innings", moyenneMade(7, 0), 0},
        {"26 of 30", percentageCaramboles(26, 30), 866667},
        {"18 of a target lowered to 20", percentageCaramboles(18, 20), 900000},
        {"1 of 128 is a half at the fifth decimal: to even", percentageCaramboles(1, 128), 7812},
        {"moyenne 1.160 on 2.000", percentageMoyenne(11600, 20000), 580000},
        {"standard moyenne 0", percentageMoyenne(11600, 0), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

// One player's side of a game as the entry window fills it before scoring.
struct Side {
    // aangepast is a lowered target, 0 where the standard target holds; moyStandaard is in moy()
    // form.
    qint16 standaard, aangepast, car;
    Fixed moyStandaard;
};

// One scored game: the settings, both sides, the innings, whether it was played out, and the
// expected points and outcomes, an outcome being 2 for a win, 1 for a draw and 0 for a loss.
struct Case {
    const char *what;
    Competitie c;
    Side s1, s2;
    qint16 beurten;
    bool uitgespeeld;
    qint64 punten1, punten2;
    qint16 resultaat1, resultaat2;
};

// W-R-V settings with 2, 1 and 0 points. Each extra flag is -1 to grant the extra point for that
// outcome. opCar decides a game that was not played out: -1 on caramboles against the target, 0 on
// percentage of moyenne.
Competitie wrv(qint16 extraWinst = 0, qint16 extraRemise = 0, qint16 extraVerlies = 0, qint16 opCar = -1)
{
    Competitie c;
    c.PuntenSysteem = 1;
    c.PuntenWinst = 2;
    c.PuntenRemise = 1;
    c.PuntenVerlies = 0;
    c.ExtraPuntWinst = extraWinst;
    c.ExtraPuntRemise = extraRemise;
    c.ExtraPuntVerlies = extraVerlies;
    c.WrvOpCar = opCar;
    return c;
}

// System 2 reads its option from VastBeurtenPunten and system 3 from VariabelBeurtenPunten, and
// the other field stays 0.
Competitie innings(qint16 system, qint16 option)
{
    Competitie c;
    c.PuntenSysteem = system;
    c.VastBeurtenPunten = system == 2 ? option : 0;
    c.VariabelBeurtenPunten = system == 3 ? option : 0;
    return c;
}

Competitie belgian()
{
    Competitie c;
    c.PuntenSysteem = 4;
    return c;
}

// A player who reached his target gets gehaald plus per10 points per 10 % of it, otherwise
// nietGehaald plus nietPer10 per 10 %. For example, 30 of 30 with plus(2, 1, 0, 1) gives 2 + 10 =
// 12.
Competitie plus(qint16 gehaald, qint16 per10, qint16 nietGehaald, qint16 nietPer10)
{
    Competitie c;
    c.PuntenSysteem = 5;
    c.PlusGehaald = gehaald;
    c.PlusGehaaldPer10 = per10;
    c.PlusNietGehaald = nietGehaald;
    c.PlusNietGehaaldPer10 = nietPer10;
    return c;
}

// Uitgespeeld is stored as -1 for a game played out and 0 otherwise; the players are numbered 1
// and 2.
Uitslag game(const Case &k)
{
    Uitslag u;
    u.Beurten = k.beurten;
    u.Uitgespeeld = k.uitgespeeld ? -1 : 0;
    const auto fill = [](UitslagSpeler &s, const Side &side, qint32 nummer) {
        s.Nummer = nummer;
        s.CarStandaard = side.standaard;
        s.CarAangepast = side.aangepast;
        s.Car = side.car;
        s.MoyStandaard = side.moyStandaard;
        s.Punten = -7; // shows whether scoring wrote the record
        s.Resultaat = -7;
    };
    fill(u.Speler1, k.s1, 1);
    fill(u.Speler2, k.s2, 2);
    return u;
}

} // namespace

// Worked through: 30 in 10 innings is 3.000 against a standard 2.500, so the winner gets 2 + 1
// extra. Under system 2 option 1, 27 / 30 = 90 % gives 9. The Belgian loser with 19 / 20 = 95 %
// gets 9.
TEST(BerekenPuntenTest, EveryRuleOfTheFiveSystems)
{
    const Case cases[] = {
        // W-R-V, played out: who made his target wins; the extra point needs a moyenne above the
        // standard moyenne (3.000 made in 10 innings).
        {"wrv played out, extra on, above moyenne",
         wrv(-1), {30, 0, 30, moy(2.5)}, {35, 0, 25, moy(1)}, 10, true, 3, 0, 2, 0},
        {"wrv played out, extra on, moyenne equal",
         wrv(-1), {30, 0, 30, moy(3)}, {35, 0, 25, moy(1)}, 10, true, 2, 0, 2, 0},
        {"wrv played out, extra off",
         wrv(0), {30, 0, 30, moy(2.5)}, {35, 0, 25, moy(1)}, 10, true, 2, 0, 2, 0},
        {"wrv second player made it", wrv(), {30, 0, 29, moy(1)}, {35, 0, 35, moy(1)}, 10, true, 0, 2, 0, 2},
        {"wrv both made it: draw, extra per player",
         wrv(0, -1), {30, 0, 30, moy(2.5)}, {35, 0, 35, moy(4)}, 10, true, 2, 1, 1, 1},
        {"wrv extra point for the loser",
         wrv(0, 0, -1), {30, 0, 30, moy(9)}, {35, 0, 25, moy(2)}, 10, true, 2, 1, 2, 0},
        // W-R-V, not played out, on caramboles against target.
        {"wrv 20/40 against 15/30 is a draw", wrv(), {40, 0, 20, 0}, {30, 0, 15, 0}, 10, false, 1, 1, 1, 1},
        {"wrv 21/40 against 15/30", wrv(), {40, 0, 21, 0}, {30, 0, 15, 0}, 10, false, 2, 0, 2, 0},
        {"wrv lowered target counts", wrv(), {40, 30, 20, 0}, {40, 0, 25, 0}, 10, false, 2, 0, 2, 0},
        // W-R-V, not played out, on percentage of moyenne: 1.000 on 0.500 beats 2.500 on 2.500,
        // though player 1 did worse against his target.
        {"wrv on % moy",
         wrv(0, 0, 0, 0), {40, 0, 10, moy(0.5)}, {30, 0, 25, moy(2.5)}, 10, false, 2, 0, 2, 0},
        {"wrv % moy equal to four decimals",
         wrv(0, 0, 0, 0), {40, 0, 10, moy(1.5)}, {30, 0, 20, moy(3)}, 10, false, 1, 1, 1, 1},
        // Fixed innings (2) and variable innings (3): points from the player's own percentage.
        {"sys2 opt1 90 % against 86.6667 %",
         innings(2, 1), {30, 0, 27, 0}, {30, 0, 26, 0}, 30, false, 9, 8, 2, 0},
        {"sys2 opt1 150 % has no cap", innings(2, 1), {30, 0, 45, 0}, {30, 0, 26, 0}, 30, false, 15, 8, 2, 0},
        {"sys2 opt2 lowered target", innings(2, 2), {30, 20, 19, 0}, {30, 0, 29, 0}, 30, false, 95, 96, 0, 2},
        {"sys2 opt3 % moy per 10",
         innings(2, 3), {30, 0, 15, moy(1)}, {30, 0, 9, moy(1)}, 10, false, 15, 9, 2, 0},
        {"sys2 opt4 % moy per 1",
         innings(2, 4), {30, 0, 15, moy(1)}, {30, 0, 9, moy(1)}, 10, false, 150, 90, 2, 0},
        {"sys3 opt2 29 of 30", innings(3, 2), {30, 0, 29, 0}, {30, 0, 30, 0}, 10, true, 96, 100, 0, 2},
        {"sys3 opt1 equal % is a draw", innings(3, 1), {30, 0, 27, 0}, {20, 0, 18, 0}, 10, false, 9, 9, 1, 1},
        {"sys3 opt4 equal % moy",
         innings(3, 4), {30, 0, 10, moy(1)}, {30, 0, 20, moy(2)}, 10, false, 100, 100, 1, 1},
        // Belgian system.
        {"belgian winner 12, loser 95 % gets 9",
         belgian(), {30, 0, 30, 0}, {20, 0, 19, 0}, 10, true, 12, 9, 2, 0},
        {"belgian both made it", belgian(), {30, 0, 30, 0}, {20, 0, 20, 0}, 10, true, 11, 11, 1, 1},
        {"belgian not played out, equal ratio",
         belgian(), {30, 0, 27, 0}, {20, 0, 18, 0}, 10, false, 9, 9, 1, 1},
        {"belgian not played out, won on ratio",
         belgian(), {30, 0, 28, 0}, {20, 0, 18, 0}, 10, false, 9, 9, 2, 0},
        // Punten plus.
        {"plus reached 12 against 9",
         plus(2, 1, 0, 1), {30, 0, 30, 0}, {20, 0, 19, 0}, 30, false, 12, 9, 2, 0},
        {"plus 35 of 30", plus(2, 1, 0, 1), {30, 0, 35, 0}, {20, 0, 19, 0}, 30, false, 13, 9, 2, 0},
        {"plus 2 per 10 % of 95.2381 %",
         plus(2, 2, 0, 2), {21, 0, 20, 0}, {20, 0, 20, 0}, 30, false, 19, 22, 0, 2},
        {"plus 82 % with 15 per 10 %",
         plus(2, 1, 0, 15), {50, 0, 41, 0}, {20, 0, 20, 0}, 30, false, 123, 12, 2, 0},
        {"plus lowered target reached",
         plus(5, 1, 0, 1), {30, 20, 20, 0}, {30, 0, 20, 0}, 30, false, 15, 6, 2, 0},
        {"plus equal points", plus(2, 1, 0, 1), {30, 0, 30, 0}, {20, 0, 20, 0}, 30, false, 12, 12, 1, 1},
    };
    // Resetting first keeps each case from inheriting the previous case's settings or shared
    // percentages.
    for (const Case &k : cases) {
        resetSharedState();
        rCompetitie = k.c;
        Uitslag u = game(k);
        BerekenCijfers(u);
        // A refusal ends the test, because the points would still hold the -7 marker.
        ASSERT_TRUE(BerekenPunten(u)) << k.what;
        EXPECT_EQ(u.Speler1.Punten, k.punten1) << k.what;
        EXPECT_EQ(u.Speler2.Punten, k.punten2) << k.what;
        EXPECT_EQ(u.Speler1.Resultaat, k.resultaat1) << k.what;
        EXPECT_EQ(u.Speler2.Resultaat, k.resultaat2) << k.what;
        // What the explanation shows adds up to what was stored, for both players.
        const PointsOutcome o = PuntenVan(u);
        for (int p : {1, 2}) {
            const PointsBreakdown &b = o.uitleg(p);
            EXPECT_EQ(b.total, p == 1 ? u.Speler1.Punten : u.Speler2.Punten) << k.what;
            EXPECT_EQ(b.basis + b.extra + b.pctPoints, b.total) << k.what;
            EXPECT_EQ(o.resultaat(p), p == 1 ? u.Speler1.Resultaat : u.Speler2.Resultaat) << k.what;
        }
    }
    resetSharedState();
}

// The parts each rule's points are made of, as the explanation shows them.
TEST(BerekenPuntenTest, BreakdownNamesThePartsOfThePoints)
{
    // divisor is 10 for points per 10 % and 1 for points per per cent. It is 0 where plus scoring
    // multiplies by perTen instead. onPct marks a Belgian side scored on its percentage, and
    // reached marks a plus side that made its target.
    struct Expect {
        qint64 basis, extra;
        Fixed pct;
        qint64 divisor, perTen, pctPoints;
        bool onPct, reached;
    };
    struct BreakdownCase {
        const char *what;
        Case game;
        Expect e1, e2;
    };
    // In the plus case, player 1 reached his lowered target of 20 exactly and gets basis 5 plus
    // 100 x 2 / 10 = 20. Player 2 made 95 % and gets 1 plus 95 x 3 / 10 = 28.5, cut to 28.
    const BreakdownCase cases[] = {
        {"wrv: outcome points and the extra point",
         {"", wrv(-1), {30, 0, 30, moy(2.5)}, {35, 0, 25, moy(1)}, 10, true, 0, 0, 0, 0},
         {2, 1, 0, 0, 0, 0, false, false},
         {0, 0, 0, 0, 0, 0, false, false}},
        {"sys2 opt1: % car over 10, 95.5 % gives 9",
         {"", innings(2, 1), {200, 0, 191, 0}, {30, 0, 26, 0}, 30, false, 0, 0, 0, 0},
         {0, 0, 955000, 10, 0, 9, false, false},
         {0, 0, 866667, 10, 0, 8, false, false}},
        {"sys3 opt4: % moy over 1",
         {"", innings(3, 4), {30, 0, 15, moy(1)}, {30, 0, 9, moy(1)}, 10, false, 0, 0, 0, 0},
         {0, 0, 1500000, 1, 0, 150, false, false},
         {0, 0, 900000, 1, 0, 90, false, false}},
        {"belgian played out: 12 fixed, loser on % car",
         {"", belgian(), {30, 0, 30, 0}, {20, 0, 19, 0}, 10, true, 0, 0, 0, 0},
         {12, 0, 0, 0, 0, 0, false, false},
         {0, 0, 950000, 10, 0, 9, true, false}},
        {"belgian not played out, won on ratio: still on % car",
         {"", belgian(), {30, 0, 28, 0}, {20, 0, 18, 0}, 10, false, 0, 0, 0, 0},
         {0, 0, 933333, 10, 0, 9, true, false},
         {0, 0, 900000, 10, 0, 9, true, false}},
        {"plus: block of a reached lowered target, 95 % x 2 is 19",
         {"", plus(5, 2, 1, 3), {30, 20, 20, 0}, {20, 0, 19, 0}, 30, false, 0, 0, 0, 0},
         {5, 0, 1000000, 0, 2, 20, false, true},
         {1, 0, 950000, 0, 3, 28, false, false}},
    };
    for (const BreakdownCase &k : cases) {
        resetSharedState();
        rCompetitie = k.game.c;
        Uitslag u = game(k.game);
        BerekenCijfers(u);
        const PointsOutcome o = PuntenVan(u);
        for (int p : {1, 2}) {
            const PointsBreakdown &b = o.uitleg(p);
            const Expect &e = p == 1 ? k.e1 : k.e2;
            SCOPED_TRACE(std::string(k.what) + (p == 1 ? " / player 1" : " / player 2"));
            EXPECT_EQ(b.basis, e.basis);
            EXPECT_EQ(b.extra, e.extra);
            EXPECT_EQ(b.pct, e.pct);
            EXPECT_EQ(b.divisor, e.divisor);
            EXPECT_EQ(b.perTen, e.perTen);
            EXPECT_EQ(b.pctPoints, e.pctPoints);
            EXPECT_EQ(b.onPct, e.onPct);
            EXPECT_EQ(b.reached, e.reached);
        }
    }
    resetSharedState();
}

// A stored game's figures as the entry window showed them: exact quotients, where binary floating
// point would come out a hair low (29 / 50 = 58 %, 1.160 / 2.000 = 58 %).
TEST(GameFiguresTest, StoredFiguresAreExact)
{
    // storedFigures takes the moyenne from the record's Moy, so pctMoy is 1.1600 on 2.0000 = 58 %.
    // pctCar is 29 of the standard target 50 while no lowered target is set.
    UitslagSpeler s;
    s.CarStandaard = 50;
    s.Car = 29;
    s.Moy = 11600;
    s.MoyStandaard = 20000;
    SideFigures f = storedFigures(s);
    EXPECT_EQ(f.moy, 11600);
    EXPECT_EQ(f.pctCar, 580000);
    EXPECT_EQ(f.pctMoy, 580000);
    s.CarAangepast = 40; // on the lowered target
    s.MoyStandaard = 0;
    f = storedFigures(s);
    // 29 of the lowered 40 is 72.5 %; a standard moyenne of 0 gives pctMoy 0.
    EXPECT_EQ(f.pctCar, 725000);
    EXPECT_EQ(f.pctMoy, 0);
}

// Option 2 of system 2 scores one point per per cent, so 999 of a lowered target of 1 is 99,900 %
// and 99900 points. That is too many for the 16-bit points field. BerekenPunten returns false and
// leaves both records at -7, while scoreGame still reports the full figure.
TEST(BerekenPuntenTest, PointsBeyondSixteenBitsAreRefusedNotWrapped)
{
    resetSharedState();
    rCompetitie = innings(2, 2);
    Case k{"999 of a target of 1", {}, {30, 1, 999, 0}, {30, 0, 30, 0}, 30, false, 0, 0, 0, 0};
    Uitslag u = game(k);
    BerekenCijfers(u);
    EXPECT_EQ(cPctCar1, 999000000); // 99,900 %
    EXPECT_FALSE(BerekenPunten(u));
    EXPECT_EQ(u.Speler1.Punten, -7);
    EXPECT_EQ(u.Speler2.Punten, -7);

    GameInput g;
    g.speler1 = {1, 999, 0, 0, cPctCar1, 0};
    g.speler2 = {30, 30, 0, 0, 1000000, 0};
    const PointsOutcome o = scoreGame(rCompetitie, g);
    EXPECT_EQ(o.punten1, 99900);
    EXPECT_FALSE(o.fitsRecord());

    // A point system the settings never hold applies no rule.
    Competitie c;
    c.PuntenSysteem = 6;
    EXPECT_FALSE(scoreGame(c, g).ruleApplied);
    resetSharedState();
}

TEST(BerekenPuntenTest, FiguresLandInTheRecordAndTheSharedPercentages)
{
    resetSharedState();
    Uitslag u;
    u.Beurten = 25;
    u.Speler1.CarStandaard = 30;
    u.Speler1.CarAangepast = 20;
    u.Speler1.Car = 18;
    u.Speler1.MoyStandaard = moy(1.44);
    u.Speler2.CarStandaard = 250;
    u.Speler2.Car = 201;
    // BerekenCijfers writes each moyenne into the record and the percentages into the shared cPct
    // values. Player 1's 18 in 25 is 0.720, and player 2's 201 in 25 is 8.040.
    BerekenCijfers(u);
    EXPECT_EQ(u.Speler1.Moy, 7200);       // 0.720
    EXPECT_EQ(cPctCar1, 900000);          // on the lowered target: 90 %, not 60 %
    EXPECT_EQ(cPctMoy1, 500000);          // 0.720 on 1.440
    EXPECT_EQ(u.Speler2.Moy, 80400);      // 8.040
    EXPECT_EQ(cPctCar2, 804000);          // 80.4 %
    EXPECT_EQ(cPctMoy2, 0);               // no standard moyenne
    resetSharedState();
}
