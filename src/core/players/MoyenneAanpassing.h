#pragma once

#include "records/Competitie.h"
#include "records/Lid.h"
#include "records/Speler.h"
#include "records/Uitslag.h"

#include <QList>
#include <QString>

#include <optional>

// The moyenne adjustment between two periods: who takes part, the end moyenne over the chosen
// rounds, the new moyenne by the rules for risers and fallers, the new caramboles to make, and
// what acceptance writes into the players file and the members file. Nothing of it is stored
// apart: every value is computed from the data files when it is needed.
namespace sw {

// The choices the choices window hands to the adjustment window. Set only when the user asks for
// the result; they keep their values otherwise (a percentage keeps its value while its rule 3 is
// not chosen).
inline qint16 iAanpasRonde = 0;      // target t: 2, 3 or 4 (that round's moyennes), 5 (end moyennes)
inline qint16 bAanpasCumulatief = 0; // -1: rounds 1 to t - 1; 0: round t - 1 alone
inline qint16 iKeuzeStijgers = 0;    // rule for risers: 1 end, 2 mean, 3 start moved by a percentage
inline qint16 iPercStijgers = 0;     // percentage of rule 3 for risers
inline qint16 iKeuzeDalers = 0;      // rule for fallers, coded the same way
inline qint16 iPercDalers = 0;       // percentage of rule 3 for fallers

struct AanpasKeuzes {
    qint16 ronde = 0;
    bool cumulatief = false;
    qint16 keuzeStijgers = 0;
    qint16 percStijgers = 0;
    qint16 keuzeDalers = 0;
    qint16 percDalers = 0;

    // The rounds the end moyenne covers: from 1 (cumulative) or t - 1, to t - 1.
    qint16 eersteRonde() const { return cumulatief ? 1 : vorigeRonde(); }
    qint16 vorigeRonde() const { return static_cast<qint16>(ronde - 1); }

    // The choices as the shared variables hold them now.
    static AanpasKeuzes huidige();
};

// Whether the player has a result in the round, on either side.
bool HeeftUitslagInRonde(const QList<Uitslag> &uitslagen, qint32 nummer, qint16 ronde);

// The caramboles he made over the innings of his games in rounds van to tot (both sides of every
// result count), as an exact quotient cut to the competition's decimals (2, else 3 when decimalen
// is 3): 23 in 20 is 1.15. No innings, or any other decimalen, gives 0.
Fixed EindMoyenne(const QList<Uitslag> &uitslagen, qint32 nummer, qint16 van, qint16 tot, qint16 decimalen);

// The new moyenne from start moyenne s and end moyenne e. A faller (e < s) takes the fallers' rule,
// anyone else the risers'. Rule 1: e. Rule 2: the mean, cut to the decimals. Rule 3: s moved towards
// e by p percent of the difference, that part rounded to four decimals (halves to even), the
// result cut to the decimals. Any other rule, and rules 2 and 3 with decimalen other than 2 or 3,
// give 0. So does an s or e below 0 or of a million or more: no moyenne is, so it is damaged data.
Fixed NieuwMoyenne(Fixed s, Fixed e, const AanpasKeuzes &k, qint16 decimalen);

// One taking-part player as the adjustment window lists him.
struct AanpasRij {
    qint32 nummer = 0;
    QString achternaam;  // trailing blanks removed
    QString voorletters; // trailing blanks removed
    Fixed start = 0;     // Speler.Moyenne(t - 1)
    // The cumulative variants from round 2 on list every earlier round on its own too:
    // EindMoyenne(j, j) for j = 1 to t - 1. Empty otherwise.
    QList<Fixed> eindPerRonde;
    Fixed eind = 0;      // over the chosen rounds; the new moyenne follows from this one
    Fixed nieuw = 0;     // NieuwMoyenne(start, eind)
    qint16 vorigCar = 0; // Speler.Caramboles(t - 1)
    qint64 nieuwCar = 0; // TeMakenCaramboles for round t (4 when t is 5) and the new moyenne

    // A row starts ticked when acceptance can write it.
    bool aangevinkt() const { return nieuw > 0; }

    // Whether two rows show the same figures (the names aside).
    bool zelfdeCijfers(const AanpasRij &o) const
    {
        return nummer == o.nummer && start == o.start && eindPerRonde == o.eindPerRonde && eind == o.eind &&
               nieuw == o.nieuw && vorigCar == o.vorigCar && nieuwCar == o.nieuwCar;
    }
};

// The rows in players-file order: no kadrists; for t = 2 to 4 no one with a result in round t.
// Each file is read once by the caller, and the results are gathered for every player in one pass
// over them: the rows are what HeeftUitslagInRonde and EindMoyenne give each player. leden serves
// the caramboles (the first member with the number; none gives 0).
QList<AanpasRij> aanpasRijen(const Competitie &c, const AanpasKeuzes &k, const QList<Speler> &spelers,
                             const QList<Uitslag> &uitslagen, const QList<Lid> &leden);

// The same from the loaded competition (rCompetitie, its players and results files, the members
// file), each read once. Missing files count as empty.
QList<AanpasRij> aanpasRijen(const AanpasKeuzes &k);

// Acceptance. Spelers writes the players; SpelersEnLeden the players and the members when t is 2 to
// 4, the members only when t is 5.
enum class AanpasDoel { Spelers, SpelersEnLeden };

struct AanpasUitkomst {
    int geschreven = 0;
    // Ticked players left as they were because their new caramboles to make do not fit a target
    // (1 to 32,767): the member he refers to is gone, or the moyenne gives too many.
    QList<AanpasRij> overgeslagen;
};

struct AanpasBestanden {
    QString spelers;
    QString uitslagen;
    QString leden;
};

// For every ticked number in the order given: the first player record with that number (none:
// passed over), his values computed afresh from the files, and, when the new moyenne is above 0,
// rounds t to 4 of the player written with the new moyenne and caramboles (earlier rounds keep
// theirs) and/or the moyenne of the competition's discipline of the first member with that
// number. Every write is checked: a failure raises AppError and stops the acceptance.
//
// getoond, when given, holds the rows as the window showed them when the user accepted: before
// anything is written, every ticked player is checked, under the same locks, to still take part
// with the very figures of his row. When one does not (another copy removed or renumbered him,
// entered a result, changed a moyenne or a member since the list was made), ChoiceGone is raised
// and nothing is written at all.
AanpasUitkomst aanvaardAanpassing(const Competitie &c, const AanpasKeuzes &k, AanpasDoel doel,
                                  const QList<qint32> &aangevinkt, const AanpasBestanden &bestanden,
                                  const QList<AanpasRij> *getoond = nullptr);

// The same on the loaded competition and the members file.
AanpasUitkomst aanvaardAanpassing(const AanpasKeuzes &k, AanpasDoel doel, const QList<qint32> &aangevinkt,
                                  const QList<AanpasRij> *getoond = nullptr);

// The moyenne change of one player of the loaded competition in round 1: the player at record
// recordNr, while he still bears number nummer, gets the moyenne for round 1, and the first member
// with that number gets the moyenne for the competition's discipline. The round-1 caramboles are
// set only when given (where they follow from the moyenne); without them the player keeps the
// target the file holds when written. Read and written under the locks of both folders. A player
// no longer at that place (another copy changed the players file since he was picked) raises
// ChoiceGone with nothing written; returns whether a member was found (and changed).
bool zetRonde1Moyenne(int recordNr, qint32 nummer, Fixed moyenne, std::optional<qint16> caramboles);

} // namespace sw
