/*
 * Decides which members may be linked to the loaded competition and appends the player record for
 * one chosen member. isKadrist is the single rule that magKoppelen, nieuweSpeler and
 * koppelGekozenLid all ask. koppelGekozenLid takes the locks of both folders and checks again that
 * the member is unchanged and not yet a player. Only then does it compute the round-1 caramboles
 * and append the record, and only when that target is playable.
 */
#include "players/Koppelen.h"

#include "members/LedenBestand.h"
#include "players/SpelersBestand.h"
#include "shell/FolderChange.h"
#include "shell/ModStootwerk.h"
#include "shell/TeMakenCaramboles.h"

namespace sw {

bool isKadrist(qint16 discipline, qint16 kadristDiscipline)
{
    // Example: competition 1 with kader code 5 is a kadrist; the same member with code 10 is not.
    if (discipline == 1)
        return kadristDiscipline >= 4 && kadristDiscipline <= 6;
    if (discipline == 7)
        return kadristDiscipline >= 10 && kadristDiscipline <= 12;
    return false;
}

bool magKoppelen(const Lid &lid, const Competitie &c)
{
    const bool kadrist = isKadrist(c.Discipline, lid.KadristDiscipline);
    // Without a moyenne in the discipline, only a kadrist is offered, whatever the caramboles
    // method.
    if (lid.Moyenne(c.Discipline) == 0)
        return kadrist;
    if (c.CarambolesMethode == 3)
        return kadrist || lid.Caramboles(c.Discipline) > 0;
    // A moyenne is present and the method is not free input: offered.
    return true;
}

Speler nieuweSpeler(const Lid &lid, const Competitie &c, qint16 caramboles)
{
    Speler s;
    const bool kadrist = isKadrist(c.Discipline, lid.KadristDiscipline);
    s.Kadrist = kadrist ? -1 : 0;
    // A kadrist plays with the moyenne of his kader discipline; for example, competition 1 with
    // kader code 5 reads Moyenne(5).
    const Fixed moyenne = lid.Moyenne(kadrist ? lid.KadristDiscipline : c.Discipline);
    s.Nummer = lid.Nummer;
    s.Achternaam = lid.Achternaam;
    s.Voorletters = lid.Voorletters; // the record pads it with blanks to 10
    for (int r = 1; r <= 4; ++r) {
        s.Moyenne(r) = moyenne;
        s.Caramboles(r) = caramboles;
    }
    return s;
}

ChoiceGone gekozenLidGewijzigd()
{
    return ChoiceGone(
        QStringLiteral("Het gekozen lid staat niet meer zo in het ledenbestand (een ander exemplaar "
                       "van Stootwerk heeft het intussen gewijzigd) !\r\n"
                       "Er is niets gekoppeld; kies het lid opnieuw."));
}

Koppeling koppelGekozenLid(const Lid &lid)
{
    Koppeling uit;
    underFolderLocksOf(spelersPad(), LedenBestand::path(), [&] {
        const auto nu = LedenBestand::findByNumber(lid.Nummer);
        // The whole record is compared byte for byte, so a change to any field counts as a changed
        // member.
        if (!nu || nu->lid.toBytes() != lid.toBytes())
            throw gekozenLidGewijzigd();
        if (zoekSpeler(lid.Nummer))
            throw ChoiceGone(QStringLiteral("Dit lid is intussen al als speler aan de competitie gekoppeld "
                                            "(door een ander exemplaar van Stootwerk) !\r\n"
                                            "Er is niets gekoppeld."));
        const bool kadrist = isKadrist(rCompetitie.Discipline, lid.KadristDiscipline);
        uit.caramboles = TeMakenCaramboles(lid.Nummer, 1, kadrist ? -1 : 0, 0);
        // Returning here leaves gekoppeld false and writes nothing, but the computed caramboles
        // are still reported.
        if (!isPlayableTarget(uit.caramboles))
            return;
        // The value is narrowed to qint16 only after isPlayableTarget has accepted it.
        uit.speler = nieuweSpeler(lid, rCompetitie, static_cast<qint16>(uit.caramboles));
        voegSpelerToe(uit.speler);
        uit.gekoppeld = true;
    });
    return uit;
}

} // namespace sw
