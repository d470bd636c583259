/*
 * Forwards a message box request to the platform's installed message service and returns its
 * answer.
 */
#include "platform/MessageService.h"

#include "platform/Services.h"

namespace sw {

int msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title, int defaultButton)
{
    MessageService *service = platform().messages;
    Q_ASSERT(service);
    return service->show({text, buttons, icon, title, defaultButton});
}

} // namespace sw
