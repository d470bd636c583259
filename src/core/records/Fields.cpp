#include "records/Fields.h"

#include "records/Cp1252.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace sw {

QString rtrim(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n);
}

double dateToSerial(const QDate &date)
{
    static const QDate epoch(1899, 12, 30);
    return static_cast<double>(epoch.daysTo(date));
}

QDate serialToDate(double serial)
{
    static const QDate epoch(1899, 12, 30);
    // The day numbers a date field can hold: 1 January 100 to 31 December 9999. Anything else
    // (NaN, an infinity, a value no date has, from a damaged file) is no date; it is tested as a
    // double first, since turning such a value into an integer is undefined.
    static const double first = static_cast<double>(epoch.daysTo(QDate(100, 1, 1)));
    static const double last = static_cast<double>(epoch.daysTo(QDate(9999, 12, 31)));
    if (!std::isfinite(serial))
        return {};
    // The whole-day part; a negative serial with a time part still belongs to the day before 0.
    const double day = std::floor(serial);
    if (day < first || day > last)
        return {};
    return epoch.addDays(static_cast<qint64>(day));
}

namespace field {

qint16 i16(const QByteArray &buf, int off) { return qFromLittleEndian<qint16>(buf.constData() + off); }
qint32 i32(const QByteArray &buf, int off) { return qFromLittleEndian<qint32>(buf.constData() + off); }
qint64 i64(const QByteArray &buf, int off) { return qFromLittleEndian<qint64>(buf.constData() + off); }

double f64(const QByteArray &buf, int off)
{
    const quint64 bits = qFromLittleEndian<quint64>(buf.constData() + off);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

QString text(const QByteArray &buf, int off, int width) { return Cp1252::decode(buf.constData() + off, width); }

void setI16(QByteArray &buf, int off, qint16 v) { qToLittleEndian(v, buf.data() + off); }
void setI32(QByteArray &buf, int off, qint32 v) { qToLittleEndian(v, buf.data() + off); }
void setI64(QByteArray &buf, int off, qint64 v) { qToLittleEndian(v, buf.data() + off); }

void setF64(QByteArray &buf, int off, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian(bits, buf.data() + off);
}

void setText(QByteArray &buf, int off, int width, const QString &v)
{
    QByteArray bytes = Cp1252::encode(v).left(width);
    std::memcpy(buf.data() + off, bytes.constData(), bytes.size());
    std::memset(buf.data() + off + bytes.size(), ' ', width - bytes.size());
}

} // namespace field
} // namespace sw
