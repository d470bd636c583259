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
    if (m_focus && m_focus->isVisible() && m_focus->isEnabled())
        m_focus->setFocus(Qt::OtherFocusReason);
    else if (m_window && m_window->isVisible())
        m_window->setFocus(Qt::OtherFocusReason);
}

} // namespace sw
