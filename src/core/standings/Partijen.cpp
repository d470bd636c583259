/*
 * Turns results-file records into Partij values, either by reading the file at a path through
 * RecordFile or from Uitslag values already in memory. Every path keeps the input order, one game
 * per record or result.
 */
#include "standings/Partijen.h"

#include "records/RecordFile.h"

namespace sw {

QList<Partij> leesPartijen(const QString &pad)
{
    // Each record is Uitslag::Length bytes long, the whole stored result.
    return partijenUit(RecordFile(pad, Uitslag::Length).readAll());
}

QList<Partij> partijenUit(const QList<QByteArray> &records)
{
    QList<Partij> out;
    out.reserve(records.size());
    for (const QByteArray &b : records)
        out.append(partijUit(b));
    return out;
}

Partij partijUit(const QByteArray &b)
{
    Partij p;
    // Only these offsets are read. Bytes 10 to 13 are skipped, and each player's block starts 32
    // bytes after the previous one (16 and 48).
    p.Datum = field::f64(b, 0);
    p.Ronde = field::i16(b, 8);
    p.Beurten = field::i16(b, 14);
    p.Speler1 = UitslagSpeler::fromBytes(b, 16);
    p.Speler2 = UitslagSpeler::fromBytes(b, 48);
    return p;
}

QList<Partij> partijen(const QList<Uitslag> &uitslagen)
{
    QList<Partij> out;
    out.reserve(uitslagen.size());
    for (const Uitslag &u : uitslagen)
        out.append({u.Datum, u.Ronde, u.Beurten, u.Speler1, u.Speler2});
    return out;
}

} // namespace sw
