/*
 * Builds the round matrix from the players and results. matrixSpelers sorts the players by matrix
 * name. matrixPosities gives each member number its first 1-based place in that list, and
 * vulMatrix uses those places to colour an n x n grid of cells. nogTeSpelen works from the same
 * list, using a set of pairs that have met instead of the grid.
 */
#include "standings/Matrix.h"

#include "shell/NameOrder.h"

#include <QSet>
#include <algorithm>

namespace sw {

QString matrixNaam(const Speler &s)
{
    // Only the first character of the initials is kept: "Jansen   " with "P.J." gives "Jansen, P".
    return rtrim(s.Achternaam) + QStringLiteral(", ") + s.Voorletters.left(1);
}

QList<MatrixSpeler> matrixSpelers(const QList<Speler> &spelers)
{
    QList<MatrixSpeler> out;
    out.reserve(spelers.size());
    // Targets come from the first record with the number, as a lookup from record 1 finds it.
    QHash<qint32, std::array<qint16, 4>> eerste;
    for (const Speler &s : spelers)
        if (!eerste.contains(s.Nummer))
            eerste.insert(s.Nummer, {s.Caramboles(1), s.Caramboles(2), s.Caramboles(3), s.Caramboles(4)});
    // Every record gets an entry, so a repeated number is listed twice, both times with the first
    // record's targets.
    for (const Speler &s : spelers)
        out.append({s.Nummer, matrixNaam(s), eerste.value(s.Nummer)});
    std::stable_sort(out.begin(), out.end(),
                     [](const MatrixSpeler &a, const MatrixSpeler &b) { return nameLess(a.naam, b.naam); });
    return out;
}

qint16 spelerCaramboles(const QList<Speler> &spelers, qint32 nummer, qint16 ronde)
{
    if (ronde < 1 || ronde > 4)
        return 0;
    for (const Speler &s : spelers)
        if (s.Nummer == nummer)
            return s.Caramboles(ronde);
    return 0;
}

QHash<qint32, int> matrixPosities(const QList<MatrixSpeler> &spelers)
{
    QHash<qint32, int> posities;
    posities.reserve(spelers.size());
    // A repeated number keeps its first place, so the later entry with that number never receives
    // a result in vulMatrix.
    for (int k = 0; k < spelers.size(); ++k)
        if (!posities.contains(spelers.at(k).nummer))
            posities.insert(spelers.at(k).nummer, k + 1);
    return posities;
}

namespace {

void zet(MatrixCel &cel, const UitslagSpeler &s, bool puntenInMatrix)
{
    switch (s.Resultaat) {
    case 2:
        cel.kleur = CelKleur::Winst;
        break;
    case 1:
        cel.kleur = CelKleur::Remise;
        break;
    case 0:
        cel.kleur = CelKleur::Verlies;
        break;
    default:
        break;
    }
    // The points are set even when Resultaat leaves the colour unchanged.
    if (puntenInMatrix) {
        cel.metPunten = true;
        cel.punten = s.Punten;
    }
}

quint64 paar(qint32 a, qint32 b)
{
    // The smaller number goes in the high half, so a pair has one key in either order: paar(7, 3)
    // and paar(3, 7) both give 3 << 32 | 7. The cast through quint32 keeps a negative number from
    // spilling into the other half.
    const auto [lo, hi] = std::minmax(a, b);
    return (quint64(quint32(lo)) << 32) | quint32(hi);
}

} // namespace

ResultatenMatrix vulMatrix(const QList<MatrixSpeler> &spelers, const QList<Partij> &uitslagen, qint16 ronde,
                           bool puntenInMatrix)
{
    ResultatenMatrix m;
    m.n = int(spelers.size());
    // Every cell starts as not played.
    m.cellen.resize(qsizetype(m.n) * m.n);
    const QHash<qint32, int> posities = matrixPosities(spelers);
    for (const Partij &u : uitslagen) {
        if (u.Ronde != ronde)
            continue;
        const int p = posities.value(u.Speler1.Nummer, 0);
        const int q = posities.value(u.Speler2.Nummer, 0);
        if (p == 0 || q == 0)
            continue;
        // A game of a player against himself hits the diagonal cell twice, and the second side's
        // values stay.
        zet(m.cel(p, q), u.Speler1, puntenInMatrix);
        zet(m.cel(q, p), u.Speler2, puntenInMatrix);
    }
    return m;
}

QList<QList<int>> nogTeSpelen(const QList<MatrixSpeler> &spelers, const QList<Partij> &uitslagen,
                              qint16 ronde)
{
    QSet<quint64> ontmoet;
    for (const Partij &u : uitslagen)
        if (u.Ronde == ronde)
            ontmoet.insert(paar(u.Speler1.Nummer, u.Speler2.Nummer));
    QList<QList<int>> out;
    out.reserve(spelers.size());
    for (const MatrixSpeler &p : spelers) {
        QList<int> tegen;
        for (int o = 0; o < spelers.size(); ++o) {
            const qint32 nummer = spelers.at(o).nummer;
            // Entries sharing his number are skipped, so a repeated record never lists its twin.
            if (nummer != p.nummer && !ontmoet.contains(paar(p.nummer, nummer)))
                tegen.append(o);
        }
        out.append(tegen);
    }
    return out;
}

} // namespace sw
