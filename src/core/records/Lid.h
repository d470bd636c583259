/*
 * Holds one member record field by field, with each text field's width in bytes noted beside it;
 * Length is the sum of all widths and sizes, 314, and fromBytes expects exactly that many bytes.
 */
#pragma once

#include "records/Fields.h"

namespace sw {

// A member of the club: record of "LedenSW.dat", 314 bytes.
struct Lid {
    static constexpr int Length = 314;

    qint32 Nummer = 0;
    QString Voorletters;   // 6
    QString Achternaam;    // 20
    QString Adres;         // 30
    QString Postcode;      // 7
    QString Plaats;        // 25
    QString Telefoon;      // 12
    QString Mobiel;        // 12
    QString Email;         // 40
    Arr1<Fixed, 12> Moyenne;
    Arr1<qint16, 12> Caramboles;
    qint16 KadristDiscipline = 0;
    Arr1<qint16, 3> Reserve1;
    Arr1<qint64, 3> Reserve2;
    Arr1<qint16, 3> Reserve3;

    static Lid fromBytes(const QByteArray &b);
    QByteArray toBytes() const;
};

} // namespace sw
