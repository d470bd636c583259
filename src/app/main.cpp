#include "platform/RealPlatform.h"
#include "shell/GuardedApplication.h"
#include "shell/Hoofd.h"
#include "shell/Startup.h"
#include "shell/mdiHoofd.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char **argv)
{
    sw::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stootwerk"));

    // Qt's own texts (standard buttons, the printer dialog) in Dutch.
    QTranslator qtDutch;
    if (qtDutch.load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDutch);

    // The running-copy mark lives in the data folder, so that folder must exist first.
    const QString dataFolder = sw::defaultDataFolder();
    QDir().mkpath(dataFolder);
    const auto services = sw::installRealPlatform(dataFolder);

    if (!sw::Main(dataFolder))
        return 0;
    const int rc = QApplication::exec();
    delete sw::hoofd();
    return rc;
}
