// SPDX-License-Identifier: MIT
#include "shell/FontScale.h"
#include "shell/DesignSize.h"

#include <QApplication>
#include <QFont>
#include <QLabel>

#include <gtest/gtest.h>

namespace hourglen {
namespace {

TEST(FontScaleTest, ALargerFontEnlargesTheLayoutAndASmallerOneDoesNot) {
    QFont small;
    small.setPixelSize(6);
    EXPECT_DOUBLE_EQ(FontScale(small).factor(), 1.0);
    EXPECT_EQ(FontScale(small).pixels(225), 225);

    QFont large;
    large.setPixelSize(26);
    const FontScale scale(large);
    EXPECT_GT(scale.factor(), 1.5);
    EXPECT_GT(scale.pixels(241), 241 * 3 / 2);
}

// A wrapped label keeps its measured room in the classic font, and in a
// larger one grows wide enough to keep its lines, and tall enough for them.
TEST(FontScaleTest, AWrappedLabelGrowsWithItsFont) {
    const QString text = QStringLiteral("Register as idle when there has been no keyboard or "
                                        "mouse activity for this time:");
    for (const int pixelSize : {6, 17, 26}) {
        QFont font;
        font.setPixelSize(pixelSize);
        QLabel label(text);
        label.setFont(font);
        DesignSize::wrap(&label, QSize(201, 32));
        const int width = FontScale(font).pixels(201);
        EXPECT_EQ(label.width(), width) << pixelSize;
        EXPECT_EQ(label.minimumWidth(), width) << pixelSize;
        EXPECT_GE(label.minimumHeight(), std::max(32, label.heightForWidth(width))) << pixelSize;
    }
}

} // namespace
} // namespace hourglen
