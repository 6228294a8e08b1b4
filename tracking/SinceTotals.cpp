// SPDX-License-Identifier: MIT
#include "SinceTotals.h"

#include "core/ParallelFor.h"

#include <chrono>
#include <utility>

namespace hourglen {

namespace {

// Some file systems keep the time of the last write to two seconds (FAT) and
// others to a clock tick; a file written within this of its reading may be
// written again without its stamp changing, so its reading is not kept.
constexpr std::int64_t settleNs = 2'000'000'000;

} // namespace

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
    std::vector<const Entry*> found(projects.size(), nullptr);
    std::vector<std::size_t> stale;
    std::vector<FileStamp> stamps(projects.size());
    for (std::size_t i = 0; i < projects.size(); ++i) {
        const std::string& name = projects[i]->fileName();
        if (Status looked = fileSystem_.stampFile(name, stamps[i]); !looked.ok()) {
            entries_.erase(name);
            results[i].read = std::move(looked);
            continue;
        }
        const auto entry = entries_.find(name);
        if (entry != entries_.end() && entry->second.settled && entry->second.stamp == stamps[i]) {
            found[i] = &entry->second;
        } else {
            stale.push_back(i);
        }
    }

    // Each file is read by one thread into an entry of its own.
    std::vector<Entry> fresh(stale.size());
    forEachInParallel(stale.size(), [&](std::size_t j) {
        const std::size_t i = stale[j];
        Entry& entry = fresh[j];
        entry.stamp = stamps[i];
        entry.read = projects[i]->indexRecords(entry.index, entry.badLines);
        // A file that changed while it was read is read afresh next time.
        FileStamp after;
        entry.settled = fileSystem_.stampFile(projects[i]->fileName(), after).ok() &&
                        after == stamps[i] && nowNs_() - stamps[i].modifiedNs >= settleNs;
    });
    for (std::size_t j = 0; j < stale.size(); ++j) {
        const std::size_t i = stale[j];
        found[i] =
            &entries_.insert_or_assign(projects[i]->fileName(), std::move(fresh[j])).first->second;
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
    entries_.erase(fileName);
}

} // namespace hourglen
