#pragma once

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace sw {

// The frames the program's windows have. Every window gets its frame here; none picks its frame
// flags by hand. All are of fixed size and have no maximise button.
enum class WindowFrame {
    Fixed,         // a close box only; the user cannot move it
    FixedMovable,  // a close box only
    FixedMinimise, // a minimise and a close box
    FixedNoClose,  // no box at all: the window closes through its own button
};

// Puts a working window in its frame inside the work area, at the place the window gave itself
// (top left when it gave none), at the window's own size, and shows it.
QMdiSubWindow *showInFrame(QMdiArea *area, QWidget *window, WindowFrame frame);

// Gives a dialog (a window of its own) its frame: the flags now, and once it is shown its size
// is fixed and, for Fixed, it keeps its place.
void setDialogFrame(QWidget *dialog, WindowFrame frame);

// Whether the user may move a window in this frame.
bool isMovable(const QWidget *frameOrDialog);

} // namespace sw
