// SPDX-License-Identifier: MIT
#include "shell/ImageList.h"
#include "shell/ListStyle.h"
#include "shell/Mnemonic.h"
#include "shell/WindowIcons.h"

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QMainWindow>
#include <QTreeView>
#include <QVector>

#include <gtest/gtest.h>

namespace hourglen {
namespace {

// The mean colour of the picture's opaque pixels at the given size.
QColor meanColour(const QIcon& icon, int size) {
    const QImage image =
        icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200) {
                r += c.red();
                g += c.green();
                b += c.blue();
                ++n;
            }
        }
    }
    return n == 0 ? QColor() : QColor(int(r / n), int(g / n), int(b / n));
}

// The picture's shape apart from its colours: which pixels are opaque, and
// which of those are dark, as on a screen without colour.
QVector<int> shapeOf(const QIcon& icon, int size) {
    const QImage image =
        icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    QVector<int> shape;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            shape << (c.alpha() < 128 ? 0 : c.lightness() < 90 ? 2 : 1);
        }
    }
    return shape;
}

int pixelsApart(const QVector<int>& a, const QVector<int>& b) {
    int apart = 0;
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
        apart += a[i] != b[i] ? 1 : 0;
    }
    return apart;
}

TEST(ImageListTest, EveryPictureIsBundledAt16PixelsAndLarger) {
    const ImageList images;
    for (int entry = 0; entry <= ImageList::pausedMarker; ++entry) {
        const QIcon icon = entry == 0 ? images.appIcon() : images.picture(entry);
        const QList<QSize> sizes = icon.availableSizes();
        for (const int size : {16, 20, 24, 32, 48, 64}) {
            EXPECT_TRUE(sizes.contains(QSize(size, size))) << "entry " << entry << " " << size;
            // Drawn at that size, not scaled from another one.
            EXPECT_EQ(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
        }
        EXPECT_TRUE(meanColour(icon, 16).isValid()) << "entry " << entry << " is empty";
    }
}

TEST(ImageListTest, TheTrayPicturesAreGreyGreenAndYellow) {
    const ImageList images;
    for (const int size : {16, 32}) {
        const QColor ball = meanColour(images.picture(1), size);
        const QColor grey = meanColour(images.picture(2), size);
        const QColor green = meanColour(images.picture(3), size);
        const QColor yellow = meanColour(images.picture(4), size);
        EXPECT_LT(grey.hsvSaturation(), 30) << size;
        for (const QColor& c : {ball, green, yellow}) {
            EXPECT_GT(c.hsvSaturation(), 120) << size;
        }
        EXPECT_NEAR(ball.hsvHue(), 120, 25) << size;
        EXPECT_NEAR(green.hsvHue(), 120, 25) << size;
        EXPECT_NEAR(yellow.hsvHue(), 50, 12) << size;
    }
    EXPECT_TRUE(images.picture(0).isNull());
    EXPECT_TRUE(images.picture(ImageList::pausedMarker + 1).isNull());
}

// No state is told by colour alone: the three tray pictures, and the active
// and the paused row's markers, differ in shape where a screen shows no
// colour.
TEST(ImageListTest, EveryStateHasAShapeOfItsOwn) {
    const ImageList images;
    const std::pair<int, int> apart[] = {{ImageList::greyClock, ImageList::greenClock},
                                         {ImageList::greenClock, ImageList::yellowClock},
                                         {ImageList::greyClock, ImageList::yellowClock},
                                         {ImageList::greenBall, ImageList::pausedMarker}};
    for (const int size : {16, 32}) {
        for (const auto& [first, second] : apart) {
            EXPECT_GE(pixelsApart(shapeOf(images.picture(first), size),
                                  shapeOf(images.picture(second), size)),
                      size * size / 16)
                << first << " and " << second << " at " << size;
        }
    }
    const QColor paused = meanColour(images.picture(ImageList::pausedMarker), 16);
    EXPECT_NEAR(paused.hsvHue(), 42, 12);
}

TEST(WindowIconsTest, TheTopOwnerGetsTheIconAsWellAsTheWindow) {
    const QIcon icon = ImageList().appIcon();
    QMainWindow top;
    QDialog middle(&top);
    QDialog dialog(&middle);
    WindowIcons::setIcon(&dialog, icon);
    EXPECT_EQ(dialog.windowIcon().cacheKey(), icon.cacheKey());
    EXPECT_EQ(top.windowIcon().cacheKey(), icon.cacheKey());
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), icon.cacheKey());

    QDialog alone;
    WindowIcons::setIcon(&alone, icon);
    EXPECT_EQ(alone.windowIcon().cacheKey(), icon.cacheKey());
}

struct CaptionCase {
    const char* caption;
    const char* drawn;
    const char* spoken;
};

// What Qt draws of a caption, and what a screen reader names: a key marked
// in brackets after the words, as Chinese and Japanese mark it, is drawn but
// not spoken; an ampersand doubled is one ampersand, and marks no key.
TEST(MnemonicTest, ACaptionIsDrawnAndSpokenWithoutItsMarks) {
    const CaptionCase cases[] = {
        {"Set &Active", "Set Active", "Set Active"},
        {"Since start of rec&ords", "Since start of records", "Since start of records"},
        {"Beta && Co", "Beta & Co", "Beta & Co"},
        {"保存(&S)", "保存(S)", "保存"},
        {"記録(&R)…", "記録(R)…", "記録…"},
        {"指定した日付から(&I)：", "指定した日付から(I)：", "指定した日付から："},
        {"Open (&&) here", "Open (&) here", "Open (&) here"},
        {"Trailing &", "Trailing ", "Trailing "},
    };
    for (const CaptionCase& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        EXPECT_EQ(withoutMnemonic(caption).toStdString(), c.drawn) << c.caption;
        EXPECT_EQ(spokenCaption(caption).toStdString(), c.spoken) << c.caption;
    }
}

TEST(ListStyleTest, FullRowSelectKeepsTheOtherSettings) {
    QTreeView list;
    // A tree view selects whole rows from the start: begin with cells, so that
    // the change is the call's own.
    list.setSelectionBehavior(QAbstractItemView::SelectItems);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.setRootIsDecorated(false);
    list.setAllColumnsShowFocus(true);
    ListStyle::setFullRowSelect(&list);
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_FALSE(list.rootIsDecorated());
    EXPECT_TRUE(list.allColumnsShowFocus());
}

} // namespace
} // namespace hourglen
