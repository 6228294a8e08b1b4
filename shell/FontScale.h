// SPDX-License-Identifier: MIT
#pragma once

class QFont;

namespace hourglen {

// How much larger than the classic small dialog font a font is. The windows'
// measures are those that fit the classic font's texts (about 5.6 pixels per
// average character, 13 per line); in a larger font, a measure that must keep
// its texts' room grows by the same factor. Never less than 1.
class FontScale {
public:
    explicit FontScale(const QFont& font);
    double factor() const { return factor_; }
    // A measure of the classic font, in logical pixels, in this font.
    int pixels(int classicPixels) const;

private:
    double factor_;
};

} // namespace hourglen
