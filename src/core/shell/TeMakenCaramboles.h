#pragma once

#include "records/Competitie.h"
#include "records/Fields.h"
#include "records/Lid.h"

#include <limits>
#include <optional>
#include <span>

namespace sw {

// One row of a federation table: the target for a moyenne below the row's bound. The last row of
// each table has no bound: it applies to every moyenne at or above the bound before it.
struct ClassRow {
    static constexpr Fixed kNoBound = std::numeric_limits<Fixed>::max();

    Fixed below; // fixed point, x 10,000; kNoBound on the last row
    qint16 caramboles;

    constexpr bool hasBound() const { return below != kNoBound; }
};

// Table "Normaal" of discipline 1 ("Libre klein"), 2 ("Bandstoten klein") or 3 ("Driebanden
// klein"); an empty table for any other discipline.
std::span<const ClassRow> federationTableNormaal(int discipline);

// Table "Recreanten" (for "Libre klein").
std::span<const ClassRow> federationTableRecreanten();

// The target of the first row whose bound lies above the moyenne (a moyenne equal to a bound
// belongs to the next row), the last row's when none does; 0 for an empty table.
qint16 carambolesFromTable(std::span<const ClassRow> table, Fixed moyenne);

// The caramboles member lNummer must make under the loaded competition's caramboles method
// (rCompetitie): round 1 takes the member's own moyenne from the members file, any other round
// cMoyenne; iKadrist -1 gives a kadrist his kader caramboles in round 1 and 0 later, provided his
// code makes him a kadrist in the competition's discipline (isKadrist). 0 when no
// target applies: the member is not in the members file (a missing file is created empty, as
// the members lookup always does), the method or discipline has no target, a flag or code is out
// of range.
//
// The value is returned whole, never wrapped: under method 1 a large factor and moyenne can give
// more than a player record holds. A caller that stores it checks it first with isPlayableTarget
// (or fitsCarambolesField where 0 may be stored) and refuses what does not fit.
qint64 TeMakenCaramboles(qint32 lNummer, qint16 iRonde, qint16 iKadrist, Fixed cMoyenne);

// The same for a member already read (nullptr: not in the members file) under explicit settings,
// for callers that read the members file once for many players.
qint64 TeMakenCaramboles(const Competitie &c, const Lid *lid, qint16 iRonde, qint16 iKadrist, Fixed cMoyenne);

// The caramboles a moyenne gives under the methods that follow from a moyenne: the formula (1),
// the federation table "Normaal" of the discipline (2) or "Recreanten" (5); nothing under any
// other method. TeMakenCaramboles applies this very rule to a player who is no kadrist.
std::optional<qint64> carambolesVoorMoyenne(const Competitie &c, Fixed moyenne);

// Whether a value fits the 16-bit caramboles fields without wrapping: 0 to 32,767.
constexpr bool fitsCarambolesField(qint64 caramboles)
{
    return caramboles >= 0 && caramboles <= 32767;
}

// Whether a value is a target a player can play to: 1 to 32,767.
constexpr bool isPlayableTarget(qint64 caramboles)
{
    return caramboles >= 1 && caramboles <= 32767;
}

} // namespace sw
