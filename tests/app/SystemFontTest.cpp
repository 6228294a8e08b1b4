// SPDX-License-Identifier: MIT
#include "LayoutChecks.h"
#include "platform/win/Wine.h"

#include <QApplication>
#include <QFontInfo>
#include <QScreen>

#include <gtest/gtest.h>

namespace hourglen {
namespace {

// The windows in the desktop's own font and resolution, as the platform
// gives them to the program: run on the Windows desktop (under Wine by the
// end-to-end tests, which set the font and dots per inch and say what they
// set through HOURGLEN_DESKTOP_FONT, "FAMILY,POINTS,DPI").
TEST(SystemFontTest, EveryTextShowsWholeInTheDesktopsFont) {
    const QStringList desktop = qEnvironmentVariable("HOURGLEN_DESKTOP_FONT").split(u',');
    ASSERT_EQ(desktop.size(), 3) << "HOURGLEN_DESKTOP_FONT is not set";
    const QFont font = QApplication::font();
    SCOPED_TRACE(font.toString().toStdString());
    // The desktop's setting reached the program, rather than a fallback.
    EXPECT_EQ(QFontInfo(font).family(), desktop[0]);
    const int points = desktop[1].toInt();
    const int dpi = desktop[2].toInt();
    // Windows gives a program that knows each screen's resolution the font
    // for 96 dots per inch, and the screen's scale on top; Wine gives the
    // font's height at the desktop's resolution, which Qt then reads as a
    // larger font at 96, so the text is larger still (and must fit all the
    // same).
    // The desktop keeps the size in whole pixels (10 points at 96 dots per
    // inch are 13 pixels, 9.75 points).
    const int pixels = qRound(points * dpi / 72.0);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), pixels * 72.0 / (runsUnderWine() ? 96 : dpi));
    const QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio()), dpi);
    checkMainWindow(QLocale());
    checkDialogs();
}

} // namespace
} // namespace hourglen
