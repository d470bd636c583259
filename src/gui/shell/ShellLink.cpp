/*
 * Routes the calls of working windows either to an installed Host or, when there is none, to the
 * main window's own functions in sw. The only state is g_host, set by setHost. The competition
 * calls check hoofd() instead, and toonWerkvenster uses the work area when one exists.
 */
#include "shell/ShellLink.h"

#include "records/AppError.h"
#include "shell/ErrorReport.h"
#include "shell/Hoofd.h"
#include "shell/frmHelp.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace sw::link {

namespace {
Host *g_host = nullptr;
} // namespace

void setHost(Host *host) { g_host = host; }

QAction *menuItem(const QString &objectName)
{
    return g_host ? g_host->menuItem(objectName) : sw::menuItem(objectName);
}

QAction *toolButton(const QString &key) { return g_host ? g_host->toolButton(key) : sw::toolButton(key); }

void setCheckMark(const QString &objectName, bool on)
{
    QAction *item = menuItem(objectName);
    // With a host, the found action is checked directly. Without one, sw::setCheckMark is handed
    // whatever the lookup returned.
    if (g_host) {
        if (item)
            item->setChecked(on);
        return;
    }
    sw::setCheckMark(item, on);
}

void BlokkeerMenu(int iGroep, bool bBlokkeer)
{
    if (g_host)
        g_host->BlokkeerMenu(iGroep, bBlokkeer);
    else
        sw::BlokkeerMenu(static_cast<qint16>(iGroep), bBlokkeer);
}

void ToonGeladenCompetitie()
{
    // Without a main window these two calls do nothing.
    if (hoofd())
        sw::ToonGeladenCompetitie();
}

void SluitCompetitie()
{
    if (hoofd())
        sw::SluitCompetitie();
}

void setStatusCompetitie(const QString &naam) { sw::setStatusPanel3(naam); }

void toonWerkvenster(QWidget *window, WindowFrame frame)
{
    QMdiArea *area = workArea();
    // With no work area, the window is shown on its own without a frame.
    if (!area) {
        window->show();
        return;
    }
    showInFrame(area, window, frame);
}

void ToonHelp()
{
    if (g_host)
        g_host->ToonHelp();
    else
        showHelpBox();
}

void ToonFoutmelding(int number, const QString &description, const QString &source, const QString &sSoort,
                     const QString &sPlaats)
{
    // The error parts are wrapped in an AppError for the shell's error report.
    sw::ToonFoutmelding(AppError(number, description, source), sSoort, sPlaats);
}

} // namespace sw::link
