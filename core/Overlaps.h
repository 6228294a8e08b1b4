// SPDX-License-Identifier: MIT
#pragma once

#include "FileSystem.h"
#include "Moment.h"
#include "RecordReader.h"
#include "Status.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hourglen {

// The wall-clock time a record covers: from its start to its start plus its
// minutes, in seconds counted from day 0.
struct Stretch {
    std::int64_t begin = 0;
    std::int64_t end = 0;

    static Stretch of(std::int32_t dayNumber, std::int32_t secondOfDay, std::int64_t minutes);
    static Stretch of(const Record& record);
    static Stretch of(Moment start, std::int64_t minutes);
    // From `start` to `end`, as a running period covers them.
    static Stretch between(Moment start, Moment end);

    // Some second lies in both. Stretches that only touch share none, and one
    // of no length (or less) shares none with anything: only time that every
    // total would count twice is an overlap.
    bool overlaps(const Stretch& other) const {
        return begin < end && other.begin < other.end && begin < other.end && other.begin < end;
    }
};

// Another record that shares time with the one looked at.
struct Overlap {
    std::string project;
    Moment start;
    std::int64_t minutes = 0;
    // The running period, which is in no file yet.
    bool running = false;
};

// One project's file, to look through for overlaps.
struct OverlapFile {
    std::string project;
    std::string path;
};

// What the records of several projects hold that overlaps one stretch.
struct OverlapsFound {
    // In the order the files were given, each file's in its own order.
    std::vector<Overlap> overlaps;
    // The projects whose files could not be read, so were not looked at.
    std::vector<std::string> unread;
};

// Reads every file, several at once, for the records that overlap
// `looked`; lines that hold no record are passed over.
OverlapsFound findOverlaps(FileSystem& fileSystem, const std::vector<OverlapFile>& files,
                           Stretch looked);

} // namespace hourglen
