/*
 * Runs each modal dialog by showing it and handing it to the next queued hook. It returns the
 * result the hook left and records the name of every dialog.
 */
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace swtest {

int FakeModal::exec(QDialog *dialog)
{
    shown << dialog->objectName();
    if (m_hooks.empty()) {
        ADD_FAILURE() << "unexpected modal dialog: " << dialog->objectName().toStdString();
        return QDialog::Rejected;
    }
    Hook hook = std::move(m_hooks.front());
    m_hooks.pop_front();
    dialog->show();
    hook(dialog);
    if (dialog->isVisible())
        dialog->hide();
    return dialog->result();
}

} // namespace swtest
