// SPDX-License-Identifier: MIT
#include "LayoutChecks.h"
#include "support/TextFit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace hourglen {
namespace {

// The window and both dialogs in the fonts that Debian's desktops ship, at
// the sizes users pick, in the locales whose date formats differ, with the
// longest texts the program shows: no text is cut, every control lies inside
// its window and none covers another. The scale factor is the process's own
// (QT_SCALE_FACTOR), one run per factor.
const char* const families[] = {"DejaVu Sans", "Noto Sans", "Liberation Sans", "Cantarell"};
const int pointSizes[] = {8, 9, 10, 11};
const char* const locales[] = {"C", "en_US", "de_DE", "fr_FR", "ja_JP"};

TEST(LayoutMatrixTest, EveryTextShowsWholeInEveryFontSizeAndLocale) {
    const QLocale original;
    for (const char* family : families) {
        ASSERT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(family)))
            << family << " is not installed (scripts/deps test installs it)";
        for (const int points : pointSizes) {
            const QFont font(QString::fromLatin1(family), points);
            ASSERT_EQ(QFontInfo(font).family(), QString::fromLatin1(family));
            const AppFont appFont(font);
            for (const char* name : locales) {
                SCOPED_TRACE(std::string(family) + " " + std::to_string(points) + " pt, " + name +
                             ", scale " + qgetenv("QT_SCALE_FACTOR").toStdString());
                const QLocale locale(QString::fromLatin1(name));
                QLocale::setDefault(locale);
                checkMainWindow(locale);
            }
            QLocale::setDefault(original);
            SCOPED_TRACE(std::string(family) + " " + std::to_string(points) + " pt");
            checkDialogs();
        }
    }
}

} // namespace
} // namespace hourglen
