// SPDX-License-Identifier: MIT
#include "RecordWriter.h"

#include <charconv>
#include <cmath>

namespace hourglen {

namespace {

char* putDigits(char* out, int value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + count;
}

char* putTime(char* out, const CivilTime& civil) {
    out = putDigits(out, civil.hour, 2);
    *out++ = ':';
    out = putDigits(out, civil.minute, 2);
    *out++ = ':';
    return putDigits(out, civil.second, 2);
}

char* putDate(char* out, const CivilTime& civil) {
    out = putDigits(out, civil.year, 4);
    *out++ = '-';
    out = putDigits(out, civil.month, 2);
    *out++ = '-';
    return putDigits(out, civil.day, 2);
}

} // namespace

bool RecordWriter::append(std::string& out, Moment moment, std::int32_t minutes) {
    if (!std::isfinite(moment.days())) {
        return false;
    }
    const CivilTime civil = moment.toCivil();
    if (civil.year < 100 || civil.year > 9999) {
        return false;
    }
    // "#yyyy-mm-dd hh:mm:ss#," + "-2147483648" + CR LF
    char buffer[40];
    char* end = buffer;
    *end++ = '#';
    const bool midnight = civil.hour == 0 && civil.minute == 0 && civil.second == 0;
    if (moment.dayNumber() == 0) {
        end = putTime(end, civil);
    } else if (midnight) {
        end = putDate(end, civil);
    } else {
        end = putDate(end, civil);
        *end++ = ' ';
        end = putTime(end, civil);
    }
    *end++ = '#';
    *end++ = ',';
    end = std::to_chars(end, buffer + sizeof buffer, minutes).ptr;
    *end++ = '\r';
    *end++ = '\n';
    out.append(buffer, end);
    return true;
}

} // namespace hourglen
