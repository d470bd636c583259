#pragma once

#include <QList>
#include <functional>
#include <initializer_list>

class QAbstractItemView;
class QButtonGroup;
class QKeyEvent;
class QWidget;

// The keyboard as the program's users know it: Tab orders, where Enter goes, and where the focus
// goes when the program moves it. Each rule lives here once; a window calls these and does not set
// the focus by hand.

namespace sw {

// Sets the Tab order (and so where Enter moves on to) through a window's controls: its input
// controls in the given order first, then its buttons ("?" and the others) in the given order.
// The window opens with the focus on the first of those inputs that can take it (shown, enabled,
// a Tab stop).
void setTabOrderInputsFirst(const QList<QWidget *> &controls);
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

// Hide or disable controls without losing the keyboard focus. When one of them, or a control inside
// one, holds its window's focus, the focus goes to next, the control the user needs after them.
// Left to itself Qt hands it to whatever comes next in the Tab order, and right after a modal box,
// while the window is not yet active again, to nothing at all.
void hideKeepingFocus(std::initializer_list<QWidget *> controls, QWidget *next);
void disableKeepingFocus(std::initializer_list<QWidget *> controls, QWidget *next);

// Enter (or the keypad's Enter) without Shift, Ctrl or Alt.
bool isPlainEnter(const QKeyEvent *key);

} // namespace sw
