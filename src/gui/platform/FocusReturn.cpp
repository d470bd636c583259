#include "platform/FocusReturn.h"

#include <QApplication>

namespace sw {

FocusReturn::FocusReturn() : m_window(QApplication::activeWindow()), m_focus(QApplication::focusWidget())
{
    if (!m_window && m_focus)
        m_window = m_focus->window();
}

FocusReturn::~FocusReturn()
{
    if (m_window && m_window->isVisible()) {
        m_window->activateWindow();
        m_window->raise();
    }
    giveBack(m_window, m_focus);
    // The activation arrives later from the window system and may hand the focus elsewhere
    // (the work area to its active window's last control): give it back once more after it. By
    // then the caller may have put the focus on a control of its own (the box a refusal names);
    // while the window is not yet active that only shows as the window's own focus widget, and
    // that choice is the one to keep.
    QMetaObject::invokeMethod(
        qApp,
        [window = m_window, focus = m_focus] {
            if (!window || !window->isVisible())
                return;
            QWidget *chosen = window->focusWidget();
            giveBack(window, usable(chosen) ? QPointer<QWidget>(chosen) : focus);
        },
        Qt::QueuedConnection);
}

bool FocusReturn::usable(const QWidget *control)
{
    return control && control->isVisible() && control->isEnabled();
}

void FocusReturn::giveBack(const QPointer<QWidget> &window, const QPointer<QWidget> &focus)
{
    if (usable(focus))
        focus->setFocus(Qt::OtherFocusReason);
    else if (window && window->isVisible())
        window->setFocus(Qt::OtherFocusReason);
}

} // namespace sw
