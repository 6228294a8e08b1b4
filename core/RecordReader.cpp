// SPDX-License-Identifier: MIT
#include "RecordReader.h"

#include "Calendar.h"
#include "LineSplit.h"

#include <bit>
#include <cstring>

namespace hourglen {

namespace {

// The parsers below take a cursor into the text and its end, check every byte
// they look at, and return nullptr when the text is not in the expected form.

int digit(char c) {
    const auto value = static_cast<unsigned>(static_cast<unsigned char>(c) - '0');
    return value <= 9 ? static_cast<int>(value) : -1;
}

// Exactly `count` digits; -1 when one of them is no digit.
int number(const char* p, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const int d = digit(p[i]);
        if (d < 0) {
            return -1;
        }
        value = value * 10 + d;
    }
    return value;
}

// yyyy-mm-dd, the year from 100 on.
const char* parseDate(const char* p, const char* end, CivilTime& civil) {
    if (end - p < 10 || p[4] != '-' || p[7] != '-') {
        return nullptr;
    }
    civil.year = number(p, 4);
    civil.month = number(p + 5, 2);
    civil.day = number(p + 8, 2);
    if (civil.year < 100 || civil.month < 1 || civil.month > 12 || civil.day < 1 ||
        civil.day > Calendar::daysInMonth(civil.year, civil.month)) {
        return nullptr;
    }
    return p + 10;
}

// hh:mm:ss on the 24-hour clock.
const char* parseTime(const char* p, const char* end, CivilTime& civil) {
    if (end - p < 8 || p[2] != ':' || p[5] != ':') {
        return nullptr;
    }
    civil.hour = number(p, 2);
    civil.minute = number(p + 3, 2);
    civil.second = number(p + 6, 2);
    if (civil.hour < 0 || civil.hour > 23 || civil.minute < 0 || civil.minute > 59 ||
        civil.second < 0 || civil.second > 59) {
        return nullptr;
    }
    return p + 8;
}

// #...# in one of the three forms: the time alone (on the zero day), the date
// alone (at midnight), or both, which the writer leaves out at midnight and on
// the zero day but a hand edit may not.
const char* parseMoment(const char* p, const char* end, Record& record) {
    if (p == end || *p != '#') {
        return nullptr;
    }
    ++p;
    CivilTime civil;
    if (end - p >= 3 && p[2] == ':') {
        p = parseTime(p, end, civil);
    } else {
        p = parseDate(p, end, civil);
        if (p == nullptr) {
            return nullptr;
        }
        // The date alone is midnight; on the zero day that is the zero moment.
        if (p != end && *p == ' ') {
            p = parseTime(p + 1, end, civil);
        }
    }
    if (p == nullptr || p == end || *p != '#') {
        return nullptr;
    }
    record.dayNumber =
        static_cast<std::int32_t>(Calendar::dayNumber(civil.year, civil.month, civil.day));
    record.secondOfDay = civil.hour * 3600 + civil.minute * 60 + civil.second;
    return p + 1;
}

// A signed 32-bit decimal: no plus sign, no leading zeros, no "-0".
const char* skipSpaces(const char* p, const char* end) {
    while (p != end && (*p == ' ' || *p == '\t')) {
        ++p;
    }
    return p;
}

const char* parseMinutes(const char* p, const char* end, std::int32_t& minutes) {
    const bool negative = p != end && *p == '-';
    if (negative) {
        ++p;
    }
    if (p == end || digit(*p) < 0) {
        return nullptr;
    }
    if (*p == '0') {
        if (negative) {
            return nullptr;
        }
        minutes = 0;
        ++p;
        return p != end && digit(*p) >= 0 ? nullptr : p;
    }
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    int d;
    while (p != end && (d = digit(*p)) >= 0) {
        value = value * 10 + d;
        if (value > limit) {
            return nullptr;
        }
        ++p;
    }
    minutes = static_cast<std::int32_t>(negative ? -value : value);
    return p;
}

// Nearly every line has the full form and a short count. The two parsers
// below take that case eight bytes at a time, without a branch per byte; they
// return nullptr for anything else, and the general parsers above decide.

// The eight bytes at `p`, the first one lowest.
std::uint64_t load8(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native != std::endian::little) {
        word = 0;
        for (int i = 7; i >= 0; --i) {
            word = word << 8 | static_cast<unsigned char>(p[i]);
        }
    }
    return word;
}

constexpr std::uint64_t eachByte(std::uint8_t value) {
    return 0x0101010101010101ULL * value;
}

// 0x80 in each byte of `word` that is no ASCII digit, 0 in the others. The
// high bits are kept out of the sum so that no byte carries into the next.
constexpr std::uint64_t nonDigits(std::uint64_t word) {
    const std::uint64_t values = word ^ eachByte('0');
    return (((values & eachByte(0x7F)) + eachByte(0x76)) | values) & eachByte(0x80);
}

// Eight bytes of a line: a digit wherever the text has 'd', the text's byte
// everywhere else.
struct Pattern {
    std::uint64_t literal = 0;
    std::uint64_t digits = 0;
};

constexpr Pattern pattern(const char (&text)[9]) {
    Pattern result;
    for (int i = 7; i >= 0; --i) {
        result.literal <<= 8;
        result.digits <<= 8;
        if (text[i] == 'd') {
            result.digits |= 0xFF;
        } else {
            result.literal |= static_cast<unsigned char>(text[i]);
        }
    }
    return result;
}

// Nonzero unless `word` has the pattern's bytes and digits where it wants them.
constexpr std::uint64_t mismatch(std::uint64_t word, const Pattern& pattern) {
    return ((word & ~pattern.digits) ^ pattern.literal) | (nonDigits(word) & pattern.digits);
}

// The value of each two-digit number of `word` in the byte of its first digit.
// Only the pattern's digits count, each at most 9, so no byte carries.
constexpr std::uint64_t digitPairs(std::uint64_t word, const Pattern& pattern) {
    const std::uint64_t values = (word ^ eachByte('0')) & pattern.digits;
    return values * 10 + (values >> 8);
}

constexpr int byteAt(std::uint64_t word, int index) {
    return static_cast<int>(word >> (8 * index) & 0xFF);
}

constexpr Pattern yearMonth = pattern("dddd-dd-");
constexpr Pattern dayHourMinute = pattern("dd dd:dd");
constexpr Pattern minuteSecondEnd = pattern(":dd:dd#,");

// What parseFullMoment finds; the date is checked against its month later.
struct FullMoment {
    std::uint64_t yearMonth = 0;
    int day = 0;
    std::int32_t secondOfDay = 0;
};

// Bytes that parseFullMoment reads.
constexpr std::ptrdiff_t fullMomentBytes = 22;

// "#yyyy-mm-dd hh:mm:ss#," with a time of day that parseMoment accepts; past
// the comma. The year, month and day are left to the caller's calendar.
const char* parseFullMoment(const char* p, FullMoment& moment) {
    const std::uint64_t first = load8(p + 1);
    const std::uint64_t second = load8(p + 9);
    const std::uint64_t third = load8(p + 14);
    if (*p != '#' || (mismatch(first, yearMonth) | mismatch(second, dayHourMinute) |
                      mismatch(third, minuteSecondEnd)) != 0) {
        return nullptr;
    }
    const std::uint64_t dayHourMinutePairs = digitPairs(second, dayHourMinute);
    const int hour = byteAt(dayHourMinutePairs, 3);
    const int minute = byteAt(dayHourMinutePairs, 6);
    const int secondOfMinute = byteAt(digitPairs(third, minuteSecondEnd), 4);
    // Midnight, which the writer gives as the date alone, goes the general way.
    if ((hour > 23) | (minute > 59) | (secondOfMinute > 59) |
        ((hour | minute | secondOfMinute) == 0)) {
        return nullptr;
    }
    moment.yearMonth = first;
    moment.day = byteAt(dayHourMinutePairs, 0);
    moment.secondOfDay = hour * 3600 + minute * 60 + secondOfMinute;
    return p + fullMomentBytes;
}

// Bytes that parseShortMinutes reads.
constexpr std::ptrdiff_t shortMinutesBytes = 8;

// One to four digits, the first not 0, as nearly every count is; always in
// range, so nothing to check but where the digits end.
const char* parseShortMinutes(const char* p, std::int32_t& minutes) {
    const std::uint64_t word = load8(p);
    const int length = std::countr_zero(nonDigits(word)) / 8;
    if (length == 0 || length > 4 || *p == '0') {
        return nullptr;
    }
    // The digits as values, moved up so that zeros lead them, then summed in
    // pairs and the pairs in turn.
    std::uint32_t value = static_cast<std::uint32_t>(word ^ eachByte('0')) << (32 - 8 * length);
    value = (value * 10 + (value >> 8)) & 0x00FF00FFU;
    minutes = static_cast<std::int32_t>((value & 0xFF) * 100 + (value >> 16));
    return p + length;
}

} // namespace

bool RecordReader::learnMonth(std::uint64_t bytes) {
    const std::uint64_t pairs = digitPairs(bytes, yearMonth);
    const int year = byteAt(pairs, 0) * 100 + byteAt(pairs, 2);
    const int month = byteAt(pairs, 5);
    if (year < 100 || month < 1 || month > 12) {
        return false;
    }
    month_.bytes = bytes;
    month_.dayBefore = static_cast<std::int32_t>(Calendar::dayNumber(year, month, 1)) - 1;
    month_.length = Calendar::daysInMonth(year, month);
    return true;
}

bool RecordReader::next(Record& record) {
    const char* const begin = text_.data() + position_;
    const char* const end = text_.data() + text_.size();
    Record read;
    FullMoment full;
    const char* p = end - begin >= fullMomentBytes ? parseFullMoment(begin, full) : nullptr;
    // The date's rules, against the month of the line before when it shares it.
    if (p != nullptr && (full.yearMonth == month_.bytes || learnMonth(full.yearMonth)) &&
        static_cast<unsigned>(full.day - 1) < static_cast<unsigned>(month_.length)) {
        read.dayNumber = month_.dayBefore + full.day;
        read.secondOfDay = full.secondOfDay;
    } else {
        p = parseMoment(begin, end, read);
        if (p != nullptr) {
            p = skipSpaces(p, end);
        }
        if (p == nullptr || p == end || *p != ',') {
            return false;
        }
        ++p;
    }
    p = skipSpaces(p, end);
    const char* counted =
        end - p >= shortMinutesBytes ? parseShortMinutes(p, read.minutes) : nullptr;
    p = counted != nullptr ? counted : parseMinutes(p, end, read.minutes);
    if (p == nullptr) {
        return false;
    }
    p = skipSpaces(p, end);
    // The same limit wherever the line lies, also for a reader in pieces,
    // which keeps no more of a line than this.
    if ((p != end && *p != '\n' && *p != '\r') ||
        static_cast<std::size_t>(p - begin) > longestRecordLine) {
        return false;
    }
    record = read;
    position_ = static_cast<std::size_t>(p - text_.data());
    skipBlankLines();
    return true;
}

void RecordReader::skipBlankLines() {
    // A CR at the very end of the text ends a line too, so a caller that
    // feeds text in pieces keeps a CR that may have its LF in the next piece.
    while (const std::size_t length = lineEndLength(text_, position_)) {
        position_ += length;
        ++line_;
    }
}

void RecordReader::skipLine() {
    position_ = lineEndFrom(text_, position_);
    if (position_ == text_.size()) {
        // The last line, without its line end.
        ++line_;
    }
    skipBlankLines();
}

void RecordReader::resume(std::string_view text) {
    text_ = text;
    position_ = 0;
    skipBlankLines();
}

} // namespace hourglen
