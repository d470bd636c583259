#pragma once

#include "records/Competitie.h"
#include "standings/Partijen.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

// The standings of the loaded competition over a choice of rounds, in normal or matchpoints mode.
// Every call reads the players file and the results file afresh; nothing is kept between calls and
// nothing is written.
namespace sw {

// One player's totals over the counted games. A player without counted games has zeros.
struct StandingsRow {
    qint32 nummer = 0;   // Speler.Nummer
    QString achternaam;  // Speler.Achternaam, trailing blanks removed
    QString voorletters; // Speler.Voorletters, trailing blanks removed

    qint64 partijen = 0;      // games ("Part")
    qint64 punten = 0;        // sum of points ("Pnt")
    qint64 caramboles = 0;    // sum of caramboles made ("Car")
    qint64 beurten = 0;       // sum of innings ("Brt")
    qint64 hoogsteSerie = 0;  // largest highest series ("HS")
    Fixed besteMoyenne = 0;   // best moyenne of a game won or drawn, four decimals ("P.moy")
    qint64 teMaken = 0;       // sum of the targets played
    qint64 gewonnen = 0;      // "W"
    qint64 remise = 0;        // "R"
    qint64 verloren = 0;      // "V"
    Fixed moyenne = 0;        // caramboles / innings, cut to three decimals ("Moy")
    Fixed pctCaramboles = 0;  // caramboles / targets x 100, four decimals ("% car")
    Fixed pctMoyenne = 0;     // moyenne / standard moyenne of the last counted game x 100 ("% moy")
    qint64 matchpunten = 0;   // matchpoints percentage, whole; 0 in normal mode ("MP")

    int positie = 0;          // 1 is the top; 1 to n, each once
    bool magMeedoen = false;  // matchpoints mode: played at least the minimum number of games
};

struct Standings {
    // One row per player in players-file order (row i - 1 is the i-th player record).
    QList<StandingsRow> rows;
    // Indices into rows in position order: byPosition[p - 1] is the player at position p.
    QList<int> byPosition;
    bool matchpunten = false;
    // The most points one game can give (matchpoints mode); 0 when the point system has none.
    qint64 maxPunten = 0;
};

// The most points one game can give under the competition's point system: W-R-V the win points
// plus the extra point when that is on, system 3 with option 1 or 2 10 or 100, the Belgian system
// 12; 0 for the systems without a fixed maximum (2, 5, 3 with option 3 or 4).
qint64 maxPuntenPerPartij(const Competitie &c);

// Whether standings on the basis of matchpoints exist for the competition: only when one game has
// a positive maximum of points. The standings window disables its mode button otherwise.
bool matchpuntenMogelijk(const Competitie &c);

// The chosen rounds of a round mask (1000 x r1 + 100 x r2 + 10 x r3 + r4): round k is chosen when
// element k - 1 is true. Any value other than the 15 legal masks chooses no round.
std::array<bool, 4> roundsOfMask(qint16 iRondeMasker);

// The standings from the loaded competition's players file and results file, with rCompetitie's
// settings; also sets iAantalSpelers. A missing results file counts no game; a missing players
// file gives no rows. In matchpoints mode every player is still ranked; magMeedoen tells which
// ones the window lists.
Standings BerekenStand(qint16 iRondeMasker, bool bMatchpunten, qint16 iMinPartijen);

// The same from explicit files and settings.
Standings BerekenStand(const Competitie &c, const QString &spelersPad, const QString &uitslagenPad,
                       qint16 iRondeMasker, bool bMatchpunten, qint16 iMinPartijen);

// The same from the records of the two files as read, in file order (a caller that needs several
// standings of the same files reads them once).
Standings BerekenStand(const Competitie &c, const QList<QByteArray> &spelerRecords,
                       const QList<QByteArray> &uitslagRecords, qint16 iRondeMasker, bool bMatchpunten,
                       qint16 iMinPartijen);

// One player's row as BerekenStand counts it in normal mode, from the games given in their file
// order: every side with his number in a game of a chosen round (a game against himself counts on
// both sides). No position. A caller that needs one player's figures passes his games alone and
// ranks nobody; the names are left empty.
StandingsRow standingsRowOf(qint32 nummer, const QList<Partij> &games, qint16 iRondeMasker);

// What the standings window lists below the table: the rows it shows, in position order (in
// matchpoints mode only the players who take part), the competition average over them and who made
// the highest series (the first listed on equal series).
struct StandingsView {
    QList<int> shown; // indices into Standings::rows, top first; "Pos" is the place in this list + 1
    // Caramboles / innings over the shown rows, cut to four decimals; none without innings.
    std::optional<Fixed> competitieGemiddelde;
    qint64 hoogsteSerie = 0;
    QString hoogsteSerieHouder; // initials, a blank, surname; empty when nobody has a series
};
StandingsView standingsView(const Standings &s);

} // namespace sw
