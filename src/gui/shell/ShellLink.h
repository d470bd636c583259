#pragma once

#include "shell/WindowFrame.h"

#include <QString>

class QAction;
class QWidget;

// What a working window needs of the main window and the shell: its menu items and toolbar
// buttons, the window-group lock, the two competition states, the place to show a working
// window, the help box and the error report. Windows use only these, so they can be built and
// tested without knowing how the main window is put together; without a main window (in a
// window's own tests) the menu calls find nothing and the lock does nothing.
namespace sw::link {

QAction *menuItem(const QString &objectName);   // e.g. "mnuUitslagenInvoer"; nullptr if none
QAction *toolButton(const QString &key);        // e.g. "But08"; nullptr if none
// A menu item's check mark (use this, not setChecked: only a marked item shows a check box).
void setCheckMark(const QString &objectName, bool on);
void BlokkeerMenu(int iGroep, bool bBlokkeer);  // groups 1..6
void ToonGeladenCompetitie();
void SluitCompetitie();
void setStatusCompetitie(const QString &naam);  // status panel 3

// Shows a working (child) window inside the main window in its frame (fixed and not movable
// unless the window's description says otherwise); standalone when there is none.
void toonWerkvenster(QWidget *window, WindowFrame frame = WindowFrame::Fixed);

// The modal help box with sHelpTekst.
void ToonHelp();

// The error report box for an error caught in a window's handler.
void ToonFoutmelding(int number, const QString &description, const QString &source, const QString &sSoort,
                     const QString &sPlaats);

// The main window's side of the calls above. When one is installed, menuItem, toolButton,
// BlokkeerMenu and ToonHelp go to it; a window's own tests install a stand-in this way to see what
// the window takes and gives back. setHost(nullptr) removes it.
class Host
{
public:
    virtual ~Host() = default;
    virtual QAction *menuItem(const QString &objectName) = 0;
    virtual QAction *toolButton(const QString &key) = 0;
    virtual void BlokkeerMenu(int iGroep, bool bBlokkeer) = 0;
    virtual void ToonHelp() = 0;
};
void setHost(Host *host);

} // namespace sw::link
