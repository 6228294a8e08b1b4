// SPDX-License-Identifier: MIT
#pragma once

#include "TrayState.h"

#include <QString>
#include <optional>

namespace hourglen {

// What the tracking logic changes on the tray icon and its menu. Positions
// count from 1 and are catalogue positions.
class TrayView {
public:
    virtual ~TrayView() = default;
    virtual void appendMenuEntry(const QString& caption) = 0;
    virtual void removeMenuEntry(int position) = 0;
    virtual void setMenuCheck(int position, bool checked) = 0;
    virtual void setMenuDashVisible(bool visible) = 0;
    // No tip leaves the tip as it was.
    virtual void updateTrayIcon(TrayState state, const std::optional<QString>& tip) = 0;
};

} // namespace hourglen
