// The results menu's change and delete commands open the real choice window.
#include "gui/shell/CommandFixture.h"

#include "results/frmWijzigUitslag.h"

using namespace cmdtest;

namespace {

class ResultsCommandTest : public CommandTest
{
};

} // namespace

// Each command opens the window in its mode, in the fixed frame at the top left; the second choice
// and the frame's close box both give the main window back as it was.
TEST_F(ResultsCommandTest, ChangeAndDeleteOpenTheChoiceWindow)
{
    struct Case {
        const char *item;
        qint16 mode;
        const char *caption;
        const char *other;
    };
    const Case cases[] = {
        {"mnuUitslagenWijzig", 1, "Uitslagen wijzigen", "mnuUitslagenDelete"},
        {"mnuUitslagenDelete", 2, "Uitslagen verwijderen", "mnuUitslagenWijzig"},
    };
    load();
    const auto before = flags();
    for (const Case &c : cases) {
        for (const bool byFrame : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.item << (byFrame ? ", closed by its frame" : ""));
            trigger(c.item);
            auto *form = qobject_cast<sw::frmWijzigUitslag *>(openWindow("frmWijzigUitslag"));
            ASSERT_TRUE(form);
            EXPECT_EQ(sw::iUitslagModus, c.mode);
            auto *frame = qobject_cast<QMdiSubWindow *>(form->parentWidget());
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->windowTitle(), QString::fromLatin1(c.caption));
            EXPECT_EQ(frame->pos(), QPoint(0, 0));
            EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
            EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
            EXPECT_TRUE(sw::hasCheckMark(window->menuItem(c.item)));
            EXPECT_FALSE(window->menuItem(c.other)->isEnabled());
            EXPECT_FALSE(window->menuItem("mnuUitslagenInvoer")->isEnabled());
            if (byFrame)
                closeByItsFrame("frmWijzigUitslag");
            else
                trigger(c.item);
            EXPECT_TRUE(openWindows().isEmpty());
            EXPECT_EQ(flags(), before);
        }
    }
    EXPECT_TRUE(env.messages.log().isEmpty()) << env.messages.texts().join(" | ").toStdString();
}
