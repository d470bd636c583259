#include "shell/FileChecks.h"

#include "platform/MessageService.h"
#include "shell/Hoofd.h"
#include "shell/ModStootwerk.h"

namespace sw {

bool checkSettingsFile()
{
    if (BestandBestaat(competitiePad()))
        return true;
    const QString crlf = QStringLiteral("\r\n");
    msgBox(QStringLiteral("Competitiebestand niet gevonden !") + crlf + QStringLiteral("Plaats het bestand ") +
               rtrim(sCompetitieBestand) + QStringLiteral(" terug in de competitiemap,") + crlf +
               QStringLiteral("of het bestand is beschadigd (gebruik dan Restore).") + crlf +
               QStringLiteral("De geladen competitie wordt gesloten !"),
           MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
    SluitCompetitie();
    return false;
}

} // namespace sw
