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

} // namespace hourglen
