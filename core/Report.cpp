// SPDX-License-Identifier: MIT
#include "Report.h"

#include "Calendar.h"
#include "ParallelFor.h"
#include "RecordScanner.h"

#include <algorithm>
#include <cstdlib>

namespace hourglen {

namespace {

// Floor modulo: the weekday of a day before the zero day too.
int floorMod(std::int64_t value, int divisor) {
    const auto rest = static_cast<int>(value % divisor);
    return rest < 0 ? rest + divisor : rest;
}

CivilTime civilOf(std::int32_t day) {
    CivilTime civil;
    Calendar::date(day, civil);
    return civil;
}

std::int32_t dayOf(int year, int month, int day) {
    return static_cast<std::int32_t>(Calendar::dayNumber(year, month, day));
}

// The first day of the period after the one that begins on `start`.
std::int64_t nextPeriodStart(Grouping grouping, std::int32_t start) {
    switch (grouping) {
    case Grouping::Day:
        return static_cast<std::int64_t>(start) + 1;
    case Grouping::Week:
        return static_cast<std::int64_t>(start) + 7;
    case Grouping::Month: {
        const CivilTime civil = civilOf(start);
        return civil.month == 12 ? Calendar::dayNumber(civil.year + 1, 1, 1)
                                 : Calendar::dayNumber(civil.year, civil.month + 1, 1);
    }
    }
    return static_cast<std::int64_t>(start) + 1;
}

void appendDigits(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

} // namespace

int weekdayOf(std::int32_t day) {
    // The zero day, 1899-12-30, was a Saturday.
    return floorMod(static_cast<std::int64_t>(day) + 5, 7) + 1;
}

std::int32_t periodStart(Grouping grouping, std::int32_t day, int firstDayOfWeek) {
    switch (grouping) {
    case Grouping::Day:
        return day;
    case Grouping::Week:
        return day - floorMod(weekdayOf(day) - firstDayOfWeek, 7);
    case Grouping::Month: {
        const CivilTime civil = civilOf(day);
        return dayOf(civil.year, civil.month, 1);
    }
    }
    return day;
}

std::int64_t periodCount(DayRange range, Grouping grouping, int firstDayOfWeek) {
    if (range.empty()) {
        return 0;
    }
    switch (grouping) {
    case Grouping::Day:
        return std::int64_t{range.last} - range.first + 1;
    case Grouping::Week:
        return (std::int64_t{periodStart(grouping, range.last, firstDayOfWeek)} -
                periodStart(grouping, range.first, firstDayOfWeek)) /
                   7 +
               1;
    case Grouping::Month: {
        const CivilTime first = civilOf(range.first);
        const CivilTime last = civilOf(range.last);
        return (std::int64_t{last.year} - first.year) * 12 + last.month - first.month + 1;
    }
    }
    return 0;
}

DayRange quickRange(QuickRange choice, std::int32_t today, int firstDayOfWeek) {
    const CivilTime civil = civilOf(today);
    switch (choice) {
    case QuickRange::ThisWeek: {
        const std::int32_t first = periodStart(Grouping::Week, today, firstDayOfWeek);
        return {first, first + 6};
    }
    case QuickRange::LastWeek: {
        const std::int32_t first = periodStart(Grouping::Week, today, firstDayOfWeek) - 7;
        return {first, first + 6};
    }
    case QuickRange::ThisMonth: {
        const std::int32_t first = dayOf(civil.year, civil.month, 1);
        return {first, first + Calendar::daysInMonth(civil.year, civil.month) - 1};
    }
    case QuickRange::LastMonth: {
        const std::int32_t thisMonth = dayOf(civil.year, civil.month, 1);
        return {periodStart(Grouping::Month, thisMonth - 1, firstDayOfWeek), thisMonth - 1};
    }
    case QuickRange::ThisYear:
        return {dayOf(civil.year, 1, 1), dayOf(civil.year, 12, 31)};
    }
    return {};
}

void DayTotals::add(std::int32_t day, std::int32_t minutes) {
    if (minutes == 0) {
        return;
    }
    if (!days_.empty() && days_.back().day == day) {
        days_.back().minutes += minutes;
        return;
    }
    if (!days_.empty() && days_.back().day > day) {
        sorted_ = false;
    }
    days_.push_back({day, minutes});
}

void DayTotals::addRecords(std::string_view content) {
    RecordScanner scanner([this](const Record& record) {
        add(record.dayNumber, record.minutes);
        return true;
    });
    scanner.feed(content);
    scanner.finish();
    addBadLines(scanner.badLines(), scanner.firstBadLine());
}

void DayTotals::addBadLines(std::size_t count, std::size_t first) {
    if (count > 0 && badLines_ == 0) {
        firstBadLine_ = first;
    }
    badLines_ += count;
}

Text DayTotals::badLinesNote(const std::string& fileName) const {
    if (badLines_ == 0) {
        return Text::asIs("");
    }
    const auto first = static_cast<std::int64_t>(firstBadLine_);
    if (badLines_ == 1) {
        return Text(words("Report", "In %1, line %2 could not be read and is not counted; the "
                                    "other records are."),
                    {fileName, first});
    }
    return Text::counted(words("Report", "In %1, line %2 and 1 more line could not be read and "
                                         "are not counted; the other records are."),
                         countedWords("Report", "In %1, line %2 and %n more lines could not be "
                                                "read and are not counted; the other records "
                                                "are."),
                         static_cast<std::int64_t>(badLines_) - 1, {fileName, first});
}

const std::vector<DayTotals::Day>& DayTotals::days() const {
    if (!sorted_) {
        std::stable_sort(days_.begin(), days_.end(),
                         [](const Day& a, const Day& b) { return a.day < b.day; });
        std::vector<Day> merged;
        merged.reserve(days_.size());
        for (const Day& d : days_) {
            if (!merged.empty() && merged.back().day == d.day) {
                merged.back().minutes += d.minutes;
            } else {
                merged.push_back(d);
            }
        }
        days_ = std::move(merged);
        sorted_ = true;
    }
    return days_;
}

DayRange DayTotals::span() const {
    const std::vector<Day>& all = days();
    if (all.empty()) {
        return {};
    }
    return {all.front().day, all.back().day};
}

Status readDayTotals(FileSystem& fileSystem, const std::string& fileName, DayTotals& totals) {
    RecordScanner scanner([&totals](const Record& record) {
        totals.add(record.dayNumber, record.minutes);
        return true;
    });
    const Status read = fileSystem.readChunks(
        fileName, [&scanner](std::string_view chunk) { return scanner.feed(chunk); });
    if (read.ok()) {
        scanner.finish();
        totals.addBadLines(scanner.badLines(), scanner.firstBadLine());
    }
    return read;
}

std::vector<Status> readAllDayTotals(FileSystem& fileSystem,
                                     const std::vector<std::string>& fileNames,
                                     std::vector<DayTotals>& totals) {
    totals.assign(fileNames.size(), DayTotals());
    std::vector<Status> statuses(fileNames.size(), Status::success());
    forEachInParallel(fileNames.size(), [&](std::size_t i) {
        // Filled apart and moved into place whole: neighbours in `totals`
        // share cache lines, which threads writing them record by record
        // would pass back and forth.
        DayTotals read;
        statuses[i] = readDayTotals(fileSystem, fileNames[i], read);
        // Put in order here, on this thread, rather than later on the caller's.
        read.days();
        totals[i] = std::move(read);
    });
    return statuses;
}

Report::Report(const std::vector<const DayTotals*>& projects, DayRange range, Grouping grouping,
               int firstDayOfWeek)
    : grouping_(grouping), range_(range), cells_(projects.size()),
      projectTotals_(projects.size(), 0), largest_(projects.size(), 0) {
    if (!range.empty()) {
        std::int64_t start = periodStart(grouping, range.first, firstDayOfWeek);
        while (start <= range.last) {
            const std::int64_t next = nextPeriodStart(grouping, static_cast<std::int32_t>(start));
            periods_.push_back(
                {static_cast<std::int32_t>(std::max<std::int64_t>(start, range.first)),
                 static_cast<std::int32_t>(std::min<std::int64_t>(next - 1, range.last))});
            start = next;
        }
    }
    periodTotals_.assign(periods_.size(), 0);

    // Days are put in order when first asked; asked here once, so that no two
    // threads sort the same project's days should it come twice.
    for (const DayTotals* totals : projects) {
        totals->days();
    }
    // Each project's cells apart, on every core; the period totals after.
    forEachInParallel(projects.size(), [&](std::size_t p) {
        const std::vector<DayTotals::Day>& days = projects[p]->days();
        auto day = std::lower_bound(
            days.begin(), days.end(), range.first,
            [](const DayTotals::Day& d, std::int32_t first) { return d.day < first; });
        const auto end = std::upper_bound(
            day, days.end(), range.last,
            [](std::int32_t last, const DayTotals::Day& d) { return last < d.day; });
        std::vector<Cell>& cells = cells_[p];
        // A cell for each day at most, and for each period: grown one at a
        // time, the threads' heaps would wait on one another for memory.
        cells.reserve(std::min<std::size_t>(static_cast<std::size_t>(end - day), periods_.size()));
        // Days and periods both come in order, so each day's period is found
        // by walking forward from the last one.
        std::size_t period = 0;
        std::int64_t projectTotal = 0;
        for (; day != end; ++day) {
            while (periods_[period].last < day->day) {
                ++period;
            }
            if (cells.empty() || cells.back().period != period) {
                cells.push_back({static_cast<std::uint32_t>(period), 0});
            }
            cells.back().minutes += day->minutes;
            projectTotal += day->minutes;
        }
        for (const Cell& cell : cells) {
            if (std::llabs(cell.minutes) > std::llabs(largest_[p])) {
                largest_[p] = cell.minutes;
            }
        }
        projectTotals_[p] = projectTotal;
    });
    for (std::size_t p = 0; p < projects.size(); ++p) {
        for (const Cell& cell : cells_[p]) {
            periodTotals_[cell.period] += cell.minutes;
        }
        total_ += projectTotals_[p];
    }
}

std::int64_t Report::minutes(std::size_t period, std::size_t project) const {
    const std::vector<Cell>& cells = cells_[project];
    const auto cell =
        std::lower_bound(cells.begin(), cells.end(), period,
                         [](const Cell& c, std::size_t wanted) { return c.period < wanted; });
    return cell != cells.end() && cell->period == period ? cell->minutes : 0;
}

std::string isoDate(std::int32_t day) {
    const CivilTime civil = civilOf(day);
    std::string text;
    appendDigits(text, civil.year, 4);
    text += '-';
    appendDigits(text, civil.month, 2);
    text += '-';
    appendDigits(text, civil.day, 2);
    return text;
}

bool parseIsoDate(std::string_view text, std::int32_t& day) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    int fields[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t widths[3] = {4, 2, 2};
    for (int f = 0; f < 3; ++f) {
        for (std::size_t i = 0; i < widths[f]; ++i) {
            const char c = text[starts[f] + i];
            if (c < '0' || c > '9') {
                return false;
            }
            fields[f] = fields[f] * 10 + (c - '0');
        }
    }
    const int year = fields[0];
    const int month = fields[1];
    if (year < 100 || month < 1 || month > 12 || fields[2] < 1 ||
        fields[2] > Calendar::daysInMonth(year, month)) {
        return false;
    }
    day = dayOf(year, month, fields[2]);
    return true;
}

std::string formatDecimalHours(std::int64_t minutes) {
    // Hundredths of an hour are minutes times 5/3: the remainder is a third
    // or two thirds, never a half, so rounding to the nearest needs no rule
    // for ties.
    const std::int64_t thirds = minutes / 3;
    const std::int64_t rest = minutes % 3;
    const std::int64_t hundredths = 5 * thirds + (rest == 0 ? 0 : rest > 0 ? rest + 1 : rest - 1);
    const std::uint64_t magnitude =
        hundredths < 0 ? 0 - static_cast<std::uint64_t>(hundredths) : hundredths;
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += '.';
    appendDigits(text, static_cast<int>(magnitude % 100), 2);
    return text;
}

} // namespace hourglen
