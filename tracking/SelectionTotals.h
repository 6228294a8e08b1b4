// SPDX-License-Identifier: MIT
#pragma once

#include "SinceTotals.h"
#include "core/FileSystem.h"
#include "core/Moment.h"
#include "core/Project.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hourglen {

// The minutes of a choice of projects (the list's selection, or those a
// command names): over all their records from the totals held in memory, or
// over the records that began after a date, from their files as they are now.
class SelectionTotals {
public:
    explicit SelectionTotals(FileSystem& fileSystem);

    struct Figure {
        // Summed in 64 bits: many projects may pass the 32-bit range together.
        std::int64_t minutes = 0;
        // Projects whose file could not be read: they add what was read of
        // them, over all records, and nothing since a date.
        std::vector<std::string> unreadable;
        // Projects whose file holds lines without a record, and those lines.
        std::vector<std::string> damaged;
        std::size_t damagedLines = 0;
    };
    // `since` unset: over all records.
    Figure figure(const std::vector<const Project*>& projects, const std::optional<Moment>& since);
    // The project's file is gone from the catalogue.
    void forget(const std::string& fileName);

private:
    SinceTotals sinceTotals_;
};

} // namespace hourglen
