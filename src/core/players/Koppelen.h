#pragma once

#include "records/Competitie.h"
#include "records/Lid.h"
#include "records/Speler.h"
#include "shell/FolderLock.h"

namespace sw {

// Whether a member plays as a kadrist in a competition of this discipline: in "Libre klein" (1)
// with a small-table kader discipline (4 to 6), in "Libre groot" (7) with a large-table one (10 to
// 12). Any other code, a damaged one included, makes him an ordinary member who plays with his own
// moyenne of the competition's discipline. The one rule for every place that asks.
bool isKadrist(qint16 discipline, qint16 kadristDiscipline);

// Whether the linking window offers the member for the competition (whether he is a player
// already is the caller's test): a moyenne in the discipline, under free input of the caramboles
// (method 3) also caramboles in it; a kadrist needs neither.
bool magKoppelen(const Lid &lid, const Competitie &c);

// The record a link appends: number, names, kadrist flag and the moyenne of the discipline he
// plays with, all four rounds alike, the caramboles given for every round, the spare fields zero.
Speler nieuweSpeler(const Lid &lid, const Competitie &c, qint16 caramboles);

// Links member lid to the loaded competition after the user agreed to it, while that still stands:
// checked under the locks of the competition folder and the members folder before anything is
// computed or written, the member is still the first of his number exactly as read, and the
// competition has no player of that number yet; otherwise ChoiceGone, nothing written (another
// copy changed or removed the member, or linked him, while the question was open). Then his
// caramboles to make for round 1 (TeMakenCaramboles), and the new player appended only when they
// are a playable target.
// The member a window listed to be linked is no longer in the members file as it was read.
ChoiceGone gekozenLidGewijzigd();

struct Koppeling {
    qint64 caramboles = 0;
    bool gekoppeld = false; // false: no playable target, nothing written
    Speler speler;          // as appended
};
Koppeling koppelGekozenLid(const Lid &lid);

} // namespace sw
