#pragma once

#include <QApplication>

class QKeyEvent;

namespace sw {

// The application object of the program. An error that escapes an event handler anywhere shows
// the error report and the program goes on with its next event. Enter on a focused command
// button presses it, in every window.
class GuardedApplication : public QApplication
{
public:
    GuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // Presses the button that receives a plain Enter; false when the key is not for that.
    static bool pressesFocusedButton(QObject *receiver, QKeyEvent *key);
};

} // namespace sw
