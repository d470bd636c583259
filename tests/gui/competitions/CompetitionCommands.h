#pragma once

// What the menu commands do before and after the competition windows, for the windows' own tests
// without a main window (the main window's command table does the same through its menu items).
#include "competitions/WizardParts.h"
#include "competitions/WizardStep.h"
#include "competitions/frmOpenen.h"
#include "shell/ShellLink.h"

#include <QAction>
#include <QPointer>

namespace sw {

inline QPointer<frmOpenen> g_openen;

inline void setEnabled(QAction *a, bool on)
{
    if (a)
        a->setEnabled(on);
}

inline void startNewCompetitionWizard()
{
    for (const char *name : {"mnuBestandNieuw", "mnuBestandOpen", "mnuBestandRestore"})
        setEnabled(link::menuItem(QString::fromLatin1(name)), false);
    for (const char *key : {"But03", "But04"})
        setEnabled(link::toolButton(QString::fromLatin1(key)), false);
    link::BlokkeerMenu(1, true);
    showWizardStep(1);
}

inline bool openCompetitionWindowShown()
{
    return !g_openen.isNull();
}

inline void toggleOpenCompetitionWindow()
{
    QAction *but03 = link::toolButton(QStringLiteral("But03"));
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
    setEnabled(link::menuItem(QStringLiteral("mnuBestandNieuw")), false);
    setEnabled(link::menuItem(QStringLiteral("mnuBestandRestore")), false);
    link::BlokkeerMenu(1, true);
    if (but03)
        but03->setChecked(true);
    g_openen = new frmOpenen;
    link::toonWerkvenster(g_openen);
}

} // namespace sw
