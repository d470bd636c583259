/*
 * Converts a game result between its 116 stored bytes and an Uitslag: 16 bytes of game fields, two
 * 32-byte player sides, and 36 reserve bytes carried along unread.
 */
#include "records/Uitslag.h"

#include <cstring>

namespace sw {

// off is where the side starts in the game record, 16 for Speler1 and 48 for Speler2, so one
// reader serves both.
UitslagSpeler UitslagSpeler::fromBytes(const QByteArray &b, int off)
{
    UitslagSpeler s;
    s.Nummer = field::i32(b, off + 0);
    s.CarAangepast = field::i16(b, off + 4);
    s.CarStandaard = field::i16(b, off + 6);
    s.Car = field::i16(b, off + 8);
    s.MoyStandaard = field::i64(b, off + 10);
    s.Moy = field::i64(b, off + 18);
    s.HS = field::i16(b, off + 26);
    s.Punten = field::i16(b, off + 28);
    s.Resultaat = field::i16(b, off + 30);
    return s;
}

void UitslagSpeler::toBytes(QByteArray &b, int off) const
{
    field::setI32(b, off + 0, Nummer);
    field::setI16(b, off + 4, CarAangepast);
    field::setI16(b, off + 6, CarStandaard);
    field::setI16(b, off + 8, Car);
    field::setI64(b, off + 10, MoyStandaard);
    field::setI64(b, off + 18, Moy);
    field::setI16(b, off + 26, HS);
    field::setI16(b, off + 28, Punten);
    field::setI16(b, off + 30, Resultaat);
}

Uitslag Uitslag::fromBytes(const QByteArray &b)
{
    Q_ASSERT(b.size() == Length);
    Uitslag r;
    r.Datum = field::f64(b, 0);
    r.Ronde = field::i16(b, 8);
    r.BeurtenAangepast = field::i16(b, 10);
    r.Uitgespeeld = field::i16(b, 12);
    r.Beurten = field::i16(b, 14);
    r.Speler1 = UitslagSpeler::fromBytes(b, 16);
    r.Speler2 = UitslagSpeler::fromBytes(b, 48);
    // The reserve bytes are kept as stored so that toBytes writes them back unchanged.
    r.Reserve = b.mid(80, 36);
    return r;
}

QByteArray Uitslag::toBytes() const
{
    QByteArray b(Length, '\0');
    field::setF64(b, 0, Datum);
    field::setI16(b, 8, Ronde);
    field::setI16(b, 10, BeurtenAangepast);
    field::setI16(b, 12, Uitgespeeld);
    field::setI16(b, 14, Beurten);
    Speler1.toBytes(b, 16);
    Speler2.toBytes(b, 48);
    // A Reserve shorter than 36 bytes leaves the rest of the zero fill; a longer one is cut at 36.
    std::memcpy(b.data() + 80, Reserve.constData(), qMin<qsizetype>(36, Reserve.size()));
    return b;
}

} // namespace sw
