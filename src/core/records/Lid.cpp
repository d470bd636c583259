/*
 * Converts a member record between the 314 bytes of LedenSW.dat and a Lid. fromBytes and toBytes
 * walk the same offsets in the same order, and the fields fill bytes 0 to 313 with no gap, so a
 * record read and written back gives the same bytes.
 */
#include "records/Lid.h"

namespace sw {

Lid Lid::fromBytes(const QByteArray &b)
{
    // The caller hands in exactly one whole record, as RecordFile gives it; the assertion runs
    // only in debug builds.
    Q_ASSERT(b.size() == Length);
    Lid r;
    r.Nummer = field::i32(b, 0);
    r.Voorletters = field::text(b, 4, 6);
    r.Achternaam = field::text(b, 10, 20);
    r.Adres = field::text(b, 30, 30);
    r.Postcode = field::text(b, 60, 7);
    r.Plaats = field::text(b, 67, 25);
    r.Telefoon = field::text(b, 92, 12);
    r.Mobiel = field::text(b, 104, 12);
    r.Email = field::text(b, 116, 40);
    // Disciplines step 8 bytes for the moyenne and 2 for the caramboles: d = 3 reads its moyenne
    // at 172 and its caramboles at 256.
    for (int d = 1; d <= 12; ++d) {
        r.Moyenne(d) = field::i64(b, 156 + 8 * (d - 1));
        r.Caramboles(d) = field::i16(b, 252 + 2 * (d - 1));
    }
    r.KadristDiscipline = field::i16(b, 276);
    for (int i = 1; i <= 3; ++i) {
        r.Reserve1(i) = field::i16(b, 278 + 2 * (i - 1));
        r.Reserve2(i) = field::i64(b, 284 + 8 * (i - 1));
        r.Reserve3(i) = field::i16(b, 308 + 2 * (i - 1));
    }
    return r;
}

QByteArray Lid::toBytes() const
{
    QByteArray b(Length, '\0');
    field::setI32(b, 0, Nummer);
    field::setText(b, 4, 6, Voorletters);
    field::setText(b, 10, 20, Achternaam);
    field::setText(b, 30, 30, Adres);
    field::setText(b, 60, 7, Postcode);
    field::setText(b, 67, 25, Plaats);
    field::setText(b, 92, 12, Telefoon);
    field::setText(b, 104, 12, Mobiel);
    field::setText(b, 116, 40, Email);
    for (int d = 1; d <= 12; ++d) {
        field::setI64(b, 156 + 8 * (d - 1), Moyenne(d));
        field::setI16(b, 252 + 2 * (d - 1), Caramboles(d));
    }
    field::setI16(b, 276, KadristDiscipline);
    for (int i = 1; i <= 3; ++i) {
        field::setI16(b, 278 + 2 * (i - 1), Reserve1(i));
        field::setI64(b, 284 + 8 * (i - 1), Reserve2(i));
        field::setI16(b, 308 + 2 * (i - 1), Reserve3(i));
    }
    return b;
}

} // namespace sw
