// SPDX-License-Identifier: MIT
#pragma once

namespace hourglen {

// Whether the desktop's notification area is a StatusNotifierItem host, which
// draws the icon's menu itself from the program's D-Bus menu export and sends
// a left click as a plain activation, never as a double-click. It answers as
// Qt decides which kind of tray icon to make, so ask it right before making
// one.
bool statusNotifierHost();

} // namespace hourglen
