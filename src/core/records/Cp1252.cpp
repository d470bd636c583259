/*
 * Maps between Windows-1252 bytes and Qt strings, one byte per character. Only bytes 0x80 to 0x9F
 * differ from Latin-1; they go through kHigh, and the reverse lookup is built from the same table
 * on first use. A character with no byte in the code page becomes '?'.
 */
#include "records/Cp1252.h"

#include <array>
#include <unordered_map>

namespace sw::Cp1252 {
namespace {

// Unicode code points of bytes 0x80 to 0x9F; the others equal their byte value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t toUnicode(unsigned char b)
{
    // Bytes below 0x80 and from 0xA0 to 0xFF equal their Latin-1 code points.
    if (b >= 0x80 && b <= 0x9F)
        return kHigh[b - 0x80];
    return b;
}

const std::unordered_map<char16_t, char> &reverseTable()
{
    // A function-local static is initialised once, on the first call, and thread-safely by the
    // language's rules.
    static const std::unordered_map<char16_t, char> table = [] {
        std::unordered_map<char16_t, char> t;
        for (int b = 0x80; b <= 0x9F; ++b)
            t.emplace(kHigh[b - 0x80], static_cast<char>(b));
        return t;
    }();
    return table;
}

} // namespace

QString decode(const char *data, int size)
{
    QString out;
    // One QChar per byte, so the string is as long as the data.
    out.resize(size);
    for (int i = 0; i < size; ++i)
        out[i] = QChar(toUnicode(static_cast<unsigned char>(data[i])));
    return out;
}

QString decode(const QByteArray &bytes) { return decode(bytes.constData(), bytes.size()); }

char encodeChar(QChar c)
{
    const char16_t u = c.unicode();
    // Only code points outside the byte-identical ranges need the table.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    const auto &rev = reverseTable();
    auto it = rev.find(u);
    return it == rev.end() ? '?' : it->second;
}

QByteArray encode(const QString &text)
{
    QByteArray out;
    // At most one byte per UTF-16 unit, and fewer when a surrogate pair collapses.
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is one character to the user: one '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append('?');
            ++i;
            continue;
        }
        out.append(encodeChar(c));
    }
    return out;
}

} // namespace sw::Cp1252
