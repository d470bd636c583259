/*
 * Checks the fixed-point helpers of FixedMath with tables of cases: integer division under each
 * Rounding, quotients and percentages as Fixed, rounding a Fixed to fewer decimals, and writing it
 * as text. The expected values read a Fixed as the number times 10000, so 80400 stands for 8.04.
 * Each table runs through one loop that adds the case to any failure message.
 */
#include "shell/FixedMath.h"

#include <gtest/gtest.h>

using namespace sw;

TEST(FixedMathTest, DivideRoundedNamesEveryRounding)
{
    struct Case {
        qint64 num, den;
        Rounding r;
        qint64 expected;
    };
    // At 24.5 and -24.5 the half rules part: HalfUp moves toward plus infinity (-24),
    // HalfAwayFromZero gives -25, and HalfEven picks the even neighbour, 24 for both 49/2 and
    // -49/2. A negative denominator rounds like a negative quotient, and a zero denominator yields
    // 0.
    const Case cases[] = {
        // 49 / 2 = 24.5: the half rules part ways
        {49, 2, Rounding::HalfUp, 25},
        {49, 2, Rounding::HalfAwayFromZero, 25},
        {49, 2, Rounding::HalfEven, 24},
        {51, 2, Rounding::HalfEven, 26},
        {49, 2, Rounding::TowardZero, 24},
        {-49, 2, Rounding::HalfUp, -24},
        {-49, 2, Rounding::HalfAwayFromZero, -25},
        {-49, 2, Rounding::HalfEven, -24},
        {-49, 2, Rounding::TowardZero, -24},
        {-49, 2, Rounding::Down, -25},
        {-49, 2, Rounding::Up, -24},
        {49, -2, Rounding::Down, -25},
        // not a half: nearest, whatever the half rule
        {240001, 10000, Rounding::HalfEven, 24},
        {240001, 10000, Rounding::Up, 25},
        {249999, 10000, Rounding::Down, 24},
        {249999, 10000, Rounding::HalfUp, 25},
        {7, 0, Rounding::HalfUp, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(divideRounded(c.num, c.den, c.r), c.expected)
            << c.num << "/" << c.den << " rounding " << int(c.r);
}

TEST(FixedMathTest, QuotientsAreExactWhereBinaryFloatingPointFallsShort)
{
    struct Case {
        const char *what;
        Fixed got;
        Fixed expected;
    };
    // Worked values: 201/25 = 8.04 cut to three decimals is 80400, and 10/3 cut is 3.333, or
    // 33330. As a percentage, 26 of 30 is 86.666…%, rounded to 86.6667 (866667). Taking 2^50 of
    // 2^50 must still give exactly 100% (1000000).
    const Case cases[] = {
        {"201 / 25 cut to three decimals", quotientFixed(201, 25, 3, Rounding::Down), 80400},
        {"23 / 20 cut to two decimals", quotientFixed(23, 20, 2, Rounding::Down), 11500},
        {"10 / 3 cut to three decimals", quotientFixed(10, 3, 3, Rounding::Down), 33330},
        {"10 / 3 rounded to three decimals", quotientFixed(20, 3, 3, Rounding::HalfEven), 66670},
        {"29 of 50 as a percentage", percentageFixed(29, 50, 4, Rounding::HalfEven), 580000},
        {"26 of 30 as a percentage", percentageFixed(26, 30, 4, Rounding::HalfEven), 866667},
        // 1/128 = 0.78125 %: exactly half way at the fifth decimal
        {"1 of 128, half to even", percentageFixed(1, 128, 4, Rounding::HalfEven), 7812},
        {"1 of 128, half up", percentageFixed(1, 128, 4, Rounding::HalfUp), 7813},
        {"fixed over fixed: 1.6660 / 2.5 x 100",
         percentageFixed(16660, 25000, 4, Rounding::HalfEven), 666400},
        {"percentage on 0", percentageFixed(5, 0, 4, Rounding::HalfEven), 0},
        {"large numerator does not overflow",
         percentageFixed(qint64(1) << 50, qint64(1) << 50, 4, Rounding::Down),
         1000000},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(FixedMathTest, RoundingAndCuttingAFixedValue)
{
    struct Case {
        Fixed v;
        int decimals;
        Rounding r;
        Fixed expected;
    };
    // The decimals argument is how many of the four stored decimals remain. For example, 12353
    // (1.2353) cut to two decimals gives 12300, while Down on -12353 gives -12400. At zero
    // decimals, 25.5 and 26.5 both go to 26 under HalfEven.
    const Case cases[] = {
        {18750, 2, Rounding::HalfAwayFromZero, 18800}, // 1.875 listed with two decimals is 1.88
        {18750, 2, Rounding::TowardZero, 18700},
        {18749, 2, Rounding::HalfAwayFromZero, 18700},
        {12353, 3, Rounding::TowardZero, 12350},
        {12353, 2, Rounding::TowardZero, 12300},
        {-12353, 2, Rounding::TowardZero, -12300},
        {-12353, 2, Rounding::Down, -12400},
        {245000, 0, Rounding::HalfUp, 250000},
        {255000, 0, Rounding::HalfEven, 260000},
        {265000, 0, Rounding::HalfEven, 260000},
    };
    for (const Case &c : cases)
        EXPECT_EQ(roundFixed(c.v, c.decimals, c.r), c.expected) << c.v << " to " << c.decimals;
    // wholePart returns a plain integer rather than a Fixed, so -24.5 becomes -24 under HalfUp and
    // -25 away from zero.
    EXPECT_EQ(wholePart(-245000, Rounding::HalfUp), -24);
    EXPECT_EQ(wholePart(-245000, Rounding::HalfAwayFromZero), -25);
}

TEST(FixedMathTest, FormattingWritesDigitsWithoutThousandsSeparator)
{
    struct Case {
        QString got;
        const char *expected;
    };
    // The comma is the default separator, and a fourth argument replaces it. Going by these cases,
    // formatCut cuts to two decimals when given 2 and to three for any other value. The smallest
    // qint64 is written out in full with its sign.
    const Case cases[] = {
        {formatFixed(12345000, 2, Rounding::TowardZero), "1234,50"},
        {formatFixed(12345678, 3, Rounding::TowardZero), "1234,567"},
        {formatFixed(12345678, 3, Rounding::HalfAwayFromZero), "1234,568"},
        {formatFixed(12345678, 0, Rounding::TowardZero), "1234"},
        {formatFixed(-5000, 2, Rounding::TowardZero), "-0,50"},
        {formatFixed(-4, 2, Rounding::TowardZero), "0,00"}, // no minus before a zero
        {formatFixed(500, 3, Rounding::TowardZero, QLatin1Char('.')), "0.050"},
        {formatCut(12353, 3), "1,235"}, // 21 in 17 innings as P.moy
        {formatCut(12353, 2), "1,23"},
        {formatCut(12399, 0), "1,239"}, // any other setting than 2 shows three decimals
        {formatFixed(std::numeric_limits<qint64>::min(), 4, Rounding::TowardZero), "-922337203685477,5808"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, QString::fromLatin1(c.expected));
}
