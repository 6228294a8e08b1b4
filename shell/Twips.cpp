// SPDX-License-Identifier: MIT
#include "Twips.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace hourglen {

namespace {

// The classic dialog font the measures were laid out for, in pixels at 96
// dots per inch: its mean character width over the alphabet and its line height.
constexpr double designCharWidth = 5.6;
constexpr double designLineHeight = 13.0;

} // namespace

int Twips::toPixels(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

Twips::Twips(const QFont& font) {
    const double charWidth = QFontMetricsF(font).horizontalAdvance(QStringLiteral(
                                 "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                             52.0;
    // Text is laid out in whole-pixel lines, so the whole-pixel line height counts.
    const double lineHeight = QFontMetrics(font).height();
    scale_ = std::max({1.0, charWidth / designCharWidth, lineHeight / designLineHeight});
}

int Twips::pixels(int twips) const {
    return static_cast<int>(std::lround(twips * scale_ / 15.0));
}

// Each edge is placed on its own, so that neighbours designed to touch still do.
QRect Twips::place(int left, int top, int width, int height) const {
    const int x = pixels(left);
    const int y = pixels(top);
    return {x, y, pixels(left + width) - x, pixels(top + height) - y};
}

} // namespace hourglen
