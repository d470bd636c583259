#pragma once

#include "records/RecordFile.h"
#include "records/Speler.h"
#include "shell/FolderLock.h"

#include <optional>

namespace sw {

// The loaded competition's players file (sCompetitieMap + sSpelersBestand).
RecordFile spelersBestand();

// Every player in file order; empty when the file is missing (which stays missing).
QList<Speler> alleSpelers();

// The first player with that number, with his record number.
struct GevondenSpeler {
    int recordNr;
    Speler speler;
};
std::optional<GevondenSpeler> zoekSpeler(qint32 nummer);

// Appends a player at count + 1; creates the file when missing.
int voegSpelerToe(const Speler &s);

// Writes a player back at his own record number.
void herschrijfSpeler(int recordNr, const Speler &s);

// The player a window chose by his number is no longer in the players file: another copy of the
// program removed or renumbered him meanwhile. Raised under the folder's lock; nothing was written.
ChoiceGone gekozenSpelerWeg();

// Removes every result that names the player on either side, then every player record with that
// number, each through a delete by copy ("Uitslagen_hulp.dat", "Spelers_hulp.dat"). A missing
// results file stays missing. No player with that number (any more): gekozenSpelerWeg, nothing
// written.
void verwijderSpelerMetUitslagen(qint32 nummer);

} // namespace sw
