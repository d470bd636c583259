#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace sw {

// How a command shows its window. For a working window the opener creates it, shows it inside
// the main window and returns it, so that the command can close it again. For a modal window the
// opener runs it through platform().modal and returns nullptr once it has closed.
using WindowOpener = std::function<QWidget *()>;

// The opener of the window named windowName ("frmInvoer"); empty while that window is not part of
// the program yet: its command then makes its checks and takes its lock and check mark, and shows
// nothing.
WindowOpener windowOpener(const QString &windowName);

// Puts another opener in the place of a window's own (tests use stand-in windows this way); an
// empty opener removes the replacement.
void replaceWindowOpener(const QString &windowName, WindowOpener opener);

// Shows a working window in a fixed frame at the top left of the main window's work area: no
// minimise or maximise button, neither movable nor resizable. Without a main window it is shown
// on its own. Returns window.
QWidget *showFixedChild(QWidget *window);

} // namespace sw
