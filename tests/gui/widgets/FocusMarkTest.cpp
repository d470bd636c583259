// The frame that shows the focus on a control the style draws none on: there while the control
// has the focus, however it came, gone when it leaves, and never in the way of a click.
#include "widgets/FocusMark.h"
#include "support/WindowHelpers.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Two digits' scroll bars, the first marked, with a button right beside it where the frame falls.
class FocusMark : public ::testing::Test
{
protected:
    FocusMark()
    {
        window.resize(200, 120);
        for (int i = 0; i < 2; ++i) {
            bars[i] = new QScrollBar(Qt::Vertical, &window);
            bars[i]->setObjectName(QStringLiteral("VScroll1(%1)").arg(i));
            bars[i]->setFocusPolicy(Qt::StrongFocus);
            bars[i]->setGeometry(40 + 60 * i, 30, 17, 46);
        }
        neighbour = new QPushButton(QStringLiteral("0"), &window);
        neighbour->setGeometry(10, 30, 29, 46); // its right edge one pixel from the bar
        sw::markFocus({bars[0]});
        swtest::showActive(&window);
    }

    QWidget window;
    QScrollBar *bars[2]{};
    QPushButton *neighbour = nullptr;
};

TEST_F(FocusMark, ShownWhileTheControlHasTheFocusHoweverItCame)
{
    bars[1]->setFocus();
    const QImage without = window.grab().toImage();
    EXPECT_FALSE(swtest::drawnWithFocusFrame(bars[0]));

    struct Case {
        const char *how;
        std::function<void()> give;
    };
    const Case cases[] = {
        {"the program", [&] { bars[0]->setFocus(Qt::OtherFocusReason); }},
        {"Tab", [&] { QTest::keyClick(bars[1], Qt::Key_Backtab); }},
        {"a click", [&] { QTest::mouseClick(bars[0], Qt::LeftButton, {}, QPoint(8, 23)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        bars[1]->setFocus(Qt::TabFocusReason);
        c.give();
        ASSERT_TRUE(bars[0]->hasFocus());
        EXPECT_TRUE(swtest::drawnWithFocusFrame(bars[0]));
        EXPECT_NE(window.grab().toImage(), without);
        EXPECT_FALSE(swtest::drawnWithFocusFrame(bars[1])) << "an unmarked control got a frame";
        bars[1]->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(swtest::drawnWithFocusFrame(bars[0])) << "the frame stayed behind";
        EXPECT_EQ(window.grab().toImage(), without);
    }
}

// A control hidden or disabled loses the focus, and its frame with it.
TEST_F(FocusMark, GoneWithAHiddenOrDisabledControl)
{
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        bars[0]->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(swtest::drawnWithFocusFrame(bars[0]));
        hide ? bars[0]->hide() : bars[0]->setEnabled(false);
        const QImage image = window.grab().toImage();
        const QColor highlight = bars[0]->palette().color(QPalette::Active, QPalette::Highlight);
        const QRect r = bars[0]->geometry();
        EXPECT_NE(image.pixelColor(r.center().x(), r.top() - 1), highlight);
        bars[0]->show();
        bars[0]->setEnabled(true);
    }
}

// The frame lies over the neighbour's edge: a click there still reaches the neighbour.
TEST_F(FocusMark, AClickOnTheFrameReachesTheControlUnderIt)
{
    bars[0]->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(swtest::drawnWithFocusFrame(bars[0]));
    QSignalSpy clicked(neighbour, &QPushButton::clicked);
    const QPoint onTheFrame = bars[0]->geometry().topLeft() + QPoint(-2, 20);
    ASSERT_EQ(window.childAt(onTheFrame), neighbour);
    // Through the window, which hands the click to the control under the pointer.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onTheFrame);
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
