/*
 * Builds the standings of a competition from the players file and the results of the chosen
 * rounds. Each result record's two sides are added to the matching players' rows by countSide, and
 * finishRow then derives the moyenne and percentages from the totals. With matchpunten, each
 * player's points are scaled against the most a game can give, and a minimum number of games
 * decides who may take part. Rows are stable-sorted on the keys compareRows takes from the
 * settings, and positions are assigned from that order. standingsRowOf does the same counting for
 * one player from a list of games, and standingsView picks the shown rows and the competition
 * figures.
 */
#include "standings/BerekenStand.h"

#include "records/RecordFile.h"
#include "records/Speler.h"
#include "records/Uitslag.h"
#include "results/BerekenPunten.h"
#include "shell/FixedMath.h"
#include "shell/ModStootwerk.h"

#include <QHash>
#include <algorithm>

namespace sw {
namespace {

// Settings flags are treated as on for any nonzero value.
bool on(qint16 flag) { return flag != 0; }

// Running totals that are not columns themselves.
struct Tally {
    // The standard moyenne of the last counted game; it is overwritten with each game, so file
    // order decides which value finishRow uses.
    Fixed lastMoyStandaard = 0;
};

void countSide(StandingsRow &row, Tally &tally, const UitslagSpeler &s, qint16 beurten)
{
    row.partijen += 1;
    row.punten += s.Punten;
    row.caramboles += s.Car;
    row.beurten += beurten;
    row.hoogsteSerie = std::max<qint64>(row.hoogsteSerie, s.HS);
    // Best game moyenne of a game won or drawn: the exact quotient against the value held, which is
    // rounded to four decimals.
    if (s.Resultaat > 0 && beurten > 0 &&
        __int128(s.Car) * kFixedOne > __int128(row.besteMoyenne) * beurten)
        row.besteMoyenne = quotientFixed(s.Car, beurten, 4, Rounding::HalfEven);
    row.teMaken += targetPlayed(s);
    // Resultaat 2 counts as a win, 1 as a draw and 0 as a loss; any other value still counts as a
    // game and its points but goes into none of these three.
    if (s.Resultaat == 2)
        row.gewonnen += 1;
    else if (s.Resultaat == 1)
        row.remise += 1;
    else if (s.Resultaat == 0)
        row.verloren += 1;
    tally.lastMoyStandaard = s.MoyStandaard;
}

// The figures derived from the totals; the percentage of moyenne takes the standard moyenne of the
// last counted game.
void finishRow(StandingsRow &row, const Tally &tally)
{
    // A row without games keeps its derived figures at zero.
    if (row.partijen == 0)
        return;
    row.moyenne = moyenneMade(row.caramboles, row.beurten);
    row.pctCaramboles = percentageCaramboles(row.caramboles, row.teMaken);
    row.pctMoyenne = percentageMoyenne(row.moyenne, tally.lastMoyStandaard);
}

// >0 when a ranks above b on the keys the settings select, 0 when they tie on all of them.
int compareRows(const Competitie &c, bool matchpunten, const StandingsRow &a, const StandingsRow &b)
{
    const auto cmp = [](qint64 x, qint64 y) { return (x > y) - (x < y); };
    // The first key is matchpunten or points. Moyenne, highest series and one percentage follow
    // only when the settings select them; percentage setting 1 uses caramboles and 2 uses moyenne.
    if (int d = matchpunten ? cmp(a.matchpunten, b.matchpunten) : cmp(a.punten, b.punten))
        return d;
    if (on(c.VolgordeMoyenne))
        if (int d = cmp(a.moyenne, b.moyenne))
            return d;
    if (on(c.VolgordeSerie))
        if (int d = cmp(a.hoogsteSerie, b.hoogsteSerie))
            return d;
    if (c.VolgordePercentage == 1) {
        if (int d = cmp(a.pctCaramboles, b.pctCaramboles))
            return d;
    } else if (c.VolgordePercentage == 2) {
        if (int d = cmp(a.pctMoyenne, b.pctMoyenne))
            return d;
    }
    // Wins and then draws break ties only when matchpunten is off.
    if (!matchpunten) {
        if (int d = cmp(a.gewonnen, b.gewonnen))
            return d;
        if (int d = cmp(a.remise, b.remise))
            return d;
    }
    return 0;
}

} // namespace

qint64 maxPuntenPerPartij(const Competitie &c)
{
    switch (c.PuntenSysteem) {
    case 1:
        // For example, PuntenWinst 2 with the extra point on gives 3.
        return qint64(c.PuntenWinst) + (on(c.ExtraPuntWinst) ? 1 : 0);
    case 3:
        // System 3 gives 10 or 100 depending on VariabelBeurtenPunten, and 0 for any other value,
        // which makes matchpunten impossible.
        return c.VariabelBeurtenPunten == 1 ? 10 : (c.VariabelBeurtenPunten == 2 ? 100 : 0);
    case 4:
        return 12;
    default:
        return 0;
    }
}

bool matchpuntenMogelijk(const Competitie &c) { return maxPuntenPerPartij(c) > 0; }

std::array<bool, 4> roundsOfMask(qint16 iRondeMasker)
{
    std::array<bool, 4> rounds{};
    // The mask is four decimal digits, each 0 or 1; the leftmost digit is round 1. So 1010 picks
    // rounds 1 and 3, and 11 (0011) picks rounds 3 and 4.
    if (iRondeMasker < 1 || iRondeMasker > 1111)
        return rounds;
    int rest = iRondeMasker;
    for (int k = 3; k >= 0; --k) {
        const int digit = rest % 10;
        // Any digit above 1 makes the whole mask invalid: 1200 selects no round at all.
        if (digit > 1)
            return {};
        rounds[k] = digit == 1;
        rest /= 10;
    }
    return rounds;
}

Standings BerekenStand(qint16 iRondeMasker, bool bMatchpunten, qint16 iMinPartijen)
{
    Standings s = BerekenStand(rCompetitie, spelersPad(), uitslagenPad(), iRondeMasker, bMatchpunten,
                               iMinPartijen);
    // The global player count is capped at the qint16 range.
    iAantalSpelers = static_cast<qint16>(std::min<qsizetype>(s.rows.size(), 32767));
    return s;
}

Standings BerekenStand(const Competitie &c, const QString &spelersPad, const QString &uitslagenPad,
                       qint16 iRondeMasker, bool bMatchpunten, qint16 iMinPartijen)
{
    // The players, in file order. A missing players file is left missing; the results are read only
    // when they can count.
    const QList<QByteArray> players = RecordFile(spelersPad, Speler::Length).readAll();
    const std::array<bool, 4> rounds = roundsOfMask(iRondeMasker);
    const bool anyRound = std::find(rounds.begin(), rounds.end(), true) != rounds.end();
    QList<QByteArray> results;
    // Results are read only when they can count: some round is chosen, there are players, and the
    // results file exists.
    if (anyRound && !players.isEmpty() && BestandBestaat(uitslagenPad))
        results = RecordFile(uitslagenPad, Uitslag::Length).readAll();
    return BerekenStand(c, players, results, iRondeMasker, bMatchpunten, iMinPartijen);
}

Standings BerekenStand(const Competitie &c, const QList<QByteArray> &players, const QList<QByteArray> &results,
                       qint16 iRondeMasker, bool bMatchpunten, qint16 iMinPartijen)
{
    Standings st;
    st.matchpunten = bMatchpunten;

    // Players beyond 32,767 are left out, so row indexes fit the qint16 count.
    const int n = static_cast<int>(std::min<qsizetype>(players.size(), 32767));
    st.rows.resize(n);
    // Member number -> first row with it; next[] chains the rows of a number that a damaged players
    // file holds twice, so each of them is counted as a scan of all rows would.
    QHash<qint32, int> firstRow;
    firstRow.reserve(n);
    QList<int> next(n, -1);
    // The loop runs backwards so that firstRow ends up holding the lowest row and the chain runs
    // upward. Number 5 at rows 2 and 7 gives firstRow 2, next[2] = 7 and next[7] = -1.
    for (int i = n - 1; i >= 0; --i) {
        const Speler sp = Speler::fromBytes(players.at(i));
        StandingsRow &row = st.rows[i];
        row.nummer = sp.Nummer;
        row.achternaam = rtrim(sp.Achternaam);
        row.voorletters = rtrim(sp.Voorletters);
        const auto it = firstRow.constFind(sp.Nummer);
        if (it != firstRow.constEnd())
            next[i] = it.value();
        firstRow.insert(sp.Nummer, i);
    }

    // One pass over the results of the chosen rounds.
    QList<Tally> tallies(n);
    const std::array<bool, 4> rounds = roundsOfMask(iRondeMasker);
    const bool anyRound = std::find(rounds.begin(), rounds.end(), true) != rounds.end();
    if (anyRound && n > 0) {
        for (const QByteArray &b : results) {
            // Byte offsets in the result record: the round at 8, innings at 14, and the two sides
            // at 16 and 48. Both sides share one innings count.
            const qint16 ronde = field::i16(b, 8);
            if (ronde < 1 || ronde > 4 || !rounds[ronde - 1])
                continue;
            const qint16 beurten = field::i16(b, 14);
            for (const int offset : {16, 48}) {
                const UitslagSpeler side = UitslagSpeler::fromBytes(b, offset);
                const auto it = firstRow.constFind(side.Nummer);
                if (it == firstRow.constEnd())
                    continue;
                for (int i = it.value(); i >= 0; i = next[i])
                    countSide(st.rows[i], tallies[i], side, beurten);
            }
        }
    }
    for (int i = 0; i < n; ++i)
        finishRow(st.rows[i], tallies[i]);

    if (bMatchpunten) {
        st.maxPunten = maxPuntenPerPartij(c);
        for (StandingsRow &row : st.rows) {
            // magMeedoen is set only under matchpunten; standingsView reads it only then.
            row.magMeedoen = row.partijen >= iMinPartijen;
            // No maximum (or no games) gives 0 rather than a division by zero.
            row.matchpunten = row.punten == 0 ? 0
                                              : divideRounded(row.punten * 100, st.maxPunten * row.partijen,
                                                              Rounding::Down);
        }
    }

    // Better first; players equal on every key keep their players-file order.
    st.byPosition.resize(n);
    for (int i = 0; i < n; ++i)
        st.byPosition[i] = i;
    std::stable_sort(st.byPosition.begin(), st.byPosition.end(), [&](int a, int b) {
        return compareRows(c, bMatchpunten, st.rows[a], st.rows[b]) > 0;
    });
    for (int p = 0; p < n; ++p)
        st.rows[st.byPosition[p]].positie = p + 1;
    return st;
}

StandingsRow standingsRowOf(qint32 nummer, const QList<Partij> &games, qint16 iRondeMasker)
{
    StandingsRow row;
    row.nummer = nummer;
    Tally tally;
    const std::array<bool, 4> rounds = roundsOfMask(iRondeMasker);
    for (const Partij &g : games) {
        // Games outside rounds 1–4 or outside the mask are skipped, as in the file-based count.
        if (g.Ronde < 1 || g.Ronde > 4 || !rounds[g.Ronde - 1])
            continue;
        for (const UitslagSpeler *side : {&g.Speler1, &g.Speler2})
            if (side->Nummer == nummer)
                countSide(row, tally, *side, g.Beurten);
    }
    finishRow(row, tally);
    return row;
}

StandingsView standingsView(const Standings &s)
{
    StandingsView v;
    qint64 car = 0;
    qint64 beurten = 0;
    for (const int i : s.byPosition) {
        const StandingsRow &row = s.rows[i];
        // Under matchpunten, players below the minimum number of games are hidden and count toward
        // neither the totals nor the highest series.
        if (s.matchpunten && !row.magMeedoen)
            continue;
        v.shown.append(i);
        car += row.caramboles;
        beurten += row.beurten;
        // Because the test is strictly greater, the first player in position order keeps the title
        // when two share the highest series.
        if (row.hoogsteSerie > v.hoogsteSerie) {
            v.hoogsteSerie = row.hoogsteSerie;
            v.hoogsteSerieHouder = row.voorletters + QLatin1Char(' ') + row.achternaam;
        }
    }
    // The competition moyenne is rounded down to four decimals; 300 caramboles in 200 innings
    // gives 1.5. With no innings it stays at its default.
    if (beurten >= 1)
        v.competitieGemiddelde = quotientFixed(car, beurten, 4, Rounding::Down);
    return v;
}

} // namespace sw
