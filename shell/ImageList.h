// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace hourglen {

// The program's pictures: the window icon and the entries of the image list
// (1 green ball, 2 grey, 3 green and 4 yellow clock face, 5 the amber bars of
// a pause), each sharp at 16 x 16 and at the larger sizes of high-DPI
// screens. Each state has a shape of its own, not only a colour: the clock
// faces show a stop square, hands and pause bars, and the paused project's
// marker is bars where the active one's is a ball.
class ImageList {
public:
    // The entries keep the image list's numbers.
    static constexpr int greenBall = 1;
    static constexpr int greyClock = 2;
    static constexpr int greenClock = 3;
    static constexpr int yellowClock = 4;
    static constexpr int pausedMarker = 5;

    ImageList();
    // One of the entries above; any other number gives no picture.
    QIcon picture(int entry) const;
    QIcon appIcon() const;

private:
    QIcon pictures_[5];
    QIcon appIcon_;
};

} // namespace hourglen
