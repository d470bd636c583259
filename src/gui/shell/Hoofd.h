#pragma once

#include <QImage>
#include <QString>
#include <functional>

class QAction;
class QMdiArea;

// What the other windows use of the main window. Every function here does nothing (or returns
// nothing) while there is no main window.
namespace sw {

class mdiHoofd;

// The one main window, or nullptr before start-up and after it is gone.
mdiHoofd *hoofd();

// A menu item or top menu by its name ("mnuLedenNieuw", "mnuUitslagen"), and a toolbar button by
// its key ("But02" .. "But12"). They are separate actions: their enabled flags differ on purpose.
// A check button's checked state is its pressed state.
QAction *menuItem(const QString &objectName);
QAction *toolButton(const QString &key);

// The check mark of a menu item. A click on an item never changes its check mark by itself: the
// item's command sets or removes it.
void setCheckMark(QAction *item, bool on);
bool hasCheckMark(const QAction *item);

// Where working windows go, as QMdiSubWindows.
QMdiArea *workArea();

// The window-group lock: groups 1 Bestand, 2 Ledenbeheer, 3 Planning, 4 Uitslagen,
// 5 Overzichten, 6 Spelersbeheer. Any other group does nothing.
void BlokkeerMenu(qint16 iGroep, bool bBlokkeer);

// The two states of the main window. ToonGeladenCompetitie expects rCompetitie and the folder
// and file names of the competition just loaded; SluitCompetitie is the close command (it ends
// with the "Competitie gesloten" box).
void ToonGeladenCompetitie();
void SluitCompetitie();

// Status panel 3: the loaded competition's name (set again when it is renamed).
void setStatusPanel3(const QString &text);

// The club logo at its own size (empty when there is none), as the printouts take it.
QImage clubLogo();
// A newly loaded logo: kept and shown, sized as at start; and a removed one: shown no more.
void showNewLogo(const QImage &picture);
void hideLogo();

// The main window's caption, as the club-name dialog sets it.
void setMainCaption(const QString &caption);

// Runs when the main window unloads, after its child windows have closed: the program's exit
// work. Set by the module that does it; empty does nothing.
inline std::function<void()> onHoofdUnload;

} // namespace sw
