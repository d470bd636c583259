/*
 * Implements the main window's commands for the competition windows by switching menu items and
 * toolbar buttons through the shell link and then showing a working window. The open-competition
 * window is tracked in g_openen, which serves as the state of the toggle.
 */
#include "competitions/CompetitieCommands.h"

#include "competitions/WizardParts.h"
#include "competitions/frmNieuw01.h"
#include "competitions/frmNieuw02.h"
#include "competitions/frmNieuw03.h"
#include "competitions/frmNieuw04.h"
#include "competitions/frmOpenen.h"
#include "shell/ShellLink.h"

#include <QAction>
#include <QPointer>

namespace sw {
namespace {

// QPointer becomes null by itself once the window is deleted. A window closed in any way therefore
// counts as not shown.
QPointer<frmOpenen> g_openen;

// Menu items or buttons that the link does not find (null) are skipped.
void setEnabled(QAction *a, bool on)
{
    if (a)
        a->setEnabled(on);
}

} // namespace

void showWizardStep(int step)
{
    WizardStep *window = nullptr;
    switch (step) {
    case 1:
        window = new frmNieuw01;
        break;
    case 2:
        window = new frmNieuw02;
        break;
    case 3:
        window = new frmNieuw03;
        break;
    case 4:
        window = new frmNieuw04;
        break;
    default:
        return;
    }
    link::toonWerkvenster(window);
}

void startNewCompetitionWizard()
{
    for (const char *name : {"mnuBestandNieuw", "mnuBestandOpen", "mnuBestandRestore"})
        setEnabled(link::menuItem(QString::fromLatin1(name)), false);
    for (const char *key : {"But03", "But04"})
        setEnabled(link::toolButton(QString::fromLatin1(key)), false);
    link::BlokkeerMenu(1, true);
    showWizardStep(1);
}

bool openCompetitionWindowShown()
{
    return !g_openen.isNull();
}

void toggleOpenCompetitionWindow()
{
    QAction *but03 = link::toolButton(QStringLiteral("But03"));
    // The toggle decides only by whether the window still exists: open means close, gone means
    // open.
    if (g_openen) {
        link::setCheckMark(QStringLiteral("mnuBestandOpen"), false);
        for (const char *name : {"mnuBestandNieuw", "mnuBestandOpen", "mnuBestandRestore"})
            setEnabled(link::menuItem(QString::fromLatin1(name)), true);
        if (but03)
            but03->setChecked(false);
        link::BlokkeerMenu(1, false);
        closeWorkingWindow(g_openen);
        return;
    }
    link::setCheckMark(QStringLiteral("mnuBestandOpen"), true);
    // "mnuBestandOpen" stays usable because the same command closes the window again.
    setEnabled(link::menuItem(QStringLiteral("mnuBestandNieuw")), false);
    setEnabled(link::menuItem(QStringLiteral("mnuBestandRestore")), false);
    link::BlokkeerMenu(1, true);
    if (but03)
        but03->setChecked(true);
    // The pointer must be set before the window is shown, so that a second call finds it.
    g_openen = new frmOpenen;
    link::toonWerkvenster(g_openen);
}

} // namespace sw
