// SPDX-License-Identifier: MIT
#include "ImageList.h"

#include <QString>

namespace hourglen {

namespace {

// Every picture is bundled at these sizes, so each is drawn sharp rather than
// scaled at 16 x 16 and at the sizes of high-DPI screens.
constexpr int sizes[] = {16, 20, 24, 32, 48, 64};

QIcon bundled(const char* name) {
    QIcon icon;
    for (const int size : sizes) {
        icon.addFile(QStringLiteral(":/pictures/%1-%2.png").arg(QLatin1String(name)).arg(size),
                     QSize(size, size));
    }
    return icon;
}

} // namespace

ImageList::ImageList()
    : pictures_{bundled("ball-green"), bundled("clock-grey"), bundled("clock-green"),
                bundled("clock-yellow"), bundled("bars-amber")},
      appIcon_(bundled("app")) {}

QIcon ImageList::picture(int entry) const {
    if (entry < greenBall || entry > pausedMarker) {
        return {};
    }
    return pictures_[entry - 1];
}

QIcon ImageList::appIcon() const {
    return appIcon_;
}

} // namespace hourglen
