#pragma once

#include "support/FakeMessages.h"

#include <QApplication>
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

} // namespace swtest
