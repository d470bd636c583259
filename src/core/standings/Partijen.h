#pragma once

#include "records/Uitslag.h"

#include <QList>
#include <QString>

namespace sw {

// What the matrix and the game overviews read of a stored game. Read straight from the records
// without their spare bytes: a results file of tens of thousands of games is read in a few
// milliseconds this way.
struct Partij {
    double Datum = 0.0;
    qint16 Ronde = 0;
    qint16 Beurten = 0;
    UitslagSpeler Speler1;
    UitslagSpeler Speler2;
};

// Every game of the results file at pad, in file order; none when the file is missing (which stays
// missing).
QList<Partij> leesPartijen(const QString &pad);

// The games of results-file records as read.
QList<Partij> partijenUit(const QList<QByteArray> &records);

// The game of one results-file record.
Partij partijUit(const QByteArray &record);

// The same fields of results in hand.
QList<Partij> partijen(const QList<Uitslag> &uitslagen);

} // namespace sw
