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
    giveBack();
    // The activation arrives later from the window system and may hand the focus elsewhere
    // (the work area to its active window's last control): give it back once more after it.
    QMetaObject::invokeMethod(
        qApp, [window = m_window, focus = m_focus] { FocusReturn::giveBack(window, focus); }, Qt::QueuedConnection);
}

void FocusReturn::giveBack() const { giveBack(m_window, m_focus); }

void FocusReturn::giveBack(const QPointer<QWidget> &window, const QPointer<QWidget> &focus)
{
    if (focus && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::OtherFocusReason);
    else if (window && window->isVisible())
        window->setFocus(Qt::OtherFocusReason);
}

} // namespace sw
