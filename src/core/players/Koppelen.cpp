#include "players/Koppelen.h"

namespace sw {

bool isKadrist(qint16 discipline, qint16 kadristDiscipline)
{
    if (discipline == 1)
        return kadristDiscipline >= 4 && kadristDiscipline <= 6;
    if (discipline == 7)
        return kadristDiscipline >= 10 && kadristDiscipline <= 12;
    return false;
}

bool magKoppelen(const Lid &lid, const Competitie &c)
{
    const bool kadrist = isKadrist(c.Discipline, lid.KadristDiscipline);
    if (lid.Moyenne(c.Discipline) == 0)
        return kadrist;
    if (c.CarambolesMethode == 3)
        return kadrist || lid.Caramboles(c.Discipline) > 0;
    return true;
}

Speler nieuweSpeler(const Lid &lid, const Competitie &c, qint16 caramboles)
{
    Speler s;
    const bool kadrist = isKadrist(c.Discipline, lid.KadristDiscipline);
    s.Kadrist = kadrist ? -1 : 0;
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

} // namespace sw
