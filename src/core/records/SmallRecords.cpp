/*
 * Converts the three records with one fixed layout each (club name, label margins, help topic)
 * between their stored bytes and their structs; each toBytes writes the offsets its fromBytes
 * reads, into a zero-filled buffer of Length bytes.
 */
#include "records/SmallRecords.h"

namespace sw {

ClubNaamRecord ClubNaamRecord::fromBytes(const QByteArray &b)
{
    ClubNaamRecord r;
    r.ClubNaam = field::text(b, 0, 40);
    return r;
}

QByteArray ClubNaamRecord::toBytes() const
{
    QByteArray b(Length, '\0');
    field::setText(b, 0, 40, ClubNaam);
    return b;
}

EtiketMarges EtiketMarges::fromBytes(const QByteArray &b)
{
    EtiketMarges r;
    // The four arrays lie one after another, 10 bytes each: index 2 reads offsets 2, 12, 22 and
    // 32.
    for (int i = 1; i <= 5; ++i) {
        r.TopMarge(i) = field::i16(b, 0 + 2 * (i - 1));
        r.LinkerMarge(i) = field::i16(b, 10 + 2 * (i - 1));
        r.Horizontaal(i) = field::i16(b, 20 + 2 * (i - 1));
        r.Verticaal(i) = field::i16(b, 30 + 2 * (i - 1));
    }
    return r;
}

QByteArray EtiketMarges::toBytes() const
{
    QByteArray b(Length, '\0');
    for (int i = 1; i <= 5; ++i) {
        field::setI16(b, 0 + 2 * (i - 1), TopMarge(i));
        field::setI16(b, 10 + 2 * (i - 1), LinkerMarge(i));
        field::setI16(b, 20 + 2 * (i - 1), Horizontaal(i));
        field::setI16(b, 30 + 2 * (i - 1), Verticaal(i));
    }
    return b;
}

HelpOnderwerp HelpOnderwerp::fromBytes(const QByteArray &b)
{
    HelpOnderwerp r;
    r.Nummer = field::i16(b, 0);
    r.Titel = field::text(b, 2, 30);
    r.Tekst = field::text(b, 32, 2000);
    // Keyword i takes 25 bytes from 2032; keyword 5 starts at 2132 and ends on byte 2156, the last
    // of the 2157.
    for (int i = 1; i <= 5; ++i)
        r.Trefwoord(i) = field::text(b, 2032 + 25 * (i - 1), 25);
    return r;
}

QByteArray HelpOnderwerp::toBytes() const
{
    QByteArray b(Length, '\0');
    field::setI16(b, 0, Nummer);
    field::setText(b, 2, 30, Titel);
    field::setText(b, 32, 2000, Tekst);
    for (int i = 1; i <= 5; ++i)
        field::setText(b, 2032 + 25 * (i - 1), 25, Trefwoord(i));
    return b;
}

} // namespace sw
