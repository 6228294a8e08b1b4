// SPDX-License-Identifier: MIT
#pragma once

namespace hourglen {

// What the tray icon shows: no project timed, one timed, or one paused.
enum class TrayState { Idle, Active, Paused };

} // namespace hourglen
