// SPDX-License-Identifier: MIT
#include "Overlaps.h"

#include "ParallelFor.h"
#include "RecordScanner.h"

namespace hourglen {

Stretch Stretch::of(std::int32_t dayNumber, std::int32_t secondOfDay, std::int64_t minutes) {
    const std::int64_t begin = static_cast<std::int64_t>(dayNumber) * 86400 + secondOfDay;
    return {begin, begin + minutes * 60};
}

Stretch Stretch::of(const Record& record) {
    return of(record.dayNumber, record.secondOfDay, record.minutes);
}

Stretch Stretch::of(Moment start, std::int64_t minutes) {
    return of(start.dayNumber(), start.secondOfDay(), minutes);
}

Stretch Stretch::between(Moment start, Moment end) {
    const Stretch from = of(start, 0);
    return {from.begin, of(end, 0).begin};
}

OverlapsFound findOverlaps(FileSystem& fileSystem, const std::vector<OverlapFile>& files,
                           Stretch looked) {
    std::vector<std::vector<Overlap>> perFile(files.size());
    std::vector<Status> statuses(files.size(), Status::success());
    forEachInParallel(files.size(), [&](std::size_t i) {
        std::vector<Overlap>& found = perFile[i];
        RecordScanner scanner([&](const Record& record) {
            if (Stretch::of(record).overlaps(looked)) {
                found.push_back({files[i].project, record.moment(), record.minutes, false});
            }
            return true;
        });
        statuses[i] = fileSystem.readChunks(
            files[i].path, [&scanner](std::string_view chunk) { return scanner.feed(chunk); });
        if (statuses[i].ok()) {
            scanner.finish();
        }
    });
    OverlapsFound result;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!statuses[i].ok()) {
            result.unread.push_back(files[i].project);
            continue;
        }
        result.overlaps.insert(result.overlaps.end(), perFile[i].begin(), perFile[i].end());
    }
    return result;
}

} // namespace hourglen
