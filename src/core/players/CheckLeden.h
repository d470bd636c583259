#pragma once

#include "records/Competitie.h"
#include "records/Lid.h"
#include "records/Speler.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace sw {

// The comparison of the players with their members, and the two repairs that copy member data to
// the players. Moyennes are never compared or copied; the members file is only read.
//
// A member counts as a kadrist by isKadrist (Koppelen.h) for the competition's discipline; his kader
// discipline then indexes his caramboles. A player counts as a kadrist when Speler.Kadrist is -1.
// Caramboles are compared for a kadrist pair under every method, and for a pair of ordinary players
// only under free input (method 3); a discipline outside 1 to 12 read from a damaged settings file
// compares nothing there.

// One row of the check, for one player and one round (1 to 4).
struct CheckRij {
    QStringList kolommen; // the ten texts, "Nr" to "Opmerking"
    bool naamVerschil = false;
    bool carVerschil = false;
    bool kadristVerschil = false;
    bool geenLid = false;

    bool verschil() const { return naamVerschil || carVerschil || kadristVerschil || geenLid; }
};

// The row of a player against his member (nullopt: no member bears his number). A round outside
// 1 to 4 raises error 9.
CheckRij vergelijkSpeler(const Speler &s, const std::optional<Lid> &lid, const Competitie &c, int ronde);

// Every player, in file order, against the first member with his number.
QList<CheckRij> vergelijkSpelers(const QList<Speler> &spelers, const QList<Lid> &leden, const Competitie &c,
                                 int ronde);

// The caramboles the repair gives the player for the round: the member's caramboles of his kader
// discipline when the member counts as a kadrist; else, under method 3, those of the competition's
// discipline; else nothing (the player keeps his).
std::optional<qint64> carambolesVanLid(const Lid &lid, const Competitie &c);

// A target a player record can hold and a player can reach.
inline bool isGeldigDoel(qint64 caramboles)
{
    return caramboles >= 1 && caramboles <= 32767;
}

// The loaded competition's players against the members file (both read from the first record).
QList<CheckRij> VergelijkMetLeden(int ronde);

// Gives every player who has a member the member's surname and initials, written back in place with
// every other field as read. Players without a member are not written.
void herstelNamen();

// Gives every player who has a member the caramboles of the round from carambolesVanLid, written
// back in place with every other field as read. A player whose new target would not be a valid one
// keeps his old target; the names of those players ("surname, initials") are returned.
QStringList herstelCaramboles(const Competitie &c, int ronde);

} // namespace sw
