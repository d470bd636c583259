#pragma once

#include "records/Competitie.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace comptest {

// The working window with this name that is open now (shown on its own, as there is no main
// window in these tests), or nullptr.
inline QWidget *openWindow(const QString &name)
{
    QWidget *found = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) {
            EXPECT_EQ(found, nullptr) << "two windows named " << name.toStdString();
            found = w;
        }
    return found;
}

// How many wizard steps are open: there is never more than one.
inline int openSteps()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QLatin1String("frmNieuw0")) && w->isVisible())
            ++n;
    return n;
}

// Deletes what the closed windows left for later, and closes what a test left open.
inline void closeAllWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QLatin1String("frm")) && w->isVisible())
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class T = QWidget> T *child(QWidget *window, const QString &name)
{
    EXPECT_NE(window, nullptr);
    if (!window)
        return nullptr;
    T *c = window->findChild<T *>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

inline void click(QWidget *window, const QString &name)
{
    if (auto *b = child<QAbstractButton>(window, name))
        b->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void setText(QWidget *window, const QString &name, const QString &text)
{
    if (auto *e = child<QLineEdit>(window, name))
        e->setText(text);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

} // namespace comptest
