/*
 * Makes the text rows of two overviews: the games played on one date, and one player's games per
 * chosen round with his subtotals and total. The overzicht helpers write a side's moyenne and
 * percentages with the competition's decimals, cut down. spelerNamen maps each number to the name
 * shown. overzichtPerSpeler reads the players file, then decodes only the results that hold the
 * player, and takes his figures from standingsRowOf on those games alone.
 */
#include "standings/Overzichten.h"

#include "records/RecordFile.h"
#include "shell/FixedMath.h"
#include "standings/BerekenStand.h"

#include <algorithm>

namespace sw {

namespace {

QString getal(qint64 v)
{
    return QString::number(v);
}

// The shown text of a cut value: d decimals with the comma.
QString cut(Fixed v, qint16 decimalen)
{
    return formatCut(v, decimalen);
}

int decimals(qint16 decimalen)
{
    return shownDecimals(decimalen);
}

} // namespace

QString overzichtMoy(const UitslagSpeler &s, qint16 decimalen)
{
    return formatFixed(s.Moy, decimals(decimalen), Rounding::Down);
}

QString overzichtPctCar(const UitslagSpeler &s, qint16 decimalen)
{
    const int d = decimals(decimalen);
    // The percentage is computed with the shown decimals, rounding down, and then written with the
    // same decimals.
    return formatFixed(percentageFixed(s.Car, s.CarStandaard, d, Rounding::Down), d, Rounding::Down);
}

QString overzichtPctMoy(const UitslagSpeler &s, qint16 decimalen)
{
    const int d = decimals(decimalen);
    // Both are fixed point on the same scale, so their quotient is the plain one; a standard
    // moyenne of 0 gives 0.
    return formatFixed(percentageFixed(s.Moy, s.MoyStandaard, d, Rounding::Down), d, Rounding::Down);
}

QHash<qint32, QString> spelerNamen(const QList<Speler> &spelers)
{
    QHash<qint32, QString> namen;
    namen.reserve(spelers.size());
    // The first record with a number names him; a number that is not in the file later looks up an
    // empty name.
    for (const Speler &s : spelers)
        if (!namen.contains(s.Nummer))
            namen.insert(s.Nummer, rtrim(s.Achternaam) + QStringLiteral(", ") + rtrim(s.Voorletters));
    return namen;
}

QString datumTekst(const QDate &datum)
{
    return datum.toString(QStringLiteral("dd-MM-yyyy"));
}

QList<QStringList> overzichtOpDatum(const QList<Partij> &uitslagen, const QHash<qint32, QString> &namen,
                                    const QDate &datum, qint16 decimalen)
{
    QList<QStringList> rijen;
    for (const Partij &u : uitslagen) {
        if (serialToDate(u.Datum) != datum)
            continue;
        QStringList r;
        r.reserve(18);
        // Row layout: the round with a leading blank, eight cells per side, and one empty cell
        // between the sides, 18 in all.
        r << QLatin1Char(' ') + getal(u.Ronde);
        const auto kant = [&](const UitslagSpeler &s) {
            r << namen.value(s.Nummer) << getal(s.Car) << getal(u.Beurten) << getal(s.HS)
              << overzichtMoy(s, decimalen) << getal(s.Punten) << overzichtPctCar(s, decimalen)
              << overzichtPctMoy(s, decimalen);
        };
        kant(u.Speler1);
        r << QString();
        kant(u.Speler2);
        rijen << r;
    }
    // The round texts compare as text; for rounds 1 to 4, " 1" to " 4" sort like the numbers, and
    // the stable sort keeps file order within a round.
    std::stable_sort(rijen.begin(), rijen.end(),
                     [](const QStringList &a, const QStringList &b) { return a.at(0) < b.at(0); });
    return rijen;
}

qint16 rondeMasker(const std::array<bool, 4> &rondes)
{
    // Each chosen round adds its decimal place: rounds 1 and 3 give 1000 + 10 = 1010, and no round
    // gives 0.
    return qint16((rondes[0] ? 1000 : 0) + (rondes[1] ? 100 : 0) + (rondes[2] ? 10 : 0) +
                  (rondes[3] ? 1 : 0));
}

namespace {

QStringList standRij(const QString &eerste, const QString &ronde, const StandingsRow &r, qint16 decimalen)
{
    QStringList cellen = {eerste,
                          ronde,
                          getal(r.caramboles),
                          getal(r.beurten),
                          getal(r.hoogsteSerie),
                          cut(r.moyenne, decimalen),
                          getal(r.punten),
                          cut(r.pctCaramboles, decimalen),
                          cut(r.pctMoyenne, decimalen)};
    // Padded to the 16 columns of spelRij; the nine figures stand in the same columns as a game
    // row's own side.
    while (cellen.size() < 16)
        cellen << QString();
    return cellen;
}

QStringList spelRij(const Partij &u, const UitslagSpeler &eigen, const UitslagSpeler &tegen,
                    const QHash<qint32, QString> &namen, qint16 decimalen)
{
    // The date is written year first so that its text order is date order, which the per-round
    // sort relies on. The opponent has no innings column, as the innings belong to the game.
    return {serialToDate(u.Datum).toString(QStringLiteral("yyyy-MM-dd")),
            getal(u.Ronde),
            getal(eigen.Car),
            getal(u.Beurten),
            getal(eigen.HS),
            overzichtMoy(eigen, decimalen),
            getal(eigen.Punten),
            overzichtPctCar(eigen, decimalen),
            overzichtPctMoy(eigen, decimalen),
            namen.value(tegen.Nummer),
            getal(tegen.Car),
            getal(tegen.HS),
            overzichtMoy(tegen, decimalen),
            getal(tegen.Punten),
            overzichtPctCar(tegen, decimalen),
            overzichtPctMoy(tegen, decimalen)};
}

} // namespace

std::optional<QList<QStringList>> overzichtPerSpeler(const Competitie &c, const QString &spelersPad,
                                                     const QString &uitslagenPad, qint32 speler,
                                                     const std::array<bool, 4> &rondes)
{
    // Both files are read once.
    QList<Speler> spelers;
    for (const QByteArray &b : RecordFile(spelersPad, Speler::Length).readAll())
        spelers << Speler::fromBytes(b);
    const QHash<qint32, QString> namen = spelerNamen(spelers);
    // A number that is not in the players file gives no overview at all, not an empty one.
    if (!namen.contains(speler))
        return std::nullopt;
    // The standings rank at most 32,767 player records; one further down the file has no figures.
    const auto eerste = std::find_if(spelers.cbegin(), spelers.cend(),
                                     [speler](const Speler &s) { return s.Nummer == speler; });
    // His first record decides; find_if surely finds one, since namen holds his number.
    const bool heeftStand = eerste - spelers.cbegin() < 32767;

    // His games in file order: only those are decoded, and his figures come from them alone.
    QList<Partij> partijen;
    RecordFile(uitslagenPad, Uitslag::Length).forEach([&](const QByteArray &b) {
        // A result record is decoded only when one of the 32-bit fields at byte offsets 16 and 48
        // holds his number.
        if (field::i32(b, 16) == speler || field::i32(b, 48) == speler)
            partijen << partijUit(b);
    });

    QList<QStringList> rijen;
    const qint16 d = c.Decimalen;
    for (int k = 1; k <= 4; ++k) {
        if (!rondes[k - 1])
            continue;
        // The games of the round with the player on either side, oldest first; a game of one day
        // keeps its place in the file.
        struct Ingang {
            QString datum;
            int index;
        };
        QList<Ingang> ingangen;
        for (int i = 0; i < partijen.size(); ++i) {
            const Partij &u = partijen.at(i);
            if (u.Ronde != k)
                continue;
            const QString datum = serialToDate(u.Datum).toString(QStringLiteral("yyyy-MM-dd"));
            if (u.Speler1.Nummer == speler)
                ingangen.append({datum, i});
            if (u.Speler2.Nummer == speler)
                ingangen.append({datum, i});
        }
        std::stable_sort(ingangen.begin(), ingangen.end(),
                         [](const Ingang &a, const Ingang &b) { return a.datum < b.datum; });
        for (const Ingang &in : ingangen) {
            const Partij &u = partijen.at(in.index);
            if (u.Speler1.Nummer == speler)
                rijen << spelRij(u, u.Speler1, u.Speler2, namen, d);
            if (u.Speler2.Nummer == speler)
                rijen << spelRij(u, u.Speler2, u.Speler1, namen, d);
        }
        // A mask of round k alone, for example 10 for round 3, gives the subtotal of that round.
        std::array<bool, 4> alleen{};
        alleen[k - 1] = true;
        if (heeftStand)
            rijen << standRij(kSubtotaal, QLatin1Char(' ') + getal(k),
                              standingsRowOf(speler, partijen, rondeMasker(alleen)), d);
        // An empty row of 16 cells closes each chosen round, even one that has no games.
        rijen << QStringList(16, QString());
    }
    // With no round chosen the mask is 0 and no total row is added. standingsRowOf receives all
    // his games and picks the rounds by the mask.
    if (const qint16 masker = rondeMasker(rondes); masker != 0 && heeftStand)
        rijen << standRij(kTotaal, QString(), standingsRowOf(speler, partijen, masker), d);
    return rijen;
}

} // namespace sw
