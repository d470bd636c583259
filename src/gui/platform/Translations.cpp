/*
 * Installs Qt's Dutch qtbase catalogue from the Qt translations folder, so that Qt's standard
 * strings appear in Dutch.
 */
#include "platform/Translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace sw {

bool installDutchTranslations(QApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that failed to load is never installed and is freed at once. A loaded one
        // stays parented to app.
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
}

} // namespace sw
