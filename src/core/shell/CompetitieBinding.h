#pragma once

#include "shell/ModStootwerk.h"

namespace sw {

// The competition a working window was opened for. A window that writes checks it first, so that
// after the competition was closed (a failed file check elsewhere) it never writes into another
// competition loaded in the meantime.
struct CompetitieBinding {
    QString map = sCompetitieMap;
    QString bestand = sCompetitieBestand;
    QString spelers = sSpelersBestand;
    QString uitslagen = sUitslagenBestand;

    bool nogGeladen() const
    {
        return bCompetitieGeladen && map == sCompetitieMap && bestand == sCompetitieBestand &&
               spelers == sSpelersBestand && uitslagen == sUitslagenBestand;
    }
};

// The refusal a window shows when its competition is no longer the loaded one.
inline const QString kCompetitieNietMeerGeladen =
    QStringLiteral("De competitie van dit venster is niet meer geladen." "\r\n"
                   "Sluit dit venster; er is niets opgeslagen.");

} // namespace sw
