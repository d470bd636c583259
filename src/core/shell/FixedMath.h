#pragma once

#include "records/Fields.h"

#include <QChar>
#include <QString>

// Exact arithmetic on the fixed-point type (value x 10,000) and on quotients of whole numbers.
// Every moyenne and percentage the program computes goes through these, so that a value such as
// 23/20 = 1.15 or 29/50 = 58 % is never a hair low as it would be in binary floating point, and so
// that each use names its rounding.
namespace sw {

enum class Rounding {
    TowardZero,       // cut off: drop the fraction (for values of 0 or more the same as Down)
    Down,             // the largest whole number not above the value (floor, Int)
    Up,               // the smallest whole number not below the value (ceiling)
    HalfUp,           // nearest; an exact half goes up (24.5 -> 25, -24.5 -> -24)
    HalfAwayFromZero, // nearest; an exact half goes away from zero (-24.5 -> -25)
    HalfEven,         // nearest; an exact half goes to the even neighbour (banker's)
};

// num / den as a whole number under the rounding. A zero divisor gives 0: every quotient in the
// program that can meet one (a percentage on a standard moyenne of 0, a moyenne over no innings) is
// defined as 0 there. A result beyond the 64-bit range is held at the nearest end of that range.
qint64 divideRounded(qint64 num, qint64 den, Rounding r);

// num / den as a fixed-point value with `decimals` decimals (0 to 4; the value keeps the x 10,000
// scale, the digits past `decimals` are 0). quotientFixed(201, 25, 3, Down) is 8.0400.
Fixed quotientFixed(qint64 num, qint64 den, int decimals, Rounding r);

// num / den x 100, the same way: percentageFixed(29, 50, 4, HalfEven) is 58.0000.
Fixed percentageFixed(qint64 num, qint64 den, int decimals, Rounding r);

// A fixed-point value brought to `decimals` decimals (0 to 4).
Fixed roundFixed(Fixed v, int decimals, Rounding r);

// A fixed-point value as a whole number: wholePart(x, Down) is Int(x).
qint64 wholePart(Fixed v, Rounding r);

// Whole number to fixed point.
constexpr Fixed toFixed(qint64 whole) { return whole * kFixedOne; }

// A fixed-point value as text with exactly `decimals` decimals (0 to 4), first brought there by the
// rounding; the separator between whole part and decimals, and no thousands separator:
// formatFixed(12345000, 2, Rounding::TowardZero) is "1234,50".
QString formatFixed(Fixed v, int decimals, Rounding r, QChar separator = QLatin1Char(','));

// The figures the windows cut to the competition's decimals: "0,00" when Competitie.Decimalen is 2,
// "0,000" for any other value.
int shownDecimals(qint16 decimalen);
QString formatCut(Fixed v, qint16 decimalen, QChar separator = QLatin1Char(','));

} // namespace sw
