/*
 * screenDotsPerInch returns the primary screen's logical vertical dots per inch, rounded, or 96
 * when there is no screen.
 */
#include "shell/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace sw {

int screenDotsPerInch()
{
    // Without a QGuiApplication, no screen is asked for.
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (!screen)
        return 96;
    const int dpi = qRound(screen->logicalDotsPerInchY());
    return dpi > 0 ? dpi : 96;
}

} // namespace sw
