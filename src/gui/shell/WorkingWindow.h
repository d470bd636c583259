#pragma once

#include "shell/ErrorReport.h"
#include "shell/ShellLink.h"

#include <QWidget>
#include <initializer_list>
#include <utility>

class QAbstractButton;
class QCloseEvent;
class QKeyEvent;

namespace sw {

// A working window: a child window of the main window whose Form_Unload runs exactly once however
// the window goes (its own close button, the frame's close box, the main window closing, or being
// deleted without a close). A derived window puts what it gives back to the main window in its
// Form_Unload and calls unloadOnce() from its own destructor: only there does the call still reach
// its override.
class WorkingWindow : public QWidget
{
    Q_OBJECT

public:
    ~WorkingWindow() override;

protected:
    explicit WorkingWindow(const QString &objectName, QWidget *parent = nullptr);

    // What the window gives back to the main window when it goes.
    virtual void Form_Unload() = 0;

    // Runs Form_Unload unless it has run; an error in it goes to the error report.
    void unloadOnce();

    // Runs an event handler; an error escaping it goes to the error report under the window's name.
    template <class F> void runGuarded(F &&handler) { guarded(objectName(), std::forward<F>(handler)); }

    // Closes the window, with its frame when it has one.
    void closeWindow();

    // The window's Cancel: Escape (without modifiers) presses it.
    void setCancelButton(QAbstractButton *button) { m_cancel = button; }

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_unloaded = false;
    QAbstractButton *m_cancel = nullptr;
};

// Shows a newly made working window in the main window's work area (on its own when there is no
// main window); it is deleted when it closes.
template <class W> W *showWorkingWindow(W *window, WindowFrame frame = WindowFrame::Fixed)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    link::toonWerkvenster(window, frame);
    return window;
}

// Closes a working window, and its frame when it sits in one, so that no empty frame remains.
void closeWorkingWindow(QWidget *window);

// What an unload gives back, item by item; a name the main window does not have is passed over.
void enableMenuItems(std::initializer_list<const char *> objectNames);
void enableToolButtons(std::initializer_list<const char *> keys);
// A toolbar button that was held down while its window was open comes up again.
void raiseToolButton(const QString &key);

} // namespace sw
