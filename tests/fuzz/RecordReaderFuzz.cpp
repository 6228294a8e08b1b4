// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the record reader. It must never crash or read out
// of bounds, every record it accepts must come back the same through the
// writer, reading in pieces must find what reading whole finds, and every
// moment the writer accepts must read back to the second.

#include "core/RecordReader.h"
#include "core/RecordScanner.h"
#include "core/RecordWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace hourglen;

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

bool sameRecord(const Record& a, const Record& b) {
    return a.dayNumber == b.dayNumber && a.secondOfDay == b.secondOfDay && a.minutes == b.minutes;
}

// Every record the reader finds, passing over the lines that hold none.
std::vector<Record> readAll(std::string_view text, std::size_t& badLines) {
    RecordReader reader(text);
    std::vector<Record> records;
    Record record;
    badLines = 0;
    while (!reader.atEnd()) {
        if (reader.next(record)) {
            require(record.secondOfDay >= 0 && record.secondOfDay < 86400);
            records.push_back(record);
        } else {
            const std::size_t line = reader.line();
            reader.skipLine();
            // Passing over a line always moves on.
            require(reader.line() > line || reader.atEnd());
            ++badLines;
        }
    }
    return records;
}

void readWriteRead(std::string_view text) {
    std::size_t badLines = 0;
    const std::vector<Record> records = readAll(text, badLines);

    std::string written;
    for (const Record& r : records) {
        const Moment moment = r.moment();
        require(moment.dayNumber() == r.dayNumber && moment.secondOfDay() == r.secondOfDay);
        require(RecordWriter::append(written, moment, r.minutes));
    }
    RecordReader again(written);
    for (const Record& r : records) {
        Record back;
        require(again.next(back) && sameRecord(back, r));
    }
    require(again.atEnd());

    // Read in pieces, whatever their size, the text gives the same records.
    // The first byte chooses the size; a byte order mark is the scanner's
    // own leniency, so texts that start with one are left out here.
    if (text.size() < 2 || text.substr(0, 3) == "\xEF\xBB\xBF") {
        return;
    }
    const std::size_t piece = static_cast<unsigned char>(text[0]) % 64 + 1;
    std::vector<Record> scanned;
    RecordScanner scanner([&](const Record& record) {
        scanned.push_back(record);
        return true;
    });
    for (std::size_t at = 0; at < text.size(); at += piece) {
        scanner.feed(text.substr(at, piece));
    }
    scanner.finish();
    require(scanned.size() == records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        require(sameRecord(scanned[i], records[i]));
    }
    require(scanner.badLines() == badLines);
}

void writeRead(const std::uint8_t* data, std::size_t size) {
    double days;
    std::int32_t minutes;
    if (size < sizeof days + sizeof minutes) {
        return;
    }
    std::memcpy(&days, data, sizeof days);
    std::memcpy(&minutes, data + sizeof days, sizeof minutes);
    const Moment moment(days);
    std::string line;
    if (!RecordWriter::append(line, moment, minutes)) {
        require(line.empty());
        return;
    }
    RecordReader reader(line);
    Record back;
    require(reader.next(back) && reader.atEnd());
    require(back.dayNumber == moment.dayNumber() && back.secondOfDay == moment.secondOfDay() &&
            back.minutes == minutes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    readWriteRead(std::string_view(reinterpret_cast<const char*>(data), size));
    writeRead(data, size);
    return 0;
}
