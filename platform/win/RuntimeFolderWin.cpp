// SPDX-License-Identifier: MIT
#include "platform/RuntimeFolder.h"

#include "WidePath.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h: the folder's identifier is defined here, not in a library.
#include <initguid.h>
#include <knownfolders.h>
#include <shlobj.h>

namespace hourglen {

Status privateRuntimeFolder(std::string& folder) {
    // Each user's own, reachable by that user and the system alone.
    wchar_t* path = nullptr;
    const HRESULT got =
        ::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &path);
    if (FAILED(got) || path == nullptr) {
        ::CoTaskMemFree(path);
        return Status::failure(Text(words("RuntimeFolder", "Hourglen found no folder of your own "
                                                           "for its lock (error %1)."),
                                    {static_cast<unsigned long>(got)}));
    }
    folder = narrow(path);
    ::CoTaskMemFree(path);
    return Status::success();
}

} // namespace hourglen
