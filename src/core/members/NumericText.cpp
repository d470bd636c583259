#include "members/NumericText.h"

#include <limits>

namespace sw {
namespace {

// The leading number of a text: sign, integer digits and fraction digits, as written.
struct Parsed {
    bool negative = false;
    QString whole;
    QString fraction;
};

Parsed parse(const QString &text)
{
    Parsed p;
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        p.negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            (point ? p.fraction : p.whole).append(c);
        else if (c == QLatin1Char('.') && !point)
            point = true;
        else
            break;
    }
    return p;
}

// Digits to a non-negative 128-bit value, saturating far above any 64-bit result.
__int128 digitsValue(const QString &digits)
{
    constexpr __int128 cap = static_cast<__int128>(1) << 100;
    __int128 v = 0;
    for (QChar c : digits) {
        if (v < cap)
            v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

qint64 clampTo(__int128 v, qint64 lo, qint64 hi)
{
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return static_cast<qint64>(v);
}

} // namespace

Fixed fixedFromText(const QString &text)
{
    const Parsed p = parse(text);
    const QString four = p.fraction.left(4).leftJustified(4, QLatin1Char('0'));
    __int128 units = digitsValue(p.whole) * 10000 + digitsValue(four);
    // Half away from zero: the fifth decimal decides.
    if (p.fraction.size() > 4 && p.fraction.at(4) >= QLatin1Char('5'))
        ++units;
    if (p.negative)
        units = -units;
    return clampTo(units, std::numeric_limits<Fixed>::min(), std::numeric_limits<Fixed>::max());
}

qint64 wholeFromText(const QString &text, qint64 lo, qint64 hi)
{
    const Parsed p = parse(text);
    __int128 v = digitsValue(p.whole);
    // Half to even: above one half rounds up, exactly one half only to an even number.
    const QString f = p.fraction;
    if (!f.isEmpty()) {
        const int first = f.at(0).unicode() - '0';
        bool restNonZero = false;
        for (qsizetype i = 1; i < f.size(); ++i)
            restNonZero = restNonZero || f.at(i) != QLatin1Char('0');
        if (first > 5 || (first == 5 && (restNonZero || v % 2 == 1)))
            ++v;
    }
    if (p.negative)
        v = -v;
    return clampTo(v, lo, hi);
}

QString fixedToPlainText(Fixed value)
{
    const bool negative = value < 0;
    // Through unsigned arithmetic so that the most negative value has a magnitude too.
    const quint64 magnitude =
        negative ? quint64(0) - static_cast<quint64>(value) : static_cast<quint64>(value);
    QString out = QString::number(magnitude / 10000);
    QString fraction = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        out += QLatin1Char('.') + fraction;
    return negative ? QLatin1Char('-') + out : out;
}

} // namespace sw
