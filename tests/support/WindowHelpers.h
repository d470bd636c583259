#pragma once

#include "support/FakeMessages.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Driving a window as a user does, and checking what the user was shown.
namespace swtest {

// A control of a window by its objectName; a missing one fails the test.
template <class T = QWidget> T *child(const QObject *window, const QString &name)
{
    T *c = window->findChild<T *>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// Shows a window on its own and waits until it is the active one, so that typing reaches it.
inline void showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

// True when a grab of the control's parent shows a frame in the highlight colour around the
// control: the line of pixels just outside each of its four sides has that colour at the middle.
inline bool drawnWithFocusFrame(QWidget *control)
{
    QWidget *parent = control->parentWidget();
    if (!parent)
        return false;
    const QImage image = parent->grab().toImage();
    const QColor highlight = control->palette().color(QPalette::Active, QPalette::Highlight);
    const QRect r = control->geometry();
    const QPoint mid = r.center();
    for (const QPoint p : {QPoint(mid.x(), r.top() - 1), QPoint(mid.x(), r.bottom() + 1),
                           QPoint(r.left() - 1, mid.y()), QPoint(r.right() + 1, mid.y())})
        if (!image.rect().contains(p) || image.pixelColor(p) != highlight)
            return false;
    return true;
}

// The message box at this place in the log: its text, icon, title, buttons and preselected button.
inline void expectBox(const FakeMessages &messages, int index, const QString &text, sw::MsgIcon icon,
                      const QString &title, sw::MsgButtons buttons = sw::MsgButtons::OK,
                      int defaultButton = 1)
{
    ASSERT_GT(messages.log().size(), index);
    const FakeMessages::Entry &e = messages.log()[index];
    EXPECT_EQ(e.text, text);
    EXPECT_EQ(e.icon, icon);
    EXPECT_EQ(e.title, title);
    EXPECT_EQ(e.buttons, buttons);
    EXPECT_EQ(e.defaultButton, defaultButton);
}

// Where pictures of windows go for a person to look at: the folder SW_SCREENSHOT_DIR names, or
// empty when it names none (the picture tests then skip).
inline QString screenshotFolder()
{
    const QString dir = qEnvironmentVariable("SW_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QDir().mkpath(dir);
    return dir;
}

// A picture of the window as it is drawn now, as name.png in the screenshot folder.
inline void saveScreenshot(QWidget *window, const QString &name)
{
    ASSERT_NE(window, nullptr) << name.toStdString();
    QCoreApplication::processEvents();
    window->grab().save(screenshotFolder() + QStringLiteral("/") + name + QStringLiteral(".png"));
}

} // namespace swtest
