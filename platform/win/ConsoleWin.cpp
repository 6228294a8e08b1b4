// SPDX-License-Identifier: MIT
#include "platform/Console.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <io.h>

namespace hourglen {

namespace {

// A stream handed to the program (a file, a pipe, a console handle that the
// parent passed on) stays where it is.
bool handedOver(DWORD stream) {
    const HANDLE handle = ::GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void Console::useParentConsole() {
    const bool outHanded = handedOver(STD_OUTPUT_HANDLE);
    const bool errHanded = handedOver(STD_ERROR_HANDLE);
    if (outHanded && errHanded) {
        return;
    }
    // Started from Explorer or a shortcut there is no console to attach to,
    // and the answer goes nowhere, as for any desktop program.
    if (!::AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    // The C runtime's streams were set up without a console; opening the
    // console's output device gives them one, and the system handles follow.
    if (!outHanded && std::freopen("CONOUT$", "w", stdout) != nullptr) {
        ::SetStdHandle(STD_OUTPUT_HANDLE,
                       reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdout))));
    }
    if (!errHanded && std::freopen("CONOUT$", "w", stderr) != nullptr) {
        ::SetStdHandle(STD_ERROR_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stderr))));
    }
}

} // namespace hourglen
