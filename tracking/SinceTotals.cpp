#include "SinceTotals.h"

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

Status SinceTotals::since(const Project& project, Moment from, std::int32_t& sum) {
    const std::string& name = project.fileName();
    FileStamp stamp;
    if (Status looked = fileSystem_.stampFile(name, stamp); !looked.ok()) {
        entries_.erase(name);
        return looked;
    }
    auto found = entries_.find(name);
    if (found == entries_.end() || !found->second.settled || !(found->second.stamp == stamp)) {
        Entry entry;
        entry.stamp = stamp;
        entry.read = project.indexRecords(entry.index);
        // A file that changed while it was read is read afresh next time.
        FileStamp after;
        entry.settled = fileSystem_.stampFile(name, after).ok() && after == stamp &&
                        nowNs_() - stamp.modifiedNs >= settleNs;
        found = entries_.insert_or_assign(name, std::move(entry)).first;
    }
    const Entry& entry = found->second;
    if (!entry.read.ok()) {
        return entry.read;
    }
    if (entry.index.since(from, sum)) {
        return Status::success();
    }
    // Sums near the 32-bit limit take the reading in file order.
    return project.getTimeSince(from, sum);
}

void SinceTotals::forget(const std::string& fileName) {
    entries_.erase(fileName);
}

} // namespace hourglen
