#pragma once

#include "records/Fields.h"

namespace sw {

// The club's name: the one record of "Clubnaam_Stootwerk.dat", 40 bytes.
struct ClubNaamRecord {
    static constexpr int Length = 40;
    QString ClubNaam; // 40

    static ClubNaamRecord fromBytes(const QByteArray &b);
    QByteArray toBytes() const;
};

// Label margins per sheet format: the one record of "Etiketten_SW.dat", 40 bytes.
struct EtiketMarges {
    static constexpr int Length = 40;
    Arr1<qint16, 5> TopMarge;
    Arr1<qint16, 5> LinkerMarge;
    Arr1<qint16, 5> Horizontaal;
    Arr1<qint16, 5> Verticaal;

    static EtiketMarges fromBytes(const QByteArray &b);
    QByteArray toBytes() const;
};

// A help topic: record of "StootwerkHelp.hlp", 2157 bytes.
struct HelpOnderwerp {
    static constexpr int Length = 2157;
    qint16 Nummer = 0;
    QString Titel; // 30
    QString Tekst; // 2000
    Arr1<QString, 5> Trefwoord; // 25 each

    static HelpOnderwerp fromBytes(const QByteArray &b);
    QByteArray toBytes() const;
};

// The competition counter "IndexSW.dat": records of one Integer, record k holding k.
constexpr int IndexRecordLength = 2;

} // namespace sw
