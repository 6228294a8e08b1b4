// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace hourglen {

// The desktop's own notifications, for a program that has no notification-
// area icon to show a message beside: the freedesktop notification service
// on Linux desktops.
class DesktopNotices {
public:
    // Sends the notification without waiting for the service. False where the
    // platform has no such service to send it to.
    static bool notify(const QString& title, const QString& text);
};

} // namespace hourglen
