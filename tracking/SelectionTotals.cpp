// SPDX-License-Identifier: MIT
#include "SelectionTotals.h"

namespace hourglen {

// Adds up the minutes of several projects, from their totals in memory or, given a date, through a
// SinceTotals that keeps what it read between calls.
SelectionTotals::SelectionTotals(FileSystem& fileSystem) : sinceTotals_(fileSystem) {}

SelectionTotals::Figure SelectionTotals::figure(const std::vector<const Project*>& projects,
                                                const std::optional<Moment>& since) {
    Figure figure;
    if (!since) {
        // From memory: no file is read.
        for (const Project* project : projects) {
            figure.minutes += project->totalMinutes();
            if (!project->counted()) {
                figure.unreadable.push_back(project->title());
            }
        }
        return figure;
    }
    // The answers come in the order of `projects`, so one index serves both lists.
    const std::vector<SinceTotals::Minutes> minutes = sinceTotals_.since(projects, *since);
    for (std::size_t i = 0; i < projects.size(); ++i) {
        if (!minutes[i].read.ok()) {
            figure.unreadable.push_back(projects[i]->title());
            continue;
        }
        figure.minutes += minutes[i].sum;
        // Bad lines do not void the sum: a file with 90 good minutes and 2 bad lines adds 90
        // minutes and 2 damaged lines.
        if (minutes[i].badLines > 0) {
            figure.damaged.push_back(projects[i]->title());
            figure.damagedLines += minutes[i].badLines;
        }
    }
    return figure;
}

void SelectionTotals::forget(const std::string& fileName) {
    sinceTotals_.forget(fileName);
}

} // namespace hourglen
