/*
 * WorkingWindow makes Form_Unload run once however the window goes, guarded by m_unloaded:
 * closeEvent and derived destructors both call unloadOnce. The free helpers close a window
 * together with its MDI frame, and re-enable or raise menu items and toolbar buttons through link
 * lookups, skipping names that are not found.
 */
#include "shell/WorkingWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>

namespace sw {

WorkingWindow::WorkingWindow(const QString &objectName, QWidget *parent) : QWidget(parent)
{
    setObjectName(objectName);
}

WorkingWindow::~WorkingWindow() = default;

void WorkingWindow::unloadOnce()
{
    if (m_unloaded)
        return;
    // The flag is set before the call, so a close reached from inside Form_Unload, or a later
    // destructor, does not run it again.
    m_unloaded = true;
    runGuarded([this] { Form_Unload(); });
}

void WorkingWindow::closeWindow()
{
    closeWorkingWindow(this);
}

void WorkingWindow::closeEvent(QCloseEvent *event)
{
    unloadOnce();
    event->accept();
}

void WorkingWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape without modifiers clicks the cancel button when one is set; any other key gets the
    // usual handling.
    if (m_cancel && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_cancel->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void closeWorkingWindow(QWidget *window)
{
    // When the parent is an MDI frame, closing the frame closes the window with it, so no empty
    // frame is left.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

void enableMenuItems(std::initializer_list<const char *> objectNames)
{
    for (const char *name : objectNames)
        if (QAction *item = link::menuItem(QString::fromLatin1(name)))
            item->setEnabled(true);
}

void enableToolButtons(std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        if (QAction *button = link::toolButton(QString::fromLatin1(key)))
            button->setEnabled(true);
}

void raiseToolButton(const QString &key)
{
    // Unchecking the button makes it show as raised again.
    if (QAction *button = link::toolButton(key))
        button->setChecked(false);
}

} // namespace sw
