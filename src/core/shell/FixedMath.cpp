/*
 * Implements the exact fixed-point helpers in three steps: widen to a 128-bit integer, divide once
 * under the chosen rounding, and clamp back to 64 bits. A result with fewer than four decimals is
 * computed at a scale of 10^d and then multiplied up to the x 10,000 scale, so its digits past d
 * are zero. divideWide is the only place where rounding is decided. Every public function passes
 * through it and through clamp64, and formatting rounds first through roundFixed.
 */
#include "shell/FixedMath.h"

#include <limits>

namespace sw {
namespace {

// Wide enough for a 64-bit numerator scaled by 10^6 (percent to four decimals), so no
// intermediate product can overflow.
using Wide = __int128;

// Indexed by decimal count 0 to 4; kPow10[4 - d] lifts a d-decimal result back to the x 10,000
// scale.
constexpr qint64 kPow10[] = {1, 10, 100, 1000, 10000};

int checkedDecimals(int decimals)
{
    Q_ASSERT(decimals >= 0 && decimals <= 4);
    // Without the assert, as in a release build, an out-of-range count is clamped, so kPow10 is
    // never indexed outside its five entries.
    return decimals < 0 ? 0 : (decimals > 4 ? 4 : decimals);
}

Wide divideWide(Wide num, Wide den, Rounding r)
{
    if (den == 0)
        return 0;
    const Wide q = num / den; // truncates toward zero
    const Wide rem = num % den;
    if (rem == 0)
        return q;
    // Example: -7 / 2 gives q = -3 and rem = -1, so negative is true and away is -4. Down then
    // gives -4, Up -3, HalfUp -3, HalfAwayFromZero -4, and HalfEven -4 because -3 is odd.
    const bool negative = (num < 0) != (den < 0);
    const Wide away = negative ? q - 1 : q + 1; // the neighbour away from zero
    switch (r) {
    case Rounding::TowardZero:
        return q;
    case Rounding::Down:
        return negative ? away : q;
    case Rounding::Up:
        return negative ? q : away;
    case Rounding::HalfUp:
    case Rounding::HalfAwayFromZero:
    case Rounding::HalfEven: {
        const Wide twiceRem = rem < 0 ? -2 * rem : 2 * rem;
        const Wide absDen = den < 0 ? -den : den;
        if (twiceRem < absDen)
            return q;
        if (twiceRem > absDen)
            return away;
        if (r == Rounding::HalfUp)
            return negative ? q : away;
        if (r == Rounding::HalfAwayFromZero)
            return away;
        return (q % 2 == 0) ? q : away;
    }
    }
    return q;
}

qint64 clamp64(Wide v)
{
    if (v > std::numeric_limits<qint64>::max())
        return std::numeric_limits<qint64>::max();
    if (v < std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(v);
}

} // namespace

qint64 divideRounded(qint64 num, qint64 den, Rounding r) { return clamp64(divideWide(num, den, r)); }

Fixed quotientFixed(qint64 num, qint64 den, int decimals, Rounding r)
{
    const int d = checkedDecimals(decimals);
    // quotientFixed(201, 25, 3, Down) divides 201000 by 25, giving 8040; times 10 that is 80400,
    // i.e. 8.0400.
    return clamp64(divideWide(Wide(num) * kPow10[d], den, r) * kPow10[4 - d]);
}

Fixed percentageFixed(qint64 num, qint64 den, int decimals, Rounding r)
{
    const int d = checkedDecimals(decimals);
    return clamp64(divideWide(Wide(num) * 100 * kPow10[d], den, r) * kPow10[4 - d]);
}

Fixed roundFixed(Fixed v, int decimals, Rounding r)
{
    const qint64 step = kPow10[4 - checkedDecimals(decimals)];
    return clamp64(divideWide(v, step, r) * step);
}

qint64 wholePart(Fixed v, Rounding r) { return clamp64(divideWide(v, kFixedOne, r)); }

QString formatFixed(Fixed v, int decimals, Rounding r, QChar separator)
{
    const int d = checkedDecimals(decimals);
    const Fixed w = roundFixed(v, d, r);
    // Through unsigned so that the most negative value has a magnitude too.
    const quint64 magnitude = w < 0 ? quint64(0) - quint64(w) : quint64(w);
    QString text = QString::number(magnitude / quint64(kFixedOne));
    if (d > 0) {
        // With d = 2 and magnitude 12345000, the remainder is 5000 and frac is 5000 / 100 = 50,
        // then padded to two digits.
        const quint64 frac = (magnitude % quint64(kFixedOne)) / quint64(kPow10[4 - d]);
        text += separator;
        text += QString::number(frac).rightJustified(d, QLatin1Char('0'));
    }
    if (w < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

int shownDecimals(qint16 decimalen) { return decimalen == 2 ? 2 : 3; }

QString formatCut(Fixed v, qint16 decimalen, QChar separator)
{
    return formatFixed(v, shownDecimals(decimalen), Rounding::TowardZero, separator);
}

} // namespace sw
