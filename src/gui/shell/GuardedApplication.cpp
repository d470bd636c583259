#include "shell/GuardedApplication.h"

#include "shell/ErrorReport.h"

namespace sw {

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    // Looked up before delivery: the handler may delete its own window before it fails.
    const QString place = reportPlace(receiver);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException(place);
    }
    return false;
}

} // namespace sw
