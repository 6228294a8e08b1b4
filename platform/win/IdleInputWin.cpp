#include "IdleInputWin.h"

#include <windows.h>

namespace hourglen {

std::uint32_t IdleInputWin::tickCount() {
    return GetTickCount();
}

std::uint32_t IdleInputWin::lastInputTick() {
    LASTINPUTINFO info{};
    info.cbSize = sizeof(info);
    GetLastInputInfo(&info);
    return info.dwTime;
}

bool IdleInputWin::available() const {
    return true;
}

} // namespace hourglen
