#pragma once

#include <QString>

// The commands of the main window's menus and toolbar, run from one table: each command's file
// checks, its window (toggled working window, modal dialog or the wizard's first step), the items
// and buttons it switches, its mode variable and its window-group lock.
namespace sw::commands {

// Runs the command of a menu item ("mnuUitslagenInvoer"). An item without a table row does nothing.
void runMenuCommand(const QString &item);

// Runs the command of a toolbar button ("But08"): the same as its menu item. A key without a
// command does nothing.
void runToolbarCommand(const QString &key);

// Called after a failed settings-file check has closed the competition: commands of groups 3 to 6
// whose window does not exist let go of what they hold, and while a working window of those groups
// stays open no other competition can be created, opened or restored.
void afterCompetitionClosed();

// Brings the menus and buttons in line with the working windows that are open (by their check
// marks) once a window has gone: a window's unload gives back everything its command took, also
// when another window of the same group still needs it.
void reconcile();

} // namespace sw::commands
