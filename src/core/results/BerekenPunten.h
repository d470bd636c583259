#pragma once

#include "records/Competitie.h"
#include "records/Uitslag.h"

// Scoring a game under the five point systems, and the figures of a game the entry and change
// windows show (moyenne made, percentage of caramboles, percentage of moyenne). All exact: whole
// numbers and fixed point, no binary floating point anywhere.
namespace sw {

// A player's target in a game: the lowered target when there is one, else the standard target.
qint16 targetPlayed(const UitslagSpeler &s);

// Moyenne made: caramboles / innings, cut off to three decimals (201 in 25 innings is 8.0400,
// 10 in 3 is 3.3330). 0 for no innings.
Fixed moyenneMade(qint64 car, qint64 beurten);

// Percentage of caramboles: caramboles / target played x 100, to four decimals with a half going
// to the even neighbour. 0 for a target of 0.
Fixed percentageCaramboles(qint64 car, qint64 target);

// Percentage of moyenne: moyenne made / standard moyenne x 100, rounded the same way; 0 when the
// standard moyenne is 0.
Fixed percentageMoyenne(Fixed moy, Fixed moyStandaard);

// What the rules read of one player of the game.
struct GameSide {
    qint64 target = 0; // target played, at least 1
    qint64 car = 0;    // caramboles made
    Fixed moy = 0;     // moyenne made
    Fixed moyStandaard = 0;
    Fixed pctCar = 0; // as held: four decimals
    Fixed pctMoy = 0;
};

struct GameInput {
    GameSide speler1;
    GameSide speler2;
    bool uitgespeeld = false; // systems 1 and 4: at least one player made his target
};

// How one player's points came about, in the figures the points explanation shows. Each field is
// set only under the point systems named beside it and is 0 or false under the others.
struct PointsBreakdown {
    // W-R-V: the points of his outcome. Belgian: 12 or 11 for a played-out win or draw (0 when his
    // points come from his percentage). Punten plus: the base points of his block.
    qint64 basis = 0;
    qint64 extra = 0;     // W-R-V: the extra point, 0 or 1
    Fixed pct = 0;        // systems 2 to 5: the percentage his points are counted on, as held
    qint64 divisor = 0;   // systems 2 and 3: 10 or 1; Belgian on his percentage: 10
    qint64 perTen = 0;    // Punten plus: his block's points per 10 %
    qint64 pctPoints = 0; // systems 2 to 5: the points counted on the percentage
    bool onPct = false;   // Belgian: counted on the percentage (lost, or not played out)
    bool reached = false; // Punten plus: caramboles made at least the target played
    qint64 total = 0;     // his points: basis + extra + pctPoints
};

// Points and outcome of both players. Resultaat: 2 won, 1 draw, 0 lost; the two always match.
struct PointsOutcome {
    qint64 punten1 = 0;
    qint64 punten2 = 0;
    qint16 resultaat1 = 1;
    qint16 resultaat2 = 1;
    PointsBreakdown uitleg1;
    PointsBreakdown uitleg2;
    // False when the settings select no rule (a point system outside 1 to 5, a scoring option
    // outside 1 to 4): then both get 0 points and a draw.
    bool ruleApplied = true;

    // Whether both players' points fit the 16-bit points field. Options 2 and 4 of systems 2 and 3
    // and system 5 have no upper limit; a game whose points do not fit must be refused, never
    // stored wrapped.
    bool fitsRecord() const;

    // Player 1 or 2.
    const PointsBreakdown &uitleg(int speler) const { return speler == 2 ? uitleg2 : uitleg1; }
    qint16 resultaat(int speler) const { return speler == 2 ? resultaat2 : resultaat1; }
};

// The rules themselves, on explicit inputs.
PointsOutcome scoreGame(const Competitie &c, const GameInput &g);

// Building blocks the points explanation shows.
// Int(percentage / divisor): systems 2 and 3 (divisor 10 or 1) and the Belgian loser (10).
qint64 percentagePoints(Fixed pct, qint64 divisor);
// Punten plus: Int(percentage of caramboles / 10 x points per 10 %), exact (82 % with 15 per 10 %
// gives 123).
qint64 plusPercentagePoints(Fixed pctCar, qint64 perTen);
// W-R-V: 1 when the extra-point flag of this outcome is on and the moyenne made is strictly above
// the standard moyenne.
int extraPoint(const Competitie &c, qint16 resultaat, Fixed moy, Fixed moyStandaard);
// Compares caramboles against target exactly: >0 when side a did better, 0 on equal quotients.
int compareCarAgainstTarget(qint64 carA, qint64 targetA, qint64 carB, qint64 targetB);

// The entry and change windows' computation on the game in hand, in this order:
// BerekenCijfers sets both sides' UitslagSpeler.Moy from Car and Uitslag.Beurten, and the shared
// cPctCar1, cPctMoy1, cPctCar2, cPctMoy2 from the targets played and standard moyennes;
// BerekenPunten then sets both sides' Punten and Resultaat from the record, the shared percentages
// and rCompetitie. BerekenPunten returns false, and leaves Punten and Resultaat as they were, when
// a player's points do not fit the record: the window refuses the game.
void BerekenCijfers(Uitslag &u);
bool BerekenPunten(Uitslag &u);

// What BerekenPunten decides for the game in hand (the record, the shared percentages and
// rCompetitie), without storing it: the points explanation shows these figures, so that what it
// explains is the computation that gave the stored points.
PointsOutcome PuntenVan(const Uitslag &u);

// The figures of a stored game as the entry window showed them when it scored the game: the
// moyenne made as stored, the percentage of caramboles on the target played and the percentage of
// the stored moyenne made on the standard moyenne, each to four decimals as scoring holds them.
struct SideFigures {
    Fixed moy = 0;
    Fixed pctCar = 0;
    Fixed pctMoy = 0;
};
SideFigures storedFigures(const UitslagSpeler &s);

} // namespace sw
