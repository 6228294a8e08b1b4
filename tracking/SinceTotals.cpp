// SPDX-License-Identifier: MIT
#include "SinceTotals.h"

#include "core/ParallelFor.h"

#include <chrono>
#include <utility>

namespace hourglen {

SinceTotals::SinceTotals(FileSystem& fileSystem, std::function<std::int64_t()> nowNs)
    : fileSystem_(fileSystem), nowNs_(std::move(nowNs)) {}

std::int64_t SinceTotals::systemNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::vector<SinceTotals::Minutes> SinceTotals::since(const std::vector<const Project*>& projects,
                                                     Moment from) {
    std::vector<Minutes> results(projects.size());
    // One look at each file, side by side: a folder of many small files
    // costs its looks more than its reads.
    std::vector<FileStamp> stamps(projects.size());
    forEachInParallel(projects.size(), [&](std::size_t i) {
        results[i].read = fileSystem_.stampFile(projects[i]->fileName(), stamps[i]);
    });

    std::vector<std::shared_ptr<const Entry>> found(projects.size());
    std::vector<std::size_t> stale;
    {
        const std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < projects.size(); ++i) {
            const std::string& name = projects[i]->fileName();
            if (!results[i].read.ok()) {
                entries_.erase(name);
                continue;
            }
            const auto entry = entries_.find(name);
            if (entry != entries_.end() && entry->second->settled &&
                entry->second->stamp == stamps[i]) {
                found[i] = entry->second;
            } else {
                stale.push_back(i);
            }
        }
    }

    // Each file is read by one thread into an entry of its own.
    std::vector<std::shared_ptr<Entry>> fresh(stale.size());
    forEachInParallel(stale.size(), [&](std::size_t j) {
        const std::size_t i = stale[j];
        auto entry = std::make_shared<Entry>();
        entry->stamp = stamps[i];
        entry->read = projects[i]->indexRecords(entry->index, entry->badLines);
        // A file that changed while it was read, or that may change again
        // without its stamp changing, is read afresh next time.
        FileStamp after;
        entry->settled = fileSystem_.stampFile(projects[i]->fileName(), after).ok() &&
                         after == stamps[i] && stampSettled(stamps[i], nowNs_());
        fresh[j] = std::move(entry);
    });
    {
        const std::lock_guard lock(mutex_);
        for (std::size_t j = 0; j < stale.size(); ++j) {
            const std::size_t i = stale[j];
            found[i] = fresh[j];
            entries_.insert_or_assign(projects[i]->fileName(), std::move(fresh[j]));
        }
    }

    for (std::size_t i = 0; i < projects.size(); ++i) {
        if (found[i] == nullptr) {
            continue;
        }
        results[i].badLines = found[i]->badLines;
        if (!found[i]->read.ok()) {
            results[i].read = found[i]->read;
        } else if (!found[i]->index.since(from, results[i].sum)) {
            // Sums near the 32-bit limit take the reading in file order.
            results[i].read = projects[i]->minutesSince(from, results[i].sum);
        }
    }
    return results;
}

void SinceTotals::forget(const std::string& fileName) {
    const std::lock_guard lock(mutex_);
    entries_.erase(fileName);
}

} // namespace hourglen
