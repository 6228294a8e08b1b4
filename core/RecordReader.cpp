#include "RecordReader.h"

#include "Calendar.h"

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

bool isZeroDay(const CivilTime& civil) {
    return civil.year == 1899 && civil.month == 12 && civil.day == 30;
}

bool isMidnight(const CivilTime& civil) {
    return civil.hour == 0 && civil.minute == 0 && civil.second == 0;
}

// #...# in one of the three forms, each only where the writer uses it: the
// time alone on the zero day, the date alone at midnight, both otherwise. The
// zero moment may also come as its date alone.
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
            if (p == nullptr || isZeroDay(civil) || isMidnight(civil)) {
                return nullptr;
            }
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

} // namespace

bool RecordReader::next(Record& record) {
    const char* const begin = text_.data() + position_;
    const char* const end = text_.data() + text_.size();
    Record read;
    const char* p = parseMoment(begin, end, read);
    if (p == nullptr || p == end || *p != ',') {
        return false;
    }
    p = parseMinutes(p + 1, end, read.minutes);
    if (p == nullptr) {
        return false;
    }
    if (p != end) {
        if (*p == '\n') {
            ++p;
        } else if (*p == '\r' && end - p >= 2 && p[1] == '\n') {
            p += 2;
        } else {
            return false;
        }
    }
    record = read;
    position_ = static_cast<std::size_t>(p - text_.data());
    ++line_;
    return true;
}

} // namespace hourglen
