#include "shell/GuardedApplication.h"

#include "shell/ErrorReport.h"
#include "shell/FileChecks.h"
#include "widgets/Keyboard.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace sw {

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // A stopped change that a write finds and finishes (or sets aside) at its start is told in the
    // same sentences as when a folder is opened.
    setInterruptedChangeNotice(tellInterruptedChange);
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    // Looked up before delivery: the handler may delete its own window before it fails.
    const QString place = reportPlace(receiver);
    try {
        if (event->type() == QEvent::KeyPress && pressesFocusedButton(receiver, static_cast<QKeyEvent *>(event)))
            return true;
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException(place);
    }
    return false;
}

bool GuardedApplication::pressesFocusedButton(QObject *receiver, QKeyEvent *key)
{
    // The users of the older program press a focused command button with Enter, in every window;
    // Qt's buttons outside a dialog only answer the space bar.
    if (!isPlainEnter(key))
        return false;
    QAbstractButton *button = qobject_cast<QPushButton *>(receiver);
    if (!button)
        button = qobject_cast<QToolButton *>(receiver);
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    key->accept();
    button->click();
    return true;
}

} // namespace sw
