/*
 * Checks that the files a command needs exist before it opens anything, and tells the user in a
 * fixed box when one is missing; each check returns true or false and shows at most one box. The
 * settings check can also close the loaded competition, and then hands over to the command table,
 * so that working windows of that competition keep the way to another one shut. The remaining
 * functions tell the user, in one sentence each, what became of a change of several files that was
 * interrupted in a competition folder.
 */
#include "shell/FileChecks.h"

#include "platform/MessageService.h"
#include "shell/Commands.h"
#include "shell/ErrorReport.h"
#include "shell/FileOps.h"
#include "shell/FolderChange.h"
#include "shell/HelpBestand.h"
#include "shell/Hoofd.h"
#include "shell/ModStootwerk.h"

#include <QDir>
#include <QStringList>

namespace sw {
namespace {

const QString kWijzigingVoltooid =
    QStringLiteral("Een eerder onderbroken wijziging van de competitiebestanden is alsnog voltooid.");
QString notitieOpzij(const QString &folder)
{
    // Named as the program names its folders, whichever write found the note.
    return QStringLiteral("In de map ") + QDir::toNativeSeparators(folderWithSlash(folder)) +
           QStringLiteral(
               " stond een wijzigingsbestand dat niet door Stootwerk is geschreven; het is opzij gezet "
               "zonder dat er iets mee is gedaan.");
}
// The shared last line of the full messages, which names Restore as the way out.
const QString kBeschadigd = QStringLiteral("of het bestand is beschadigd (gebruik dan Restore).");

void refuse(const QStringList &lines, MsgIcon icon)
{
    // Lines are joined with CR LF, so an empty string in the list gives an empty line in the box.
    msgBox(lines.join(QStringLiteral("\r\n")), MsgButtons::OK, icon, sMeldingTitel);
}

} // namespace

bool checkMembersFile(const QString &shortLine)
{
    if (BestandBestaat(programmaPad(kLedenBestand)))
        return true;
    // An empty shortLine picks the full message; any other text picks the short one, which ends
    // with that text.
    if (shortLine.isEmpty())
        refuse({QStringLiteral("Ledenbestand niet gevonden !"),
                QStringLiteral("U heeft nog geen leden ingevoerd,"), kBeschadigd},
               MsgIcon::Critical);
    else
        refuse({QStringLiteral("Ledenbestand niet gevonden !"),
                QStringLiteral("(Of u heeft nog geen leden aangemaakt)"), QString(), shortLine},
               MsgIcon::Exclamation);
    return false;
}

bool checkPlayersFile(const QString &shortLine)
{
    if (BestandBestaat(spelersPad()))
        return true;
    if (shortLine.isEmpty())
        refuse({QStringLiteral("Spelersbestand niet gevonden !"),
                QStringLiteral("U heeft nog geen spelers aan de competitie gekoppeld,"), kBeschadigd},
               MsgIcon::Critical);
    else
        refuse({QStringLiteral("Spelersbestand niet gevonden!"),
                QStringLiteral("(Of u heeft nog geen leden aan deze competitie gekoppeld)"), shortLine},
               MsgIcon::Exclamation);
    return false;
}

bool checkResultsFile()
{
    if (BestandBestaat(uitslagenPad()))
        return true;
    refuse({QStringLiteral("Uitslagenbestand niet gevonden !"),
            QStringLiteral("U heeft nog geen uitslagen ingevoerd,"), kBeschadigd},
           MsgIcon::Critical);
    return false;
}

namespace {

QStringList settingsFileMissing()
{
    return {QStringLiteral("Competitiebestand niet gevonden !"),
            QStringLiteral("Plaats het bestand ") + rtrim(sCompetitieBestand) +
                QStringLiteral(" terug in de competitiemap,"),
            kBeschadigd};
}

} // namespace

bool settingsFilePresent()
{
    if (BestandBestaat(competitiePad()))
        return true;
    refuse(settingsFileMissing(), MsgIcon::Critical);
    return false;
}

bool checkSettingsFile(const std::function<void()> &beforeClose)
{
    if (BestandBestaat(competitiePad()))
        return true;
    // The close notice is added as a fourth line after the three lines that settingsFilePresent
    // shows.
    refuse(settingsFileMissing() << QStringLiteral("De geladen competitie wordt gesloten !"), MsgIcon::Critical);
    // beforeClose runs before SluitCompetitie, while the competition is still loaded; an empty
    // function is skipped.
    if (beforeClose)
        beforeClose();
    SluitCompetitie();
    // Working windows of the closed competition may still be open: they keep the way to another
    // competition shut until they are closed.
    commands::afterCompetitionClosed();
    return false;
}

bool checkHelpFile()
{
    if (BestandBestaat(helpBestandPad()))
        return true;
    refuse({QStringLiteral("Helpbestand niet gevonden !"),
            QStringLiteral("Plaats het bestand StootwerkHelp.hlp terug in de directory van dit programma!")},
           MsgIcon::Critical);
    return false;
}

void tellInterruptedChange(const QString &folder, InterruptedChange result)
{
    switch (result) {
    case InterruptedChange::Finished:
        msgBox(kWijzigingVoltooid, MsgButtons::OK, MsgIcon::Information, sMeldingTitel);
        break;
    case InterruptedChange::SetAside:
        msgBox(notitieOpzij(folder), MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
        break;
    // The sentence comes from a ChangeNotFinished that is built for the folder but not thrown.
    case InterruptedChange::NotFinished:
        msgBox(ChangeNotFinished(folder).description(), MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
        break;
    // Nothing was found, so no box is shown.
    case InterruptedChange::None:
        break;
    }
}

InterruptedChange finishInterruptedChangeIn(const QString &folder)
{
    // Any exception from finishInterruptedChange, FolderBusy included, leaves before anything is
    // told.
    const InterruptedChange result = finishInterruptedChange(folder);
    tellInterruptedChange(folder, result);
    return result;
}

std::optional<InterruptedChange> tryFinishInterruptedChangeIn(const QString &folder)
{
    try {
        return finishInterruptedChangeIn(folder);
    } catch (const FolderBusy &e) {
        tellFolderRefusal(e);
        return std::nullopt;
    }
}

} // namespace sw
