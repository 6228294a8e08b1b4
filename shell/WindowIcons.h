// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

class QWidget;

namespace hourglen {

// Gives a window the program's icon, and its top owner too: the window at
// the end of its chain of parent windows.
class WindowIcons {
public:
    static void setIcon(QWidget* window, const QIcon& icon);
};

} // namespace hourglen
