#pragma once

#include "records/Uitslag.h"

#include <QList>
#include <array>
#include <functional>

// The plan of one club evening: which present players meet whom, at which table and as which game
// of that table, for one round. It reads nothing and writes nothing: the caller hands in the
// present players and the results; the window reads the files.
namespace sw {

// A random number, uniform in [0, 1). The window draws from a generator seeded from the clock at
// every plan; tests hand in a fixed seed or a scripted sequence.
using UniformDraw = std::function<double()>;

// Draws from a 64-bit Mersenne twister with this seed.
UniformDraw uniformDraw(quint64 seed);

// What the planning starts from.
struct PlanningInvoer {
    // The present players' member numbers, in the order of the players list (absent ones left out).
    QList<qint32> aanwezigen;
    // iAantalLijst: every player of the competition, absent ones included. A player's opponents left
    // start at this number minus one.
    qint32 aantalLijst = 0;
    // The competition's results; only those of the round with both players present count.
    QList<Uitslag> uitslagen;
    qint16 ronde = 1;    // iPlanRonde, 1 to 4
    qint16 tafels = 1;   // T, 1 to 9
    qint16 partijen = 1; // G, games per table, 1 to 10
};

// One present player's slot (a row of aDeelnemers).
struct Deelnemer {
    qint32 nummer = 0;            // Speler.Nummer
    qint32 gepland = 0;           // games planned for him tonight
    qint32 tegenstandersOver = 0; // opponents left
};

struct Planning {
    // The slots in their random order, with their counters as the planning left them.
    QList<Deelnemer> deelnemers;
    // U: the unordered pairs of present players who had not met in the round before planning.
    int ongespeeld = 0;
    // The target before planning, min(U, T x G); below 1 there is nothing to plan and nothing was.
    int doelBijStart = 0;
    // iAantalTeMaken at the end: lowered once for each pair that could not be seated.
    int doel = 0;
    // iAantalIngedeeld: the games seated.
    int ingedeeld = 0;
    // aIndeling: plaatsen[k - 1][l - 1] is table k, game number l, with the member numbers of side 1
    // ("Speler 1") and side 2 ("Speler 2"); 0 is an empty place.
    QList<QList<std::array<qint32, 2>>> plaatsen;
};

// VulDeelnemers and MaakIndeling. The present players are drawn into slots in a uniformly random
// order (one draw per try: slot = integer part of n x r, plus one, drawn again while taken); the
// results of the round mark who has met and lower the opponents left. The planner then seats games
// one at a time: it orders the players by opponents left (before the first game) or by games
// planned (after), ascending, equal keys in slot order; it takes the first pair in that order who
// have not met, and seats it at the first place (table first, then game number) that is empty and
// whose game number neither player plays at any table. A pair that finds no seat lowers the target
// by one and the search goes on with the next pair. Planning stops when the games seated reach the
// target.
//
// So no player plays twice in one game number, no pair meets twice or meets again after a game of
// the round, absent players are never planned, and at most T x G games are planned.
Planning MaakPlanning(const PlanningInvoer &invoer, const UniformDraw &draw);

} // namespace sw
