// SPDX-License-Identifier: MIT
#include "FontScale.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace hourglen {

namespace {

// The classic dialog font, in pixels at 96 dots per inch: its mean character
// width over the alphabet and its line height.
constexpr double classicCharWidth = 5.6;
constexpr double classicLineHeight = 13.0;

} // namespace

FontScale::FontScale(const QFont& font) {
    const double charWidth = QFontMetricsF(font).horizontalAdvance(QStringLiteral(
                                 "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                             52.0;
    // Text is laid out in whole-pixel lines, so the whole-pixel line height counts.
    const double lineHeight = QFontMetrics(font).height();
    factor_ = std::max({1.0, charWidth / classicCharWidth, lineHeight / classicLineHeight});
}

int FontScale::pixels(int classicPixels) const {
    return static_cast<int>(std::lround(classicPixels * factor_));
}

} // namespace hourglen
