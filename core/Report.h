// SPDX-License-Identifier: MIT
#pragma once

#include "FileSystem.h"
#include "Status.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hourglen {

// Where the time went: the records of several projects summed by the day,
// week or month in which each period began. A period that runs past midnight
// counts whole in the day it began. Days are day numbers (0 is 1899-12-30).
//
// Figures are kept in 64 bits. A file's minutes fields are 32-bit, but the sum
// of many of them, over a week or over several projects, may pass the 32-bit
// range; such a figure is shown and exported as it is, never cut or wrapped.

enum class Grouping { Day, Week, Month };

// Weekdays counted as ISO 8601 does: 1 is Monday, 7 is Sunday.
int weekdayOf(std::int32_t day);

// Both ends included; empty when `last` lies before `first`.
struct DayRange {
    std::int32_t first = 0;
    std::int32_t last = -1;

    bool empty() const { return last < first; }
    friend bool operator==(const DayRange&, const DayRange&) = default;
};

// The quick choices of a range, around the day `today`.
enum class QuickRange { ThisWeek, LastWeek, ThisMonth, LastMonth, ThisYear };
DayRange quickRange(QuickRange choice, std::int32_t today, int firstDayOfWeek);

// The minutes of one project's records by the day they began, read once and
// grouped as often as the report asks.
class DayTotals {
public:
    struct Day {
        std::int32_t day;
        std::int64_t minutes;
        friend bool operator==(const Day&, const Day&) = default;
    };

    // Adds a record. Records of 0 minutes add nothing and are passed over, the
    // creation record among them.
    void add(std::int32_t day, std::int32_t minutes);
    // Adds every record of a project file's content. A line that holds no
    // record is counted and passed over; the records after it are added.
    void addRecords(std::string_view content);
    // Lines that held no record, and the first of them (0 when none).
    std::size_t badLines() const { return badLines_; }
    std::size_t firstBadLine() const { return firstBadLine_; }
    // What a report says of those lines of `fileName`, empty when there are
    // none.
    Text badLinesNote(const std::string& fileName) const;

    // Days in order, each once.
    const std::vector<Day>& days() const;
    // The days that hold records, empty when there are none.
    DayRange span() const;

private:
    friend Status readDayTotals(FileSystem&, const std::string&, DayTotals&);
    void addBadLines(std::size_t count, std::size_t first);

    mutable std::vector<Day> days_;
    std::size_t badLines_ = 0;
    std::size_t firstBadLine_ = 0;
    // Records may come in any order; they are put in order when first asked.
    mutable bool sorted_ = true;
};

// Reads a project file into `totals`, in pieces: a failure is one of reading
// the file; lines that hold no record are counted in `totals`.
Status readDayTotals(FileSystem& fileSystem, const std::string& fileName, DayTotals& totals);

// Reads each file into the DayTotals of the same place, and gives each file's
// outcome there. The files are read on as many threads as the machine has
// cores, so `fileSystem` must allow reads from several threads at once, as the
// machine's own file system does.
std::vector<Status> readAllDayTotals(FileSystem& fileSystem,
                                     const std::vector<std::string>& fileNames,
                                     std::vector<DayTotals>& totals);

// The figures of a report: one row per period of the grouping within the
// range, one column per project, with the totals of both.
class Report {
public:
    struct Period {
        // The period's days within the range: a week or month cut by either end
        // of the range holds only its days inside it.
        std::int32_t first;
        std::int32_t last;
    };

    // `projects` are not copied; `firstDayOfWeek` is 1 (Monday) to 7.
    Report(const std::vector<const DayTotals*>& projects, DayRange range, Grouping grouping,
           int firstDayOfWeek);

    Grouping grouping() const { return grouping_; }
    DayRange range() const { return range_; }
    std::size_t periodCount() const { return periods_.size(); }
    std::size_t projectCount() const { return cells_.size(); }
    const Period& period(std::size_t index) const { return periods_[index]; }

    std::int64_t minutes(std::size_t period, std::size_t project) const;
    std::int64_t periodTotal(std::size_t period) const { return periodTotals_[period]; }
    std::int64_t projectTotal(std::size_t project) const { return projectTotals_[project]; }
    std::int64_t total() const { return total_; }
    // The figure of the project's period that lies furthest from zero.
    std::int64_t largestCell(std::size_t project) const { return largest_[project]; }

private:
    struct Cell {
        std::uint32_t period;
        std::int64_t minutes;
    };

    Grouping grouping_;
    DayRange range_;
    std::vector<Period> periods_;
    // For each project, its periods that hold records, in period order.
    std::vector<std::vector<Cell>> cells_;
    std::vector<std::int64_t> periodTotals_;
    std::vector<std::int64_t> projectTotals_;
    std::vector<std::int64_t> largest_;
    std::int64_t total_ = 0;
};

// The first day of the period of `grouping` that holds `day`.
std::int32_t periodStart(Grouping grouping, std::int32_t day, int firstDayOfWeek);
// How many periods of `grouping` a report over `range` has, worked out
// without making them.
std::int64_t periodCount(DayRange range, Grouping grouping, int firstDayOfWeek);

// yyyy-mm-dd.
std::string isoDate(std::int32_t day);
// The day of a yyyy-mm-dd text; false when it names no day of the years 100 to
// 9999 that the project files hold.
bool parseIsoDate(std::string_view text, std::int32_t& day);

// Hours with two decimals and a "." point, rounded to the nearest hundredth:
// 90 gives "1.50", 25 gives "0.42", -1 gives "-0.02".
std::string formatDecimalHours(std::int64_t minutes);

} // namespace hourglen
