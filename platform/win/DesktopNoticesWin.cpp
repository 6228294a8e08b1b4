// SPDX-License-Identifier: MIT
#include "platform/DesktopNotices.h"

namespace hourglen {

// Windows shows notifications beside an icon of the notification area, which
// the tray icon does itself; there is no service to send one to without it.
bool DesktopNotices::notify(const QString& /*title*/, const QString& /*text*/) {
    return false;
}

} // namespace hourglen
