#pragma once

#include <QIcon>

namespace hourglen {

// The program's pictures: the window icon and the four entries of the image
// list (1 green ball, 2 grey, 3 green and 4 yellow clock face), each sharp at
// 16 x 16 and at the larger sizes of high-DPI screens.
class ImageList {
public:
    ImageList();
    // Entry 1 to 4.
    QIcon picture(int entry) const;
    QIcon appIcon() const;

private:
    QIcon pictures_[4];
    QIcon appIcon_;
};

} // namespace hourglen
