// SPDX-License-Identifier: MIT
#pragma once

namespace hourglen {

enum class TrayState { trayIdle, trayActive, trayPaused };

} // namespace hourglen
