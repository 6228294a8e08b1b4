// SPDX-License-Identifier: MIT
#include "IdleInputWin.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace hourglen {

std::uint32_t IdleInputWin::tickCount() {
    return GetTickCount();
}

std::uint32_t IdleInputWin::lastInputTick() {
    LASTINPUTINFO info{};
    info.cbSize = sizeof(info);
    if (!GetLastInputInfo(&info)) {
        // No answer is no idle time: the tick 0 would count the whole time
        // since start-up as idle and pause at once.
        return GetTickCount();
    }
    return info.dwTime;
}

bool IdleInputWin::available() const {
    return true;
}

} // namespace hourglen
