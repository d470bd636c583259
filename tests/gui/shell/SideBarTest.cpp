#include "shell/PictureBox.h"
#include "shell/cLogo.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using sw::cLogo;

namespace {

const cLogo::Rgb kBlack{0, 0, 0};

// A surface of the given size, filled with one colour so that what Draw leaves alone shows.
std::unique_ptr<sw::PictureBox> surface(int w, int h, QColor fill = Qt::white)
{
    auto box = std::make_unique<sw::PictureBox>();
    box->setBackColor(fill);
    box->resize(w, h);
    box->surface().fill(fill);
    return box;
}

QColor pixel(sw::PictureBox &box, int x, int y) { return box.surface().pixelColor(x, y); }

} // namespace

TEST(SideBar, GradientBandsCountAndStartColour)
{
    struct Case {
        int h, bandHeight, bands;
    };
    // s = h / 255 (at least 1); bands = h / s + 1.
    const std::vector<Case> cases = {{100, 1, 101}, {254, 1, 255}, {509, 1, 510},
                                     {510, 2, 256}, {600, 2, 301}, {1, 1, 2}};
    const cLogo::Rgb start{10, 20, 30}, end{200, 100, 0};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.h);
        const auto bands = cLogo::gradientBands(c.h, start, end);
        ASSERT_EQ(bands.size(), c.bands);
        EXPECT_EQ(bands[0].bottom, c.h);
        for (int i = 0; i < bands.size(); ++i) {
            EXPECT_EQ(bands[i].bottom - bands[i].top, c.bandHeight);
            if (i > 0) {
                EXPECT_EQ(bands[i].bottom, bands[i - 1].top);
            }
        }
        // The two lowest bands both have the start colour.
        EXPECT_EQ(bands[0].color, start);
        EXPECT_EQ(bands[1].color, start);
    }
    EXPECT_TRUE(cLogo::gradientBands(0, start, end).isEmpty());
}

TEST(SideBar, GradientRoundsTheWholeSumHalfToEven)
{
    // h = 4: band k > 0 has (k - 1) * delta / 4 + start. With delta 2 the steps are 0, 0.5, 1, 1.5.
    const auto from0 = cLogo::gradientBands(4, kBlack, {2, 2, 2});
    const auto from1 = cLogo::gradientBands(4, {1, 1, 1}, {3, 3, 3});
    const std::vector<int> expect0 = {0, 0, 0, 1, 2};  // 0.5 -> 0, 1.5 -> 2
    const std::vector<int> expect1 = {1, 1, 2, 2, 2};  // 1.5 -> 2, 2.5 -> 2: the start is in the sum
    ASSERT_EQ(from0.size(), 5);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(from0[k].color.r, expect0[k]) << k;
        EXPECT_EQ(from1[k].color.g, expect1[k]) << k;
    }
    // Falling channels and equal colours.
    const auto down = cLogo::gradientBands(4, {3, 3, 3}, {1, 1, 1});
    EXPECT_EQ(down[2].color.b, 2); // 3 - 0.5 = 2.5 -> 2
    for (const auto &band : cLogo::gradientBands(100, {7, 8, 9}, {7, 8, 9}))
        EXPECT_EQ(band.color, (cLogo::Rgb{7, 8, 9}));
}

TEST(SideBar, DrawPaintsTheSurface)
{
    swtest::TestEnv env;
    auto box = surface(60, 100);
    cLogo logo;
    logo.setDrawingObject(box.get());
    logo.setEndColor(0xFF0000); // blue in the classic byte order
    logo.Draw(1);
    EXPECT_EQ(pixel(*box, 30, 99), QColor(0, 0, 0));
    // Row r is band 99 - r, coloured (98 - r) * 255 / 100: the top row stops short of the end.
    EXPECT_EQ(pixel(*box, 30, 0), QColor(0, 0, 250));  // 249.9
    EXPECT_EQ(pixel(*box, 30, 50), QColor(0, 0, 122)); // 122.4

    // Draw 2 writes the caption only: the gradient under it stays, the rest of the box too.
    auto plain = surface(60, 200, Qt::white);
    plain->setForeColor(Qt::black);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSize(36);
    f.setBold(true);
    plain->setFont(f);
    cLogo caption;
    caption.setDrawingObject(plain.get());
    caption.setCaption(QStringLiteral("Stootwerk"));
    caption.Draw(2);
    int dark = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 60; ++x)
            if (pixel(*plain, x, y).lightness() < 128) {
                ++dark;
                // It starts 16 pixels above the bottom (a glyph's edge may reach a pixel further).
                EXPECT_LE(y, 200 - 16 + 1);
            }
    EXPECT_GT(dark, 100);
    EXPECT_EQ(pixel(*plain, 59, 199), QColor(Qt::white));
}

TEST(SideBar, ColourWritesDrawOnlyOnAChange)
{
    swtest::TestEnv env;
    auto box = surface(20, 50);
    cLogo logo;
    logo.setDrawingObject(box.get());
    logo.setStartColor(0); // the value it holds: nothing drawn
    EXPECT_EQ(pixel(*box, 5, 49), QColor(Qt::white));
    logo.setStartColor(0x0000FF); // red: drawn at once
    EXPECT_EQ(pixel(*box, 5, 49), QColor(255, 0, 0));
    EXPECT_EQ(logo.StartColor(), 0x0000FFu);
    EXPECT_EQ(logo.EndColor(), cLogo::kButtonFace);
}

TEST(SideBar, NothingToDrawOnRaisesNothing)
{
    swtest::TestEnv env;
    cLogo unset;
    unset.setCaption(QStringLiteral("x"));
    unset.Draw(1); // no surface set

    auto flat = surface(60, 0);
    cLogo logo;
    logo.setDrawingObject(flat.get());
    logo.setCaption(QStringLiteral("Stootwerk FreeWare XP"));
    logo.Draw(1);
    logo.setStartColor(0x00FF00);
    EXPECT_TRUE(env.messages.log().isEmpty());
}
