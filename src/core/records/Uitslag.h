#pragma once

#include "records/Fields.h"

namespace sw {

// One player's side of a game, 32 bytes inside an Uitslag.
struct UitslagSpeler {
    static constexpr int Length = 32;

    qint32 Nummer = 0;
    qint16 CarAangepast = 0;
    qint16 CarStandaard = 0;
    qint16 Car = 0;
    Fixed MoyStandaard = 0;
    Fixed Moy = 0;
    qint16 HS = 0;
    qint16 Punten = 0;
    qint16 Resultaat = 0;

    static UitslagSpeler fromBytes(const QByteArray &b, int off);
    void toBytes(QByteArray &b, int off) const;
};

// A game: record of the results file "DataUitslag_SWnnn.swu", 116 bytes.
struct Uitslag {
    static constexpr int Length = 116;

    double Datum = 0.0;
    qint16 Ronde = 0;
    qint16 BeurtenAangepast = 0;
    qint16 Uitgespeeld = 0;
    qint16 Beurten = 0;
    UitslagSpeler Speler1;
    UitslagSpeler Speler2;
    QByteArray Reserve = QByteArray(36, '\0');

    static Uitslag fromBytes(const QByteArray &b);
    QByteArray toBytes() const;
};

} // namespace sw
