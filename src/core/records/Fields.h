#pragma once

#include "records/AppError.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

namespace sw {

// Moyennes and percentages: the value times 10,000 in a signed 64-bit integer.
using Fixed = qint64;
constexpr Fixed kFixedOne = 10000;

// An array indexed from 1 as the record types declare it ("Moyenne (1 To 12)"). An index out of
// range (a damaged file's discipline or round code) raises error 9 instead of touching memory.
template <class T, int N> class Arr1
{
public:
    T &operator()(int i) { return m_items[check(i)]; }
    const T &operator()(int i) const { return m_items[check(i)]; }
    T &operator[](int i) { return m_items[check(i)]; }
    const T &operator[](int i) const { return m_items[check(i)]; }
    static constexpr int size() { return N; }
    static constexpr bool inRange(int i) { return i >= 1 && i <= N; }
    bool operator==(const Arr1 &) const = default;

private:
    static int check(int i)
    {
        if (i < 1 || i > N)
            throw AppError(ErrorNumber::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        return i - 1;
    }
    std::array<T, N> m_items{};
};

// Text with its trailing blanks removed (leading blanks stay), as every reader of a field uses it.
QString rtrim(const QString &text);

// Day numbers of the date fields: days since 1899-12-30, the fraction the time of day.
double dateToSerial(const QDate &date);
// The date of a stored day number; an invalid QDate (shown as an empty text) for a number that
// is not finite or lies outside the years 100 to 9999.
QDate serialToDate(double serial);

// Little-endian field access on a record buffer. Offsets are checked by the caller's record layout.
namespace field {
qint16 i16(const QByteArray &buf, int off);
qint32 i32(const QByteArray &buf, int off);
qint64 i64(const QByteArray &buf, int off);
double f64(const QByteArray &buf, int off);
QString text(const QByteArray &buf, int off, int width); // as stored, blanks included
void setI16(QByteArray &buf, int off, qint16 v);
void setI32(QByteArray &buf, int off, qint32 v);
void setI64(QByteArray &buf, int off, qint64 v);
void setF64(QByteArray &buf, int off, double v);
// Cut to the width or padded with blanks; characters outside Windows-1252 become '?'.
void setText(QByteArray &buf, int off, int width, const QString &v);
} // namespace field

} // namespace sw
