// SPDX-License-Identifier: MIT
#include "platform/SystemClock.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace hourglen {

// The system's own local time, the one the taskbar clock shows. The C
// runtime's localtime would follow a TZ variable in its own syntax instead,
// and read an IANA zone name such as "Europe/Berlin" as UTC.
CivilTime SystemClock::localNow() const {
    SYSTEMTIME local{};
    ::GetLocalTime(&local);
    return CivilTime{local.wYear, local.wMonth,  local.wDay,
                     local.wHour, local.wMinute, local.wSecond};
}

// The system's own zone too, for the same reason, with the rules of the
// year in question, which the zone's entry keeps year by year.
int utcOffsetSeconds(const CivilTime& local) {
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
    if (::GetDynamicTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) {
        return 0;
    }
    TIME_ZONE_INFORMATION rules{};
    if (local.year < 1601 || local.year > 30827 ||
        !::GetTimeZoneInformationForYear(static_cast<USHORT>(local.year), &zone, &rules)) {
        return -zone.Bias * 60;
    }
    const SYSTEMTIME wall{static_cast<WORD>(local.year),
                          static_cast<WORD>(local.month),
                          0,
                          static_cast<WORD>(local.day),
                          static_cast<WORD>(local.hour),
                          static_cast<WORD>(local.minute),
                          static_cast<WORD>(local.second),
                          0};
    SYSTEMTIME utc{};
    FILETIME wallTime{};
    FILETIME utcTime{};
    if (!::TzSpecificLocalTimeToSystemTime(&rules, &wall, &utc) ||
        !::SystemTimeToFileTime(&wall, &wallTime) || !::SystemTimeToFileTime(&utc, &utcTime)) {
        return -rules.Bias * 60;
    }
    const auto ticks = [](const FILETIME& t) {
        return static_cast<long long>(ULARGE_INTEGER{{t.dwLowDateTime, t.dwHighDateTime}}.QuadPart);
    };
    // File times count in tenths of a microsecond.
    return static_cast<int>((ticks(wallTime) - ticks(utcTime)) / 10000000);
}

} // namespace hourglen
