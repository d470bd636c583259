#pragma once

#include <QtGlobal>

namespace sw {

// Renumbering a player of the loaded competition after his member's number changed.

// Whether the number already stands in the competition: on a player record or on either side of a
// result. Giving it to a second player would make his games indistinguishable from the other's.
bool nummerInCompetitie(qint32 nummer);

// Gives the first player record with the old number the new one, and every result side that bears
// the old number the new one; every other byte stays as it was (a missing results file is skipped).
//
// Both files change together (changeFilesTogether), so that nothing leaves the results on the old
// number while the player has the new one (or the other way round): a failure raises AppError with
// both files as they were, and a process that dies between the two renames leaves a note that the
// next use of the folder finishes. Nothing is written to a file in which nothing changes.
//
// False, with nothing written, when the new number already stands in the competition
// (nummerInCompetitie): checked under the same lock as the change, so that no other copy gives
// the number away in between. No player with the old number (any more): gekozenSpelerWeg,
// nothing written.
bool hernummerSpeler(qint32 oud, qint32 nieuw);

} // namespace sw
