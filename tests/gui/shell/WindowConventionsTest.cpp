// What every window shares with the others: its frame, Enter on a focused button, and the keyboard
// focus coming back after a modal window.
#include "gui/shell/CommandFixture.h"
#include "platform/FocusReturn.h"
#include "shell/WindowFrame.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using sw::WindowFrame;

struct FrameCase {
    const char *command;
    bool loaded;
    const char *window;
    WindowFrame frame;
};

// Each window's frame as its description gives it.
const std::vector<FrameCase> kWorkingWindows = {
    {"mnuBestandNieuw", false, "frmNieuw01", WindowFrame::Fixed},
    {"But03", false, "frmOpenen", WindowFrame::Fixed},
    {"But04", true, "frmBackUp", WindowFrame::Fixed},
    {"But06", false, "frmLidNieuw", WindowFrame::Fixed},
    {"But08", true, "frmInvoer", WindowFrame::Fixed},
    {"But09", true, "frmStand", WindowFrame::Fixed},
    {"mnuSpelersToevoegen", true, "frmKoppelen", WindowFrame::Fixed},
    {"mnuSpelersVerwijderen", true, "frmOntkoppelen", WindowFrame::Fixed},
    {"mnuSpelersOverzicht", true, "frmOvSpelers", WindowFrame::Fixed},
    {"mnuLedenOverzicht", false, "frmLeden", WindowFrame::Fixed},
    {"mnuUitslagenWijzig", true, "frmWijzigUitslag", WindowFrame::Fixed},
    {"mnuPlanningAvond", true, "frmPlanning", WindowFrame::FixedMovable},
    {"mnuSpelersCheck", true, "frmCheck", WindowFrame::Fixed},
    {"mnuSpelersNaamplaatjes", true, "frmNaamplaatjes", WindowFrame::Fixed},
    {"mnuDiversenKlok", false, "frmKlok", WindowFrame::FixedMinimise},
    {"mnuHelpAlgemeen", false, "frmHelpAlgemeen", WindowFrame::FixedMinimise},
    {"mnuOverzichtenMatrix", true, "frmMatrix", WindowFrame::FixedMovable},
    {"mnuOverzichtenDatum", true, "frmOvDatum", WindowFrame::Fixed},
    {"mnuOverzichtenSpeler", true, "frmOvUitslag", WindowFrame::Fixed},
};

const std::vector<FrameCase> kDialogs = {
    {"mnuBestandRestore", false, "frmRestore", WindowFrame::Fixed},
    {"mnuDiversenClubnaam", false, "frmClubNaam", WindowFrame::FixedMovable},
    {"mnuDiversenBondstabelNormaal", false, "frmKlassen", WindowFrame::FixedMovable},
    {"mnuHelpInfo", false, "frmToer", WindowFrame::FixedNoClose},
    {"mnuLedenEtiket", false, "frmEtiket", WindowFrame::Fixed},
    {"mnuDisciplinesOverzicht", false, "frmDisciplines", WindowFrame::FixedMovable},
    {"mnuDiversenCompOverzicht", true, "frmOvComp", WindowFrame::FixedMovable},
    {"mnuDiversenCompWijzig", true, "frmWijzigComp", WindowFrame::Fixed},
    {"mnuDiversenLogo", false, "frmLogo_laden", WindowFrame::Fixed},
    {"mnuSpelersBondsnummer", true, "frmBondsnummer", WindowFrame::FixedMovable},
    {"mnuMoyenneAanpassenRonde1", true, "frmMoySpeler", WindowFrame::FixedMovable},
};

class WindowConventions : public cmdtest::CommandTest
{
protected:
    void open(const FrameCase &c)
    {
        if (c.loaded)
            load();
        else if (sw::bCompetitieGeladen)
            trigger(QStringLiteral("mnuBestandSluiten"));
        programFiles({});
        trigger(QString::fromLatin1(c.command));
    }

    // The frame's buttons, size and moving as the frame kind says.
    static void expectFrame(QWidget *frame, WindowFrame kind)
    {
        const Qt::WindowFlags flags = frame->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), kind == WindowFrame::FixedMinimise);
        EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), kind != WindowFrame::FixedNoClose);
        EXPECT_EQ(frame->minimumSize(), frame->maximumSize()) << "not of fixed size";
        EXPECT_EQ(sw::isMovable(frame), kind != WindowFrame::Fixed);
    }

    // Enter on every focusable button presses it, and only it. (Toolbar buttons take no focus.)
    static void expectEnterPresses(QWidget *window)
    {
        const auto buttons = window->findChildren<QPushButton *>();
        for (QPushButton *b : buttons) {
            if (!b->isVisible() || !b->isEnabled() || b->focusPolicy() == Qt::NoFocus)
                continue;
            // Only the press is looked at here: what the button does belongs to its window's tests.
            QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
            QObject::disconnect(b, &QAbstractButton::pressed, nullptr, nullptr);
            QObject::disconnect(b, &QAbstractButton::released, nullptr, nullptr);
            QSignalSpy clicked(b, &QAbstractButton::clicked);
            b->setFocus(Qt::TabFocusReason);
            QTest::keyClick(b, Qt::Key_Return);
            EXPECT_EQ(clicked.count(), 1) << b->objectName().toStdString() << " " << b->text().toStdString();
        }
    }
};

TEST_F(WindowConventions, WorkingWindowsHaveTheirFrameAndEnterPressesTheirButtons)
{
    for (const FrameCase &c : kWorkingWindows) {
        SCOPED_TRACE(c.window);
        open(c);
        QWidget *w = openWindow(QString::fromLatin1(c.window));
        ASSERT_TRUE(w);
        auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        ASSERT_TRUE(frame);
        expectFrame(frame, c.frame);

        // A drag on the caption moves only a movable frame.
        const QPoint before = frame->pos();
        const QPoint caption(frame->width() / 2, 6);
        QTest::mousePress(frame, Qt::LeftButton, {}, caption);
        QMouseEvent move(QEvent::MouseMove, QPointF(caption + QPoint(40, 30)), frame->mapToGlobal(QPointF(caption + QPoint(40, 30))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &move);
        QTest::mouseRelease(frame, Qt::LeftButton, {}, caption + QPoint(40, 30));
        if (c.frame == WindowFrame::Fixed) {
            EXPECT_EQ(frame->pos(), before);
        }

        expectEnterPresses(w);
        frame->close();
        settle();
        env.messages.clear();
    }
}

TEST_F(WindowConventions, DialogsHaveTheirFrameAndEnterPressesTheirButtons)
{
    for (const FrameCase &c : kDialogs) {
        SCOPED_TRACE(c.window);
        bool seen = false;
        env.modal.onNext([&](QDialog *dialog) {
            seen = true;
            EXPECT_TRUE(dialog->objectName().startsWith(QString::fromLatin1(c.window)));
            dialog->show();
            expectFrame(dialog, c.frame);
            expectEnterPresses(dialog);
            dialog->reject();
        });
        open(c);
        EXPECT_TRUE(seen);
        env.messages.clear();
    }
}

TEST_F(WindowConventions, FocusComesBackAfterAModalWindow)
{
    load();
    trigger(QStringLiteral("But08"));
    QWidget *entry = openWindow(QStringLiteral("frmInvoer"));
    ASSERT_TRUE(entry);
    QApplication::setActiveWindow(window.get());
    // A control other than the one the window starts in.
    QWidget *box = nullptr;
    for (QWidget *w : entry->findChildren<QWidget *>())
        if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && w != QApplication::focusWidget() &&
            w->objectName() != QLatin1String("DTPicker1"))
            box = w;
    ASSERT_TRUE(box);
    box->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), box);
    {
        const sw::FocusReturn focus;
        QDialog dialog(window.get());
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        dialog.activateWindow();
        auto *inside = new QLineEdit(&dialog);
        inside->setFocus();
        dialog.close();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    EXPECT_EQ(QApplication::focusWidget(), box)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
}

} // namespace
