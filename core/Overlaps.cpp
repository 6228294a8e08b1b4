// SPDX-License-Identifier: MIT
#include "Overlaps.h"

#include "Moment.h"
#include "ParallelFor.h"

#include <cstdio>

namespace hourglen {

namespace {

std::string startText(const TimedPeriod& period) {
    const CivilTime c = Moment::fromDayAndSecond(period.dayNumber, period.secondOfDay).toCivil();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", c.year, c.month, c.day, c.hour,
                  c.minute);
    return text;
}

} // namespace

bool periodsOverlap(const TimedPeriod& a, const TimedPeriod& b) {
    if (a.minutes <= 0 || b.minutes <= 0) {
        return false;
    }
    const std::int64_t aStart = a.startSecond();
    const std::int64_t bStart = b.startSecond();
    return aStart < bStart + b.minutes * 60 && bStart < aStart + a.minutes * 60;
}

void overlapsIn(std::string_view content, const std::string& title, const TimedPeriod& period,
                std::optional<std::size_t> ownLine, std::vector<Overlap>& found) {
    RecordReader reader(content);
    while (!reader.atEnd()) {
        const std::size_t line = reader.line();
        Record record;
        if (!reader.next(record)) {
            reader.skipLine();
            continue;
        }
        if (line != ownLine && periodsOverlap(period, TimedPeriod::of(record))) {
            found.push_back({title, TimedPeriod::of(record), line});
        }
    }
}

std::vector<Overlap> findOverlaps(FileSystem& fileSystem, const std::vector<OverlapSource>& sources,
                                  const TimedPeriod& period) {
    std::vector<std::vector<Overlap>> perFile(sources.size());
    forEachInParallel(sources.size(), [&](std::size_t i) {
        std::string content;
        if (fileSystem.readFile(sources[i].fileName, content).ok()) {
            overlapsIn(content, sources[i].title, period, sources[i].ownLine, perFile[i]);
        }
    });
    std::vector<Overlap> found;
    for (std::vector<Overlap>& overlaps : perFile) {
        found.insert(found.end(), overlaps.begin(), overlaps.end());
    }
    return found;
}

Text overlapWarning(const Overlap& overlap) {
    if (overlap.running()) {
        return Text(words("Overlaps", "The record overlaps the period of project %1 being timed "
                                      "since %2."),
                    {overlap.title, startText(overlap.period)});
    }
    //: %1 is when the other record began, %2 its minutes, %3 its line, %4 its project.
    return Text(words("Overlaps", "The record overlaps the record of %1, %2 minutes, on line %3 "
                                  "of project %4."),
                {startText(overlap.period), overlap.period.minutes, overlap.line, overlap.title});
}

} // namespace hourglen
