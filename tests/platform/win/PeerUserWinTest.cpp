// SPDX-License-Identifier: MIT
#include "platform/PeerUser.h"
#include "platform/RuntimeFolder.h"
#include "platform/win/WidePath.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <string>

namespace hourglen {
namespace {

// Checks with real Windows handles that peerIsThisUser accepts both ends of a pipe held by one
// process and refuses a plain file and an invalid handle, and that privateRuntimeFolder gives an
// existing directory equal to LOCALAPPDATA. Handles pass through native, since peerIsThisUser is
// given them as integers. The ASSERT lines stop a test before a later line uses a handle or result
// that failed.
std::intptr_t native(HANDLE handle) {
    return reinterpret_cast<std::intptr_t>(handle);
}

// A pipe's two ends, made as a local server and a start that reaches it make
// them: both this user's, so each end vouches for the other.
TEST(PeerUser, BothEndsOfAPipeOfThisUser) {
    // The process id keeps test processes that run at the same time from sharing a pipe name.
    const std::wstring name =
        L"\\\\.\\pipe\\hourglen-peer-test-" + std::to_wstring(::GetCurrentProcessId());
    // Overlapped mode lets ConnectNamedPipe return before a client exists, so this one thread can
    // go on to open the client end itself.
    HANDLE server = ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                                       PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, 1, 4096,
                                       4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    OVERLAPPED connecting{};
    connecting.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ::ConnectNamedPipe(server, &connecting);
    HANDLE client = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(client, INVALID_HANDLE_VALUE);
    DWORD nothing = 0;
    // The final TRUE waits for a pending connection to complete, so the ends are joined before
    // either is checked.
    ASSERT_TRUE(::GetOverlappedResult(server, &connecting, &nothing, TRUE) ||
                ::GetLastError() == ERROR_PIPE_CONNECTED);
    EXPECT_TRUE(peerIsThisUser(native(client)));
    EXPECT_TRUE(peerIsThisUser(native(server)));
    ::CloseHandle(client);
    ::CloseHandle(server);
    ::CloseHandle(connecting.hEvent);
}

TEST(PeerUser, AFileHasNoOtherEndToVouchForIt) {
    TempDir dir;
    HANDLE file =
        ::CreateFileW(extendedPath(dir.path() + "f").c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(peerIsThisUser(native(file)));
    ::CloseHandle(file);
    EXPECT_FALSE(peerIsThisUser(native(INVALID_HANDLE_VALUE)));
}

TEST(RuntimeFolder, TheUsersOwnLocalApplicationData) {
    std::string folder;
    const Status found = privateRuntimeFolder(folder);
    ASSERT_TRUE(found.ok()) << found.reason();
    const DWORD attributes = ::GetFileAttributesW(extendedPath(folder).c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << folder;
    EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    wchar_t expected[MAX_PATH];
    ASSERT_GT(::GetEnvironmentVariableW(L"LOCALAPPDATA", expected, MAX_PATH), 0u);
    // The texts must match exactly, letter case and any trailing separator included.
    EXPECT_EQ(folder, narrow(expected));
}

} // namespace
} // namespace hourglen
