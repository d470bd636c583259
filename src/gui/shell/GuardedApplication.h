#pragma once

#include <QApplication>

namespace sw {

// The application object of the program. An error that escapes an event handler anywhere shows
// the error report and the program goes on with its next event.
class GuardedApplication : public QApplication
{
public:
    GuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace sw
