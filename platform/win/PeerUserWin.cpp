// SPDX-License-Identifier: MIT
#include "platform/PeerUser.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <vector>

namespace hourglen {

namespace {

// The user of the process's token, as a SID in `buffer`; false when it
// cannot be read.
bool userOf(HANDLE process, std::vector<unsigned char>& buffer) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token)) {
        return false;
    }
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    buffer.resize(size);
    const bool read =
        size > 0 && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
    ::CloseHandle(token);
    return read;
}

} // namespace

bool peerIsThisUser(std::intptr_t connection) {
    const auto pipe = reinterpret_cast<HANDLE>(connection);
    DWORD flags = 0;
    if (!::GetNamedPipeInfo(pipe, &flags, nullptr, nullptr, nullptr)) {
        return false;
    }
    // A pipe's name is open to any user who makes it first: what counts is
    // the process at the other end.
    ULONG processId = 0;
    const BOOL named = (flags & PIPE_SERVER_END) != 0
                           ? ::GetNamedPipeClientProcessId(pipe, &processId)
                           : ::GetNamedPipeServerProcessId(pipe, &processId);
    if (!named) {
        return false;
    }
    // Another user's process does not let itself be opened for this, which
    // is an answer too.
    HANDLE other = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (other == nullptr) {
        return false;
    }
    std::vector<unsigned char> theirs;
    std::vector<unsigned char> ours;
    const bool known = userOf(other, theirs) && userOf(::GetCurrentProcess(), ours);
    ::CloseHandle(other);
    return known && ::EqualSid(reinterpret_cast<TOKEN_USER*>(theirs.data())->User.Sid,
                               reinterpret_cast<TOKEN_USER*>(ours.data())->User.Sid);
}

} // namespace hourglen
