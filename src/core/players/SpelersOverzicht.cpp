/*
 * Turns player records and results into the texts of the players overview. telPartijen counts each
 * player's games in one pass, and overzichtRij formats one player's number, names, caramboles,
 * moyenne and that count for the chosen round.
 */
#include "players/SpelersOverzicht.h"

#include "shell/FixedMath.h"
#include "shell/ModStootwerk.h"

#include <QHash>

namespace sw {

QString DrieCijfers(qint32 n)
{
    const QString digits = QString::number(n);
    if (n <= 9)
        return QStringLiteral("00") + digits;
    if (n <= 99)
        return QStringLiteral("0") + digits;
    return digits;
}

QString getalMetTeken(qint64 n)
{
    // Zero counts as not negative, so 0 gives " 0".
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

QList<qint32> telPartijen(const QList<Speler> &spelers, const QList<Uitslag> &uitslagen)
{
    // Games per number in one pass over the results, not one pass per player.
    QHash<qint32, qint32> perNummer;
    perNummer.reserve(spelers.size());
    for (const Uitslag &u : uitslagen) {
        ++perNummer[u.Speler1.Nummer];
        // A result with the same number on both sides counts once for that player, not twice.
        if (u.Speler2.Nummer != u.Speler1.Nummer)
            ++perNummer[u.Speler2.Nummer];
    }
    QList<qint32> counts;
    counts.reserve(spelers.size());
    // A player with no result gets 0 from value(); two records with the same number get the same
    // count.
    for (const Speler &s : spelers)
        counts.append(perNummer.value(s.Nummer));
    return counts;
}

OverzichtRij overzichtRij(const Speler &s, int ronde, qint32 partijen, qint16 decimalen)
{
    OverzichtRij r;
    r.nr = ZesCijfers(s.Nummer);
    r.naam = rtrim(s.Achternaam);
    r.vl = rtrim(s.Voorletters);
    r.stCar = getalMetTeken(s.Caramboles(ronde));
    // Int(m x 100) / 100: cut off downwards, never rounded.
    r.stMoy = formatFixed(s.Moyenne(ronde), shownDecimals(decimalen), Rounding::Down);
    r.partijen = DrieCijfers(partijen);
    return r;
}

} // namespace sw
