#pragma once

#include "Moment.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hourglen {

// One line of a project file: when a period began and its length in minutes.
struct Record {
    // The moment as the file gives it: a day number and a time of day.
    std::int32_t dayNumber = 0;
    std::int32_t secondOfDay = 0;
    std::int32_t minutes = 0;

    Moment moment() const { return Moment::fromDayAndSecond(dayNumber, secondOfDay); }
};

// Reads the records of a project file held in memory, one by one, without
// allocating. It accepts exactly what RecordWriter writes, plus LF line ends,
// a last line without its line end, and the zero moment in both short forms
// (#1899-12-30# and #00:00:00#). Anything else is not a record.
class RecordReader {
public:
    explicit RecordReader(std::string_view text) : text_(text) {}

    bool atEnd() const { return position_ == text_.size(); }
    // Reads the record at the current position and moves past it. False when
    // the text there is no whole record; the position then stays put.
    bool next(Record& record);
    // The line that the next record starts on, counted from 1.
    std::size_t line() const { return line_; }

private:
    // The month of the last line read in the full form. Lines come in time
    // order, so most share it with the line before and need no calendar work.
    struct Month {
        // Its "yyyy-mm-" as the line has it; no line matches the 0 of the start.
        std::uint64_t bytes = 0;
        std::int32_t dayBefore = 0;
        std::int32_t length = 0;
        // The zero day takes no time of day; it is 30 in 1899-12, else none.
        std::int32_t dayWithoutTime = 0;
    };

    // Makes `bytes`, a line's "yyyy-mm-", the month; false when they name no
    // month that a line may hold.
    bool learnMonth(std::uint64_t bytes);

    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t line_ = 1;
    Month month_;
};

} // namespace hourglen
