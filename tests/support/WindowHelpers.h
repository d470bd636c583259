#pragma once

#include "support/FakeMessages.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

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

// The name of the control that has the focus, empty when none has.
inline QString focusName()
{
    const QWidget *f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

// Presses Tab count times from the control that has the focus; the names of the controls it
// reaches, joined by blanks.
inline std::string tabs(int count)
{
    QStringList seen;
    for (int i = 0; i < count && QApplication::focusWidget(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focusName();
    }
    return seen.join(QLatin1Char(' ')).toStdString();
}

// Presses Tab until the control named has the focus (at most 40 times); false when it never does.
inline bool tabTo(const QString &name)
{
    for (int i = 0; i < 40 && QApplication::focusWidget(); ++i) {
        if (focusName() == name)
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return focusName() == name;
}

// Opens the menu of a button with the key open, then presses the keys in it. A menu may run its
// own loop, so the keys are sent from within the event loop; false when no menu popped up.
inline bool chooseInMenu(QWidget *button, Qt::Key open, const std::vector<Qt::Key> &keys)
{
    auto popped = std::make_shared<int>(0); // 0 waiting, 1 a menu, -1 none
    QTimer::singleShot(0, [keys, popped] {
        QWidget *menu = QApplication::activePopupWidget();
        *popped = menu ? 1 : -1;
        for (Qt::Key k : keys)
            if (menu)
                QTest::keyClick(menu, k);
    });
    QWidget *window = button->window();
    QTest::keyClick(button, open);
    const bool ran = QTest::qWaitFor([popped] { return *popped != 0; }, 1000);
    // The offscreen platform leaves the activation with the closed menu, where a desktop gives it
    // back to the window.
    QApplication::setActiveWindow(window);
    return ran && *popped == 1;
}

// True when the style draws its focus mark on the control that has the focus: a picture of it
// with the focus differs from one without. Styles draw the mark only after the focus was moved as
// the keyboard moves it.
inline bool focusMarkShown()
{
    QWidget *f = QApplication::focusWidget();
    if (!f)
        return false;
    QCoreApplication::processEvents();
    const QImage with = f->grab().toImage();
    f->clearFocus();
    const QImage without = f->grab().toImage();
    f->setFocus(Qt::OtherFocusReason);
    return with != without;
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
