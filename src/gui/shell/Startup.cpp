#include "shell/Startup.h"

#include "platform/MessageService.h"
#include "platform/Services.h"
#include "shell/ErrorReport.h"
#include "shell/ClubNaamBestand.h"
#include "shell/FolderChange.h"
#include "shell/Hoofd.h"
#include "shell/ModStootwerk.h"
#include "shell/mdiHoofd.h"

#include <QGuiApplication>
#include <QScreen>

#include <QDir>
#include <QStandardPaths>

namespace sw {

QString defaultDataFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool Main(const QString &dataFolder)
{
    bool windowShown = false;
    try {
        // Asked before anything else: refusing leaves no trace.
        if (platform().instance && platform().instance->otherCopyRunning()) {
            iAntwoord = static_cast<qint16>(
                msgBox(QStringLiteral("Stootwerk draait al !\r\nWilt u nog een instantie van Stootwerk openen ?"),
                       MsgButtons::YesNo, MsgIcon::Information, QStringLiteral("Let op !"), 2));
            if (iAntwoord == Answer::No)
                return false;
        }

        sProgrammaMap = dataFolder;
        if (!sProgrammaMap.endsWith(QLatin1Char('/')))
            sProgrammaMap += QLatin1Char('/');
        QDir().mkpath(sProgrammaMap);
        // Scratch files of the program's own files that a killed run left here go now.
        removeLeftoverScratchFiles(sProgrammaMap);
        sHelpTekst.clear();
        sMeldingTitel = QStringLiteral("Let op!");
        iStandaardRonde = 1;

        const QString path = programmaPad(kClubNaamBestand);
        if (BestandBestaat(path)) {
            rClubNaam = readClubNameRecord(path);
        } else {
            rClubNaam = writeClubName(path, QStringLiteral("Nog geen clubnaam ingevoerd"));
        }
        sClubNaam = rtrim(rClubNaam.ClubNaam).leftJustified(ClubNaamRecord::Length, QLatin1Char(' '));

        auto *window = new mdiHoofd;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Without a window manager a maximize request is ignored; filling the screen first keeps the
        // window whole there too.
        if (QScreen *screen = QGuiApplication::primaryScreen())
            window->setGeometry(screen->availableGeometry());
        window->showMaximized();
        windowShown = true;

        if (showWelcomeScreen)
            showWelcomeScreen();
    } catch (...) {
        reportCurrentException(QStringLiteral("Main"), QStringLiteral("modStootwerk"));
        // Without a main window there is nothing to go on with.
        return windowShown && hoofd() != nullptr;
    }
    return true;
}

} // namespace sw
