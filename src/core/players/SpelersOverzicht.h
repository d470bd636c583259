#pragma once

#include "records/Speler.h"
#include "records/Uitslag.h"

#include <QList>
#include <QString>

namespace sw {

// A count of games as at least three digits: "007", "012", "123", "1234".
QString DrieCijfers(qint32 n);

// A whole number as the classic number-to-text conversion writes it: a blank in the sign position
// of a number that is not negative (" 30"), the minus sign otherwise ("-5").
QString getalMetTeken(qint64 n);

// The games of each player, in the players' order: every result whose either side carries his
// number counts, whatever its round.
QList<qint32> telPartijen(const QList<Speler> &spelers, const QList<Uitslag> &uitslagen);

// One row of the players overview for a round (1 to 4), with the texts the list shows.
struct OverzichtRij {
    QString nr;
    QString naam;
    QString vl;
    QString stCar;
    QString stMoy;
    QString partijen;
};
OverzichtRij overzichtRij(const Speler &s, int ronde, qint32 partijen, qint16 decimalen);

} // namespace sw
