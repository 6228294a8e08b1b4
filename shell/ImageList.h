// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace hourglen {

// The program's pictures: the window icon and the four entries of the image
// list (1 green ball, 2 grey, 3 green and 4 yellow clock face), each sharp at
// 16 x 16 and at the larger sizes of high-DPI screens.
class ImageList {
public:
    // The entries keep the image list's numbers.
    static constexpr int greenBall = 1;
    static constexpr int greyClock = 2;
    static constexpr int greenClock = 3;
    static constexpr int yellowClock = 4;

    ImageList();
    // One of the entries above; any other number gives no picture.
    QIcon picture(int entry) const;
    QIcon appIcon() const;

private:
    QIcon pictures_[4];
    QIcon appIcon_;
};

} // namespace hourglen
