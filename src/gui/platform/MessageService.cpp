#include "platform/MessageService.h"

#include "platform/Services.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace sw {

int msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title, int defaultButton)
{
    MessageService *service = platform().messages;
    Q_ASSERT(service);
    return service->show({text, buttons, icon, title, defaultButton});
}

} // namespace sw
