// Feeds arbitrary bytes to the record reader. It must never crash or read out
// of bounds, every record it accepts must come back the same through the
// writer, and every moment the writer accepts must read back to the second.

#include "core/RecordReader.h"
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

void readWriteRead(std::string_view text) {
    RecordReader reader(text);
    std::vector<Record> records;
    Record record;
    while (!reader.atEnd() && reader.next(record)) {
        require(record.secondOfDay >= 0 && record.secondOfDay < 86400);
        records.push_back(record);
    }
    require(reader.line() == records.size() + 1);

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
    // Text that reads to its end is our own writing, up to line ends and the
    // two forms of the zero moment, so it can be no longer than the rewrite
    // plus one dropped CR per line and the longer zero form.
    if (reader.atEnd()) {
        require(text.size() <= written.size() + 2 * records.size());
    }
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
