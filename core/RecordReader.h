// SPDX-License-Identifier: MIT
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

// The longest line, line end left out, that can hold a record, even one
// padded with spaces by hand. A longer line is no record, wherever it lies.
constexpr std::size_t longestRecordLine = 4096;

// Reads the records of a project file held in memory, one by one, without
// allocating. Besides what RecordWriter writes it takes what a hand edit or
// another program leaves: LF and CR line ends (cut as LineSplit.h cuts them),
// blank lines, a last line without its line end, spaces and tabs around the
// comma and at the line's end, the zero moment in both short forms
// (#1899-12-30# and #00:00:00#), and the full form at midnight and on the zero
// day. Anything else is not a record; skipLine() passes over it.
class RecordReader {
public:
    explicit RecordReader(std::string_view text) : text_(text) { skipBlankLines(); }

    // True once only blank lines, or nothing, remain.
    bool atEnd() const { return position_ == text_.size(); }
    // Reads the record at the current position and moves past it. False when
    // the line there is no record; the position then stays put.
    bool next(Record& record);
    // Moves past the line at the current position, whatever it holds.
    void skipLine();
    // Goes on with `text`, which follows the text read so far: lines are
    // counted on from there.
    void resume(std::string_view text);
    // The line that the next record starts on, counted from 1.
    std::size_t line() const { return line_; }
    // Where in the text that line starts.
    std::size_t position() const { return position_; }

private:
    // The month of the last line read in the full form. Lines come in time
    // order, so most share it with the line before and need no calendar work.
    struct Month {
        // Its "yyyy-mm-" as the line has it; no line matches the 0 of the start.
        std::uint64_t bytes = 0;
        std::int32_t dayBefore = 0;
        std::int32_t length = 0;
    };

    // Makes `bytes`, a line's "yyyy-mm-", the month; false when they name no
    // month that a line may hold.
    bool learnMonth(std::uint64_t bytes);
    // Moves past line ends at the position, counting each line.
    void skipBlankLines();

    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t line_ = 1;
    Month month_;
};

} // namespace hourglen
