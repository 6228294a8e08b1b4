// SPDX-License-Identifier: MIT
#pragma once

#include "RecordReader.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace hourglen {

// Reads the records of a file that arrives in pieces of any size (as
// FileSystem::readChunks gives them), in bounded memory: between pieces it
// keeps at most one unfinished line, and a line longer than longestRecordLine
// is passed over without being kept, as the reader passes over it in a whole
// text. A line that holds no record is counted and
// passed over, so that every record after it is still read. A UTF-8 byte
// order mark at the start of the file is skipped.
class RecordScanner {
public:
    // Takes each record in file order; false stops the reading.
    using RecordSink = std::function<bool(const Record&)>;

    // `atFileStart` false for text that starts after a line end within a file:
    // no byte order mark is looked for there.
    explicit RecordScanner(RecordSink sink, bool atFileStart = true);

    // The next piece of the file. Returns false once the sink has stopped.
    bool feed(std::string_view chunk);
    // The file has ended: reads its last line if that had no line end.
    void finish();

    // Lines that hold no record, and the first of them (0 when none).
    std::size_t badLines() const { return badLines_; }
    std::size_t firstBadLine() const { return firstBadLine_; }
    bool stopped() const { return stopped_; }
    // The line ends read so far: after text that ends with a line end, its
    // lines.
    std::size_t lineEnds() const { return reader_.line() - 1; }

private:
    // Reads `text`, which ends where a line ends (or where the file does).
    void read(std::string_view text);
    void countBadLine(std::size_t line);
    // Keeps `start`, the beginning of a line whose end is still to come (save
    // perhaps a CR at its very end), unless the line grows longer than any
    // record line.
    void keep(std::string_view start);

    RecordSink sink_;
    RecordReader reader_{std::string_view()};
    // The start of a line whose end has not arrived yet.
    std::string pending_;
    bool atStart_ = true;
    // Inside a line too long to be a record, until its end arrives.
    bool skippingLongLine_ = false;
    bool stopped_ = false;
    std::size_t badLines_ = 0;
    std::size_t firstBadLine_ = 0;
};

} // namespace hourglen
