#pragma once

#include "records/RecordFile.h"
#include "records/Uitslag.h"

namespace sw {

// The loaded competition's results file (sCompetitieMap + sUitslagenBestand).
RecordFile uitslagenBestand();

// Every result in entry order; empty when the file is missing (which stays missing).
QList<Uitslag> alleUitslagen();

// Appends a result at count + 1 (over a partial tail); the first append creates the file.
int voegUitslagToe(const Uitslag &u);

// Rewrites result k in place.
void herschrijfUitslag(int recordNr, const Uitslag &u);

// Drops result k through a delete by copy ("Uitslagen_hulp.dat").
void verwijderUitslag(int recordNr);

// Sets the member number of either side from oud to nieuw in every result, in place.
void hernummerSpelerInUitslagen(qint32 oud, qint32 nieuw);

} // namespace sw
