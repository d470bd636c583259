#pragma once

#include <QList>
#include <functional>
#include <initializer_list>

class QAbstractItemView;
class QButtonGroup;
class QKeyEvent;
class QPushButton;
class QString;
class QToolBar;
class QWidget;

// The keyboard as the program's users know it: Tab orders, where Enter goes, and where the focus
// goes when the program moves it. Each rule lives here once; a window calls these and does not set
// the focus by hand.

namespace sw {

// Puts the focus on control as a keyboard move does, so that the style draws the focus mark at
// once: Qt marks the focus in a window only after Tab or a shortcut moved it there, and a user who
// sees no mark must press a key to find the focus. Every focus move the program makes for the user
// (opening, Enter, after a refusal, after hiding a control) goes through here.
void moveFocus(QWidget *control);
// Moves the focus on from a control to the next one that takes it, as Tab does.
void moveFocusOn(QWidget *from);

// A toolbar whose buttons the keyboard reaches: each button takes the Tab focus and is named after
// its command (the action's name). Space presses the focused button, and Enter does so through the
// application's one mechanism for focused buttons; a button with a menu opens it. Call it once the
// buttons are on the bar. When the window is first shown, the buttons go to the end of its Tab
// chain, after its inputs and its own buttons: Enter, which moves on from the last input, must
// never land on a toolbar command such as "Sluiten".
void toolbarInTabChain(QToolBar *bar);

// A window's cancel button that stands out of sight, there so that Escape presses it (press is what
// it does). It takes no focus: nobody could see the focus there, and Enter would press it.
QPushButton *cancelOutOfSight(QWidget *window, const QString &objectName, const std::function<void()> &press);

// Sets the Tab order (and so where Enter moves on to) through a window's controls: its input
// controls in the given order first, then its buttons ("?" and the others) in the given order.
// The window opens with the focus on the first of those inputs that can take it (shown, enabled,
// a Tab stop). When none can (a mode that locks every input), it opens on noInput, a button that
// does no harm on Enter such as Cancel: left to itself Qt puts an unmarked focus on the first
// button, which may be the one that deletes.
void setTabOrderInputsFirst(const QList<QWidget *> &controls, QWidget *noInput = nullptr);
// The same for a window whose controls were made in the order the user meets them: the order
// they were made in (the window's focus chain as it stands) gives the order.
void setTabOrderInputsFirst(QWidget *window);

// Tab stops at an option group once, on its chosen option; the arrow keys move the choice. (Qt
// stops on every option of a group until one of them has had the focus, so that Tab could land
// on an option that is not chosen, where a Space changes the choice.) A group without a chosen
// option keeps every option as a stop.
void tabStopOnChosenOption(QButtonGroup *group);

// Enter in these controls (option buttons, check boxes, lists) moves on to the next control as Tab
// does, and is not passed on.
void enterMovesOn(const QList<QWidget *> &controls);

// Enter on the focused row of these lists does what a mouse click on that row does: the row becomes
// the chosen one and the list's click handlers run. The key is not passed on, and the arrow keys
// still only move the highlight.
void enterClicksRow(std::initializer_list<QAbstractItemView *> lists);

// The same for a list whose click is not tied to a row (any click in it acts on the chosen row):
// Enter chooses the focused row, then runs click.
void enterClicksRow(QAbstractItemView *list, const std::function<void()> &click);

// A list that holds the focus shows a current row, where the arrow keys start and which Enter
// chooses: when it takes the focus by the keyboard or the program, or is filled or sorted while
// holding it, without a current row, its first row becomes the current one (framed, not chosen:
// nothing a click does runs). Qt does so only until a list has once had a current row, so that a
// list emptied, refilled or sorted since showed the focus nowhere.
void showCurrentRow(QAbstractItemView *list);

// When the list is emptied while it holds its window's focus, the focus goes to next, the control
// the user goes on with: an empty list shows no focus and the arrow keys do nothing there.
void leaveWhenEmptied(QAbstractItemView *list, QWidget *next);

// Hide or disable controls without losing the keyboard focus. When one of them, or a control inside
// one, holds its window's focus, the focus goes to next, the control the user needs after them.
// Left to itself Qt hands it to whatever comes next in the Tab order, and right after a modal box,
// while the window is not yet active again, to nothing at all.
void hideKeepingFocus(std::initializer_list<QWidget *> controls, QWidget *next);
void disableKeepingFocus(std::initializer_list<QWidget *> controls, QWidget *next);

// Enter (or the keypad's Enter) without Shift, Ctrl or Alt.
bool isPlainEnter(const QKeyEvent *key);

} // namespace sw
