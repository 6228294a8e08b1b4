// SPDX-License-Identifier: MIT
#include "shell/Twips.h"

#include <QFont>

#include <gtest/gtest.h>

namespace hourglen {
namespace {

TEST(TwipsTest, FifteenTwipsMakeOnePixel) {
    EXPECT_EQ(Twips::toPixels(3615), 241);
    EXPECT_EQ(Twips::toPixels(2500), 167);
}

TEST(TwipsTest, ALargerFontEnlargesTheLayoutAndASmallerOneDoesNot) {
    QFont small;
    small.setPixelSize(6);
    EXPECT_DOUBLE_EQ(Twips(small).scale(), 1.0);
    EXPECT_EQ(Twips(small).place(120, 120, 3375, 1695), QRect(8, 8, 225, 113));

    QFont large;
    large.setPixelSize(26);
    const Twips layout(large);
    EXPECT_GT(layout.scale(), 1.5);
    EXPECT_GT(layout.pixels(3615), 241 * 3 / 2);
}

TEST(TwipsTest, NeighboursDesignedToTouchStillTouch) {
    QFont font;
    font.setPixelSize(17);
    const Twips layout(font);
    // 120 + 3375 ends where a control at 3495 begins.
    EXPECT_EQ(layout.place(120, 120, 3375, 1695).right() + 1,
              layout.place(3495, 120, 100, 100).left());
}

} // namespace
} // namespace hourglen
