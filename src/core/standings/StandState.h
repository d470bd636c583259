#pragma once

#include <QString>

// What the standings window, its printout and the HTML export share beyond the shell's state.
// Alive for the whole run, as the shell's own shared variables are.
namespace sw
{

// The chosen rounds, each "1 " (chosen) or "0 " (not); read together in round order they form the
// round mask.
inline QString sRondeKeuze1;
inline QString sRondeKeuze2;
inline QString sRondeKeuze3;
inline QString sRondeKeuze4;

// Standings on the basis of matchpoints, and the games a player needs to take part in them.
inline bool bStandMatchpunten = false;
inline qint16 iMinPartijen = 0;
// The most points one game can give, as the last matchpoints computation found it.
inline qint16 iMaxPunten = 0;

// Colours of the HTML export. A colour value holds red in its lowest byte, then green, then blue.
inline qint32 lKleurDoel = 0; // 1: the picker sets the text colour, else the background
inline qint32 vLetterKleur = 0x000000;
inline qint32 vAchtergrondKleur = 0xFFFFFF;
inline QString vHtmlLetterKleur;      // "#RRGGBB"; empty until a colour is picked in this run
inline QString vHtmlAchtergrondKleur; // idem
// The folder chosen to save the HTML in; ends in "/".
inline QString sHtmlMap;

// The values above as they are when the program starts.
void resetStandState();

} // namespace sw
