// The planning and the clock in the main window's work area: their fixed frames, their places, and
// the planning's frame growing with the plan.
#include "gui/shell/CommandFixture.h"
#include "players/SpelersBestand.h"
#include "support/WindowHelpers.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

using cmdtest::CommandTest;

TEST_F(CommandTest, PlanningFrameFollowsThePlanAndTheClockStandsAtItsPlace)
{
    // Six players numbered 1 to 6, named Speler1 to Speler6, are added before any window opens.
    load();
    for (qint32 nr = 1; nr <= 6; ++nr) {
        sw::Speler s;
        s.Nummer = nr;
        s.Achternaam = QStringLiteral("Speler%1").arg(nr);
        sw::voegSpelerToe(s);
    }
    // The clock first: while a working window is open its menu is locked.
    trigger("mnuDiversenKlok");
    QWidget *klok = openWindow("frmKlok");
    ASSERT_TRUE(klok);
    // The form sits inside an MDI sub-window, so the frame's position, title and buttons are read
    // from its parent widget.
    auto *klokFrame = qobject_cast<QMdiSubWindow *>(klok->parentWidget());
    ASSERT_TRUE(klokFrame);
    EXPECT_EQ(klokFrame->pos(), QPoint(267, 100)); // 4000 and 1500 twips
    EXPECT_EQ(klokFrame->windowTitle(), QStringLiteral("Klok"));
    // The clock's frame offers no maximize button.
    EXPECT_FALSE(klokFrame->windowFlags() & Qt::WindowMaximizeButtonHint);

    trigger("But11");
    QWidget *planning = openWindow("frmPlanning");
    ASSERT_TRUE(planning);
    auto *frame = qobject_cast<QMdiSubWindow *>(planning->parentWidget());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Planning speelavond"));
    // Worked: 7650 / 15 - 8 = 502 wide and 9255 / 15 - 34 = 583 high.
    EXPECT_EQ(planning->size(), QSize(7650 / 15 - 8, 9255 / 15 - 34));
    // The border is frame size minus content size; the clock's frame must have the same border.
    const QSize border = frame->size() - planning->size();
    EXPECT_LT(border.width(), 20);
    EXPECT_EQ(klokFrame->size() - klok->size(), border);

    // Choosing index 1 in both combos and pressing Command2 makes a plan; the planning then widens
    // to 9630 / 15 - 8 = 634.
    for (const char *name : {"Combo1", "Combo2"})
        planning->findChild<QComboBox *>(QString::fromLatin1(name))->setCurrentIndex(1);
    QTest::mouseClick(planning->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    EXPECT_EQ(planning->width(), 9630 / 15 - 8);
    // The frame grew with the planning, keeping the same border, and stays fixed: its minimum
    // equals its maximum.
    EXPECT_EQ(frame->size() - planning->size(), border);
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    if (!swtest::screenshotFolder().isEmpty())
        swtest::saveScreenshot(window.get(), QStringLiteral("planning_en_klok_in_hoofdscherm"));

    // A second But11 closes the planning and leaves only the clock; a second mnuDiversenKlok then
    // closes the clock.
    trigger("But11");
    EXPECT_EQ(openWindows(), QStringList{QStringLiteral("frmKlok")});
    trigger("mnuDiversenKlok");
    EXPECT_TRUE(openWindows().isEmpty());
}
