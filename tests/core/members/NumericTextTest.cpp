/*
 * Table-driven tests of three conversions. fixedFromText reads a box text into a Fixed with four
 * decimals, so 2.5 is 25000. wholeFromText reads a text into a whole number kept within given
 * bounds. fixedToPlainText writes a Fixed as text without trailing zeros that reads back to the
 * same value.
 */
#include "members/NumericText.h"

#include <gtest/gtest.h>
#include <limits>

using namespace sw;

TEST(NumericText, FixedValueOfABoxText)
{
    struct Case {
        const char *text;
        Fixed expected;
    };
    // Leading blanks are skipped and reading stops at the first character that is neither a digit
    // nor the first point, so "1.2.3" gives 1.2. A fifth decimal rounds the fourth, so ".12345"
    // gives 1235 and ".00004" gives 0. Text too large for a Fixed gives its highest value.
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {".", 0},
        {"2.5", 25000},
        {"  2.5x", 25000},
        {"1.2.3", 12000},
        {".85", 8500},
        {"1.", 10000},
        {"0.1", 1000},
        {"999999", 9999990000},
        {".12345", 1235},
        {".00004", 0},
        {"1.23449", 12345},
        {"-0.5", -5000},
        {" -", 0},
        {"9999999999999999999999", std::numeric_limits<Fixed>::max()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fixedFromText(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(NumericText, WholeValueRoundsHalfToEvenAndStaysInRange)
{
    struct Case {
        const char *text;
        qint64 expected;
    };
    // Half-way values go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values outside the
    // passed bounds are clamped, so 70000 gives 32767.
    const Case cases[] = {
        {"", 0},     {"30", 30},  {"007", 7},   {"12x3", 12}, {"2.5", 2},       {"3.5", 4},
        {"2.51", 3}, {"2.49", 2}, {"-12", -12}, {"1.2.9", 1}, {"70000", 32767}, {"-70000", -32768},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wholeFromText(QString::fromLatin1(c.text), -32768, 32767), c.expected) << c.text;
}

TEST(NumericText, PlainTextReadsBackToTheSameValue)
{
    struct Case {
        Fixed value;
        const char *text;
    };
    const Case cases[] = {{0, "0"},          {25000, "2.5"}, {10000, "1"},           {5000, "0.5"},
                          {12345, "1.2345"}, {1, "0.0001"},  {9999990000, "999999"}, {-8500, "-0.85"}};
    for (const Case &c : cases) {
        EXPECT_EQ(fixedToPlainText(c.value), QString::fromLatin1(c.text));
        EXPECT_EQ(fixedFromText(fixedToPlainText(c.value)), c.value);
    }
    // The lowest Fixed has no positive counterpart of its type, yet its text must still show every
    // digit.
    const Fixed lowest = std::numeric_limits<Fixed>::min();
    EXPECT_EQ(fixedToPlainText(lowest), QStringLiteral("-922337203685477.5808"));
}
