#pragma once

#include "records/Competitie.h"
#include "records/Uitslag.h"

// Small rules that the result windows share.
namespace sw {

// Whether a point system plays a fixed number of innings: system 2 and system 5.
inline bool fixedInnings(qint16 puntenSysteem)
{
    return puntenSysteem == 2 || puntenSysteem == 5;
}

// The fixed number of innings of the competition's point system (2 or 5).
inline qint16 fixedInningsCount(const Competitie &competitie)
{
    return competitie.PuntenSysteem == 2 ? competitie.VastAantalBeurten : competitie.PlusBeurten;
}

// Side s of a game: 0 the first player, 1 the second.
inline UitslagSpeler &side(Uitslag &u, int s)
{
    return s == 0 ? u.Speler1 : u.Speler2;
}

} // namespace sw
