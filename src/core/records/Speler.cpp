/*
 * Converts a competition player between the 112 bytes of a players file and a Speler; fromBytes
 * and toBytes use the same offsets, and the fields fill bytes 0 to 111 with no gap.
 */
#include "records/Speler.h"

namespace sw {

Speler Speler::fromBytes(const QByteArray &b)
{
    Q_ASSERT(b.size() == Length);
    Speler r;
    r.Nummer = field::i32(b, 0);
    r.Voorletters = field::text(b, 4, 10);
    r.Achternaam = field::text(b, 14, 20);
    // Four moyennes of 8 bytes from 34, then four caramboles of 2 bytes from 66: k = 4 reads
    // offsets 58 and 72.
    for (int k = 1; k <= 4; ++k) {
        r.Moyenne(k) = field::i64(b, 34 + 8 * (k - 1));
        r.Caramboles(k) = field::i16(b, 66 + 2 * (k - 1));
    }
    r.Kadrist = field::i16(b, 74);
    for (int i = 1; i <= 3; ++i) {
        r.Reserve1(i) = field::i16(b, 76 + 2 * (i - 1));
        r.Reserve2(i) = field::i64(b, 82 + 8 * (i - 1));
        r.Reserve3(i) = field::i16(b, 106 + 2 * (i - 1));
    }
    return r;
}

QByteArray Speler::toBytes() const
{
    QByteArray b(Length, '\0');
    field::setI32(b, 0, Nummer);
    field::setText(b, 4, 10, Voorletters);
    field::setText(b, 14, 20, Achternaam);
    for (int k = 1; k <= 4; ++k) {
        field::setI64(b, 34 + 8 * (k - 1), Moyenne(k));
        field::setI16(b, 66 + 2 * (k - 1), Caramboles(k));
    }
    field::setI16(b, 74, Kadrist);
    for (int i = 1; i <= 3; ++i) {
        field::setI16(b, 76 + 2 * (i - 1), Reserve1(i));
        field::setI64(b, 82 + 8 * (i - 1), Reserve2(i));
        field::setI16(b, 106 + 2 * (i - 1), Reserve3(i));
    }
    return b;
}

} // namespace sw
