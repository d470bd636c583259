#pragma once

#include "records/RecordFile.h"
#include "records/Speler.h"
#include "records/Uitslag.h"

#include <array>
#include <optional>

namespace sw {

// The loaded competition's results file (sCompetitieMap + sUitslagenBestand).
RecordFile uitslagenBestand();

// Every result in entry order; empty when the file is missing (which stays missing).
QList<Uitslag> alleUitslagen();

// Appends a result at count + 1 (over a partial tail); the first append creates the file.
int voegUitslagToe(const Uitslag &u);

// Appends a newly entered game while what the window chose for it still stands, checked under the
// folder's lock just before the append: for each side, the first player record of his number still
// has the target and the moyenne of the game's round that the window took from gekozen (as it
// listed him), and the pair has no game in that round yet. Otherwise ChoiceGone, nothing written:
// another copy removed or changed a player, or entered the same game, since the window read them.
void voegGekozenUitslagToe(const Uitslag &u, const std::array<Speler, 2> &gekozen);

// Rewrites result k in place.
void herschrijfUitslag(int recordNr, const Uitslag &u);

// Drops result k through a delete by copy ("Uitslagen_hulp.dat").
void verwijderUitslag(int recordNr);

// Result k, or nothing when the file is missing or does not hold it whole.
std::optional<Uitslag> leesUitslag(int recordNr);

// Whether a record is still the game a user chose: the same two players in the same places, the
// same round and the same date bytes (a damaged date that is no number still equals itself). A
// record number names a game only until the file next changes.
bool zelfdePartij(const Uitslag &a, const Uitslag &gekozen);

// Rewrites result k with nieuw only while record k is still, byte for byte, the game gekozen as it
// was loaded: a change another copy made to the same game meanwhile is never written over. Drops
// result k by copy only while it is still the game gekozen (zelfdePartij). False, with nothing
// written, when it no longer is (or is gone). File failures raise.
bool herschrijfGekozenUitslag(int recordNr, const Uitslag &gekozen, const Uitslag &nieuw);
bool verwijderGekozenUitslag(int recordNr, const Uitslag &gekozen);

// The games of one player in entry order, with their record numbers; alsSpeler2 when he is the
// record's second player. A missing file has none.
struct PartijVanSpeler {
    int recordNr = 0;
    Uitslag uitslag;
    bool alsSpeler2 = false;
};
QList<PartijVanSpeler> partijenVanSpeler(qint32 nummer);

// Sets the member number of either side from oud to nieuw in every result, in place.
void hernummerSpelerInUitslagen(qint32 oud, qint32 nieuw);

} // namespace sw
