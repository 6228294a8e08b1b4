// SPDX-License-Identifier: MIT
#pragma once

#include "TrayState.h"
#include "core/ProjectId.h"

#include <QString>
#include <optional>
#include <vector>

namespace hourglen {

// One project entry of the tray menu.
struct TrayEntry {
    ProjectId id;
    QString title;
};

// What the tray shows of the timing: the icon's state, its tip, and the
// entry that carries the check mark.
struct TrayShown {
    TrayState state = TrayState::Idle;
    QString tip;
    std::optional<ProjectId> checked;
};

// What the tracking logic changes on the tray icon and its menu. The menu
// keeps the catalogue's order; entries are named by their project's identity.
class TrayView {
public:
    virtual ~TrayView() = default;
    // Entries come at the end, in the catalogue's order.
    virtual void addEntries(const std::vector<TrayEntry>& entries) = 0;
    virtual void removeEntry(ProjectId id) = 0;
    virtual void renameEntry(ProjectId id, const QString& title) = 0;
    // The icon's state; while a project is timed the menu offers Pause or
    // Resume and Stop Timing too.
    virtual void showTray(const TrayShown& shown) = 0;
    // A desktop notification, which needs no answer.
    virtual void tell(const QString& text) = 0;
};

} // namespace hourglen
