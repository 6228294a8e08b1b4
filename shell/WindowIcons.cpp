// SPDX-License-Identifier: MIT
#include "WindowIcons.h"

#include <QApplication>
#include <QWidget>

namespace hourglen {

void WindowIcons::setIcon(QWidget* window, const QIcon& icon) {
    // Windows opened later without an icon of their own (message boxes, the
    // name prompt) take the application's.
    QApplication::setWindowIcon(icon);
    if (window == nullptr) {
        return;
    }
    QWidget* top = window->window();
    while (top->parentWidget() != nullptr) {
        top = top->parentWidget()->window();
    }
    // The top owner first, then the window itself.
    top->setWindowIcon(icon);
    window->setWindowIcon(icon);
}

} // namespace hourglen
