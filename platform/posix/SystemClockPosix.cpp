// SPDX-License-Identifier: MIT
#include "platform/SystemClock.h"

#include <ctime>

namespace hourglen {

CivilTime SystemClock::localNow() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr) {
        // Only a clock far outside any calendar gets here; the zero moment
        // stands in for a reading that cannot be had.
        return CivilTime{};
    }
    // A leap second (60) is held at 59 so that the reading stays in its minute.
    return CivilTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
}

int utcOffsetSeconds(const CivilTime& local) {
    std::tm fields{};
    fields.tm_year = local.year - 1900;
    fields.tm_mon = local.month - 1;
    fields.tm_mday = local.day;
    fields.tm_hour = local.hour;
    fields.tm_min = local.minute;
    fields.tm_sec = local.second;
    // Whether daylight saving time was in force then is the zone's to say.
    fields.tm_isdst = -1;
    std::mktime(&fields);
    return static_cast<int>(fields.tm_gmtoff);
}

} // namespace hourglen
