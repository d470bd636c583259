#include "platform/RealPlatform.h"
#include "platform/Translations.h"
#include "shell/Afsluiten.h"
#include "shell/GuardedApplication.h"
#include "shell/Hoofd.h"
#include "shell/Startup.h"
#include "shell/frmIni.h"
#include "shell/mdiHoofd.h"

#include <QDir>
#include <QIcon>
#include <QLocale>

int main(int argc, char **argv)
{
    sw::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stootwerk"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/product.png")));

    // Qt's own texts (standard buttons, the printer dialog) in Dutch.
    sw::installDutchTranslations(app);
    // Numbers typed and shown follow the Dutch format of the user interface (decimal comma).
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));

    // The running-copy mark lives in the data folder, so that folder must exist first.
    const QString dataFolder = sw::defaultDataFolder();
    QDir().mkpath(dataFolder);
    const auto services = sw::installRealPlatform(dataFolder);

    // The welcome screen follows the main window; the exit work runs when the main window unloads.
    sw::showWelcomeScreen = [] { sw::frmIni::toon(sw::hoofd()); };
    sw::onHoofdUnload = [] { sw::HoofdAfsluiten(); };

    if (!sw::Main(dataFolder))
        return 0;
    const int rc = QApplication::exec();
    delete sw::hoofd();
    return rc;
}
