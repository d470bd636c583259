/*
 * Scores a finished game under the competition's point system and works out the figures it is
 * scored on, using only whole numbers and fixed point. BerekenCijfers sets each side's moyenne
 * made and writes the shared cPctCar1, cPctMoy1, cPctCar2 and cPctMoy2. PuntenVan builds a
 * GameInput from the record and those shared percentages, then passes it to scoreGame. scoreGame
 * dispatches on PuntenSysteem to one scorer per system, and each scorer sets both outcomes and one
 * PointsBreakdown per player. BerekenPunten stores points and outcomes only when both fit 16 bits,
 * so BerekenCijfers must run first.
 */
#include "results/BerekenPunten.h"

#include "shell/FixedMath.h"
#include "shell/ModStootwerk.h"

#include <limits>

namespace sw {
namespace {

// Won and lost add up to 2, with a draw at 1, so setOutcome can derive player 2's outcome as 2
// minus player 1's.
constexpr qint16 kWon = 2;
constexpr qint16 kDraw = 1;
constexpr qint16 kLost = 0;

// A stored flag holds -1 for on and 0 for off.
bool on(qint16 flag) { return flag != 0; }

// Gives -1, 0 or 1, which turns a fixed-point difference into the comparison setOutcome takes.
int sign(qint64 v) { return (v > 0) - (v < 0); }

// Far inside 64 bits: a percentage's points stay below about 10^9 for any record and settings.
qint64 totalOf(const PointsBreakdown &b)
{
    return b.basis + b.extra + b.pctPoints;
}

// Outcome of player 1 from a comparison (>0 player 1 better); player 2's follows.
void setOutcome(PointsOutcome &o, int cmp)
{
    // For example, cmp 3 gives 2 and 0, cmp -1 gives 0 and 2, and cmp 0 gives 1 and 1.
    o.resultaat1 = cmp > 0 ? kWon : (cmp < 0 ? kLost : kDraw);
    o.resultaat2 = qint16(2 - o.resultaat1);
}

// Played out: whoever made his target while the other did not wins; both made it, a draw. The
// callers set the flag only when someone made his target; should neither have, the quotients decide.
int playedOutComparison(const GameInput &g)
{
    // Making the target means caramboles at or above it. With targets 30 and 25 and caramboles 30
    // and 20, only player 1 made his, so the result is 1.
    const bool reached1 = g.speler1.car >= g.speler1.target;
    const bool reached2 = g.speler2.car >= g.speler2.target;
    if (reached1 != reached2)
        return reached1 ? 1 : -1;
    if (reached1)
        return 0;
    return compareCarAgainstTarget(g.speler1.car, g.speler1.target, g.speler2.car, g.speler2.target);
}

qint16 pointsForOutcome(const Competitie &c, qint16 resultaat)
{
    return resultaat == kWon ? c.PuntenWinst : (resultaat == kDraw ? c.PuntenRemise : c.PuntenVerlies);
}

void scoreWrv(const Competitie &c, const GameInput &g, PointsOutcome &o)
{
    int cmp;
    // A played-out game takes precedence over the WrvOpCar setting. Without either, the
    // percentages of moyenne decide.
    if (g.uitgespeeld)
        cmp = playedOutComparison(g);
    else if (on(c.WrvOpCar))
        cmp = compareCarAgainstTarget(g.speler1.car, g.speler1.target, g.speler2.car, g.speler2.target);
    else
        cmp = sign(g.speler1.pctMoy - g.speler2.pctMoy);
    setOutcome(o, cmp);
    // pctPoints stays 0 here, so each player's total is just his outcome's points plus the 0-or-1
    // extra point.
    const auto points = [&](qint16 resultaat, const GameSide &s) {
        PointsBreakdown b;
        b.basis = pointsForOutcome(c, resultaat);
        b.extra = extraPoint(c, resultaat, s.moy, s.moyStandaard);
        return b;
    };
    o.uitleg1 = points(o.resultaat1, g.speler1);
    o.uitleg2 = points(o.resultaat2, g.speler2);
}

bool scoreInnings(qint16 option, const GameInput &g, PointsOutcome &o)
{
    // Options 1 and 2 count the percentage of caramboles, and 3 and 4 the percentage of moyenne.
    // Options 1 and 3 divide by 10. Any other option returns false with o untouched, and scoreGame
    // then resets it.
    const bool onCaramboles = option == 1 || option == 2;
    if (!onCaramboles && option != 3 && option != 4)
        return false;
    const qint64 divisor = (option == 1 || option == 3) ? 10 : 1;
    const Fixed pct1 = onCaramboles ? g.speler1.pctCar : g.speler1.pctMoy;
    const Fixed pct2 = onCaramboles ? g.speler2.pctCar : g.speler2.pctMoy;
    // Under these systems only the percentages decide the outcome; being played out and the
    // targets play no part.
    setOutcome(o, sign(pct1 - pct2));
    const auto points = [&](Fixed pct) {
        PointsBreakdown b;
        b.pct = pct;
        b.divisor = divisor;
        b.pctPoints = percentagePoints(pct, divisor);
        return b;
    };
    o.uitleg1 = points(pct1);
    o.uitleg2 = points(pct2);
    return true;
}

void scoreBelgian(const GameInput &g, PointsOutcome &o)
{
    setOutcome(o, g.uitgespeeld ? playedOutComparison(g)
                                : compareCarAgainstTarget(g.speler1.car, g.speler1.target, g.speler2.car,
                                                          g.speler2.target));
    // A played-out win or draw has fixed points; a loss, and every game not played out, counts the
    // percentage of caramboles.
    const auto points = [&](qint16 resultaat, const GameSide &s) {
        PointsBreakdown b;
        if (g.uitgespeeld && resultaat != kLost) {
            // A played-out win or draw gives fixed points with no percentage part, so onPct stays
            // false.
            b.basis = resultaat == kWon ? 12 : 11;
            return b;
        }
        // With the percentage held times 10,000, 75.5 % is 755000; divided by 10 x 10,000 and
        // rounded down, that gives 7 points.
        b.onPct = true;
        b.pct = s.pctCar;
        b.divisor = 10;
        b.pctPoints = percentagePoints(s.pctCar, 10);
        return b;
    };
    o.uitleg1 = points(o.resultaat1, g.speler1);
    o.uitleg2 = points(o.resultaat2, g.speler2);
}

void scorePlus(const Competitie &c, const GameInput &g, PointsOutcome &o)
{
    // Points come first here and the outcome follows from them. Reaching the target with 10 base
    // points, 15 per 10 % and 82 % gives 10 + 123 = 133.
    const auto points = [&](const GameSide &s) {
        PointsBreakdown b;
        b.reached = s.car >= s.target;
        b.basis = b.reached ? c.PlusGehaald : c.PlusNietGehaald;
        b.perTen = b.reached ? c.PlusGehaaldPer10 : c.PlusNietGehaaldPer10;
        b.pct = s.pctCar;
        b.pctPoints = plusPercentagePoints(s.pctCar, b.perTen);
        return b;
    };
    o.uitleg1 = points(g.speler1);
    o.uitleg2 = points(g.speler2);
    // The higher total wins, and equal totals are a draw.
    setOutcome(o, sign(totalOf(o.uitleg1) - totalOf(o.uitleg2)));
}

GameSide sideOf(const UitslagSpeler &s, Fixed pctCar, Fixed pctMoy)
{
    // The percentages come from the caller (the shared figures), not from the record, so they are
    // whatever BerekenCijfers last computed.
    return GameSide{targetPlayed(s), s.Car, s.Moy, s.MoyStandaard, pctCar, pctMoy};
}

// The range of qint16, the width of the stored points field.
bool fits16(qint64 v) { return v >= -32768 && v <= 32767; }

} // namespace

// A nonzero lowered target overrides the standard target.
qint16 targetPlayed(const UitslagSpeler &s) { return s.CarAangepast != 0 ? s.CarAangepast : s.CarStandaard; }

Fixed moyenneMade(qint64 car, qint64 beurten) { return quotientFixed(car, beurten, 3, Rounding::Down); }

Fixed percentageCaramboles(qint64 car, qint64 target)
{
    return percentageFixed(car, target, 4, Rounding::HalfEven);
}

Fixed percentageMoyenne(Fixed moy, Fixed moyStandaard)
{
    return percentageFixed(moy, moyStandaard, 4, Rounding::HalfEven);
}

bool PointsOutcome::fitsRecord() const { return fits16(punten1) && fits16(punten2); }

qint64 percentagePoints(Fixed pct, qint64 divisor)
{
    // Multiplying the divisor by kFixedOne puts it on the fixed-point scale, so the quotient is
    // whole points rounded down.
    return divideRounded(pct, divisor * kFixedOne, Rounding::Down);
}

qint64 plusPercentagePoints(Fixed pctCar, qint64 perTen)
{
    // pct / 10 x perTen, with pct held x 10,000: one exact quotient, then Int.
    qint64 product = 0;
    // On overflow the result saturates at the qint64 extreme with the sign of the true product,
    // instead of wrapping.
    if (__builtin_mul_overflow(pctCar, perTen, &product))
        return sign(pctCar) * sign(perTen) > 0 ? std::numeric_limits<qint64>::max()
                                               : std::numeric_limits<qint64>::min();
    // 82 % is held as 820000. Times 15 that is 12,300,000, and dividing by 100,000 rounding down
    // gives 123.
    return divideRounded(product, 10 * kFixedOne, Rounding::Down);
}

int extraPoint(const Competitie &c, qint16 resultaat, Fixed moy, Fixed moyStandaard)
{
    const qint16 flag =
        resultaat == kWon ? c.ExtraPuntWinst : (resultaat == kDraw ? c.ExtraPuntRemise : c.ExtraPuntVerlies);
    // The flag is chosen by outcome. The comparison is strict, so a moyenne equal to the standard
    // earns no extra point.
    return on(flag) && moy > moyStandaard ? 1 : 0;
}

int compareCarAgainstTarget(qint64 carA, qint64 targetA, qint64 carB, qint64 targetB)
{
    // carA / targetA against carB / targetB, cross-multiplied; targets are at least 1.
    const __int128 a = __int128(carA) * targetB;
    const __int128 b = __int128(carB) * targetA;
    return (a > b) - (a < b);
}

PointsOutcome scoreGame(const Competitie &c, const GameInput &g)
{
    PointsOutcome o;
    bool applied = true;
    switch (c.PuntenSysteem) {
    case 1:
        scoreWrv(c, g, o);
        break;
    case 2:
        applied = scoreInnings(c.VastBeurtenPunten, g, o);
        break;
    case 3:
        applied = scoreInnings(c.VariabelBeurtenPunten, g, o);
        break;
    case 4:
        scoreBelgian(g, o);
        break;
    case 5:
        scorePlus(c, g, o);
        break;
    default:
        applied = false;
        break;
    }
    // Any partial result a scorer left behind is discarded, so both players get 0 points and the
    // default draw.
    if (!applied) {
        o = PointsOutcome{};
        o.ruleApplied = false;
        return o;
    }
    // The points are the sum of the parts the explanation shows, by construction.
    o.uitleg1.total = totalOf(o.uitleg1);
    o.uitleg2.total = totalOf(o.uitleg2);
    o.punten1 = o.uitleg1.total;
    o.punten2 = o.uitleg2.total;
    return o;
}

void BerekenCijfers(Uitslag &u)
{
    // Moy is set before pctMoy because percentageMoyenne reads the new s.Moy.
    const auto figures = [&](UitslagSpeler &s, Fixed &pctCar, Fixed &pctMoy) {
        s.Moy = moyenneMade(s.Car, u.Beurten);
        pctCar = percentageCaramboles(s.Car, targetPlayed(s));
        pctMoy = percentageMoyenne(s.Moy, s.MoyStandaard);
    };
    figures(u.Speler1, cPctCar1, cPctMoy1);
    figures(u.Speler2, cPctCar2, cPctMoy2);
}

PointsOutcome PuntenVan(const Uitslag &u)
{
    GameInput g;
    // Reads the shared percentages, so it is only correct after BerekenCijfers has run on this
    // same record.
    g.speler1 = sideOf(u.Speler1, cPctCar1, cPctMoy1);
    g.speler2 = sideOf(u.Speler2, cPctCar2, cPctMoy2);
    g.uitgespeeld = on(u.Uitgespeeld);
    return scoreGame(rCompetitie, g);
}

SideFigures storedFigures(const UitslagSpeler &s)
{
    // Recomputes both percentages from the stored Car and Moy, rather than reading the shared
    // figures.
    return SideFigures{s.Moy, percentageCaramboles(s.Car, targetPlayed(s)),
                       percentageMoyenne(s.Moy, s.MoyStandaard)};
}

bool BerekenPunten(Uitslag &u)
{
    const PointsOutcome o = PuntenVan(u);
    // The check comes before any field is written, so a refused game keeps its previous points and
    // outcomes.
    if (!o.fitsRecord())
        return false;
    u.Speler1.Punten = qint16(o.punten1);
    u.Speler1.Resultaat = o.resultaat1;
    u.Speler2.Punten = qint16(o.punten2);
    u.Speler2.Resultaat = o.resultaat2;
    return true;
}

} // namespace sw
