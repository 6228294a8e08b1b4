// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

class QFont;

namespace hourglen {

// Layout measures given in twips, turned into logical pixels (15 twips to the
// pixel at 96 dots per inch); Qt scales logical pixels for high-DPI screens.
class Twips {
public:
    static int toPixels(int twips);

    // A layout for controls in `font`: the design measures assume the small
    // classic dialog font (about 5.6 pixels per average character, 13 per
    // line); a larger font enlarges the whole layout by the same factor, so
    // every text keeps the room it was designed with. Never smaller.
    explicit Twips(const QFont& font);
    double scale() const { return scale_; }
    int pixels(int twips) const;
    QRect place(int left, int top, int width, int height) const;

private:
    double scale_;
};

} // namespace hourglen
