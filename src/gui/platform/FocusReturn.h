#pragma once

#include <QPointer>
#include <QWidget>

namespace sw {

// Gives the keyboard focus back, when it goes, to the window and the control that had it when it
// was made. Put around a modal window: without a window manager that re-activates the window
// under a closed dialog, the main window's Ctrl shortcuts would wait for a click. A control the
// caller gives the focus to after the modal window keeps it.
class FocusReturn
{
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

private:
    static bool usable(const QWidget *control);
    static void giveBack(const QPointer<QWidget> &window, const QPointer<QWidget> &focus);

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};

} // namespace sw
