#pragma once

#include "records/Fields.h"

namespace sw {

// A player of a competition: record of the players file "DataSpelers_SWnnn.sws", 112 bytes.
struct Speler {
    static constexpr int Length = 112;

    qint32 Nummer = 0;
    QString Voorletters; // 10
    QString Achternaam;  // 20
    Arr1<Fixed, 4> Moyenne;
    Arr1<qint16, 4> Caramboles;
    qint16 Kadrist = 0;
    Arr1<qint16, 3> Reserve1;
    Arr1<qint64, 3> Reserve2;
    Arr1<qint16, 3> Reserve3;

    static Speler fromBytes(const QByteArray &b);
    QByteArray toBytes() const;
};

} // namespace sw
