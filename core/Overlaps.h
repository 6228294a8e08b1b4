// SPDX-License-Identifier: MIT
#pragma once

#include "FileSystem.h"
#include "RecordReader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hourglen {

// A stretch of time on the local clock: from its start, for its minutes.
struct TimedPeriod {
    std::int32_t dayNumber = 0;
    std::int32_t secondOfDay = 0;
    std::int64_t minutes = 0;

    static TimedPeriod of(const Record& record) {
        return {record.dayNumber, record.secondOfDay, record.minutes};
    }
    // Seconds since 1899-12-30 00:00:00 on the local clock.
    std::int64_t startSecond() const {
        return static_cast<std::int64_t>(dayNumber) * 86400 + secondOfDay;
    }
};

// True when the two periods share a second. One that ends as the other
// begins shares none, and a period of no minutes, or fewer, shares none.
bool periodsOverlap(const TimedPeriod& a, const TimedPeriod& b);

// Another record, or the period being timed, that a period shares time with.
struct Overlap {
    std::string title;
    TimedPeriod period;
    // Its line in the project's file, counted from 1; 0 for the period being
    // timed, which is in no file yet.
    std::size_t line = 0;
    bool running() const { return line == 0; }
};

// A project file to look through, and the line of it to pass over: the
// record whose overlaps are wanted, as it stands there.
struct OverlapSource {
    std::string title;
    std::string fileName;
    std::optional<std::size_t> ownLine = std::nullopt;
};

// Every record of `content` that shares time with `period`, in file order.
void overlapsIn(std::string_view content, const std::string& title, const TimedPeriod& period,
                std::optional<std::size_t> ownLine, std::vector<Overlap>& found);

// Looks through the files, side by side, for the records that share time with
// `period`, in the order of `sources` and then of each file. A file that
// cannot be read is passed over: it cannot hold a record that counts.
std::vector<Overlap> findOverlaps(FileSystem& fileSystem, const std::vector<OverlapSource>& sources,
                                  const TimedPeriod& period);

// What the user is told of one overlap, as a sentence.
Text overlapWarning(const Overlap& overlap);

} // namespace hourglen
