// The real matrix and overview windows under the main window's commands: each opens in a fixed frame
// at the top left, and however it closes it gives back exactly what its command took.
#include "gui/shell/CommandFixture.h"

#include <QMdiSubWindow>

using namespace cmdtest;

TEST_F(CommandTest, MatrixAndOverviewWindowsGiveBackWhatTheirCommandTook)
{
    load();
    const auto before = flags();
    const struct {
        const char *command;
        const char *window;
        const char *close; // own toolbar button; nullptr: the command again
    } cases[] = {
        {"mnuOverzichtenMatrix", "frmMatrix", "But02"},    {"But10", "frmMatrix", nullptr},
        {"mnuOverzichtenDatum", "frmOvDatum", "But02"},    {"mnuOverzichtenDatum", "frmOvDatum", nullptr},
        {"mnuOverzichtenSpeler", "frmOvUitslag", "But02"}, {"mnuOverzichtenSpeler", "frmOvUitslag", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        trigger(QString::fromLatin1(c.command));
        EXPECT_EQ(openWindows(), QStringList{QString::fromLatin1(c.window)});
        QWidget *w = openWindow(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr);
        auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->pos(), QPoint(0, 0));
        EXPECT_FALSE(frame->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
        EXPECT_NE(flags(), before);
        if (c.close) {
            w->findChild<QAction *>(QString::fromLatin1(c.close))->trigger();
            settle();
        } else {
            trigger(QString::fromLatin1(c.command));
        }
        EXPECT_TRUE(openWindows().isEmpty());
        EXPECT_EQ(flags(), before);
    }
    EXPECT_TRUE(env.messages.log().isEmpty());
}
