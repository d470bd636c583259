/*
 * Puts the shared standings state back to its start values: no rounds chosen, no matchpoints or
 * minimum, black text on a white background and no HTML colours or folder.
 */
#include "standings/StandState.h"

namespace sw
{

void resetStandState()
{
    sRondeKeuze1.clear();
    sRondeKeuze2.clear();
    sRondeKeuze3.clear();
    sRondeKeuze4.clear();
    bStandMatchpunten = false;
    iMinPartijen = 0;
    iMaxPunten = 0;
    lKleurDoel = 0;
    vLetterKleur = 0x000000;
    vAchtergrondKleur = 0xFFFFFF;
    vHtmlLetterKleur.clear();
    vHtmlAchtergrondKleur.clear();
    sHtmlMap.clear();
}

} // namespace sw
