// SPDX-License-Identifier: MIT
#include "SingleInstanceFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <optional>

namespace hourglen {

namespace {

HANDLE pipeOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Starts a read or write of the pipe and runs the program's event loop until
// it is done, as the program takes its end of it in this same thread; the
// bytes moved, or nothing when it failed.
template <typename Start> std::optional<DWORD> overlapped(HANDLE pipe, Start start) {
    OVERLAPPED io{};
    io.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::optional<DWORD> moved;
    if (start(&io) || ::GetLastError() == ERROR_IO_PENDING) {
        const QDeadlineTimer deadline(10000);
        DWORD count = 0;
        while (!::GetOverlappedResult(pipe, &io, &count, FALSE)) {
            if (::GetLastError() != ERROR_IO_INCOMPLETE || deadline.hasExpired()) {
                ::CancelIo(pipe);
                ::GetOverlappedResult(pipe, &io, &count, TRUE);
                ::CloseHandle(io.hEvent);
                return std::nullopt;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        moved = count;
    }
    ::CloseHandle(io.hEvent);
    return moved;
}

} // namespace

RawClient::RawClient(const QString& serverName)
    : handle_(reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE)) {
    // The name as the program's server makes it.
    const QString prefix = QStringLiteral("\\\\.\\pipe\\");
    const QString pipe = serverName.startsWith(prefix) ? serverName : prefix + serverName;
    const QDeadlineTimer deadline(10000);
    for (;;) {
        const HANDLE opened = ::CreateFileW(reinterpret_cast<const wchar_t*>(pipe.utf16()),
                                            GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                            FILE_FLAG_OVERLAPPED, nullptr);
        if (opened != INVALID_HANDLE_VALUE) {
            handle_ = reinterpret_cast<std::intptr_t>(opened);
            return;
        }
        // Every instance the server offers is taken until its loop runs.
        if (::GetLastError() != ERROR_PIPE_BUSY || deadline.hasExpired()) {
            return;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

RawClient::~RawClient() {
    if (connected()) {
        ::CloseHandle(pipeOf(handle_));
    }
}

bool RawClient::connected() const {
    return pipeOf(handle_) != INVALID_HANDLE_VALUE;
}

void RawClient::send(const QByteArray& bytes) const {
    const HANDLE pipe = pipeOf(handle_);
    const std::optional<DWORD> written = overlapped(pipe, [&](OVERLAPPED* io) {
        return ::WriteFile(pipe, bytes.constData(), static_cast<DWORD>(bytes.size()), nullptr, io);
    });
    ASSERT_EQ(written, std::optional<DWORD>(static_cast<DWORD>(bytes.size())));
}

bool RawClient::closedByServer() {
    for (;;) {
        DWORD available = 0;
        // Reads only what is there, so that the program's loop goes on.
        if (!::PeekNamedPipe(pipeOf(handle_), nullptr, 0, nullptr, &available, nullptr)) {
            return true;
        }
        if (available == 0) {
            return false;
        }
        char buffer[4096];
        const HANDLE pipe = pipeOf(handle_);
        const std::optional<DWORD> got = overlapped(pipe, [&](OVERLAPPED* io) {
            return ::ReadFile(pipe, buffer, std::min<DWORD>(available, sizeof buffer), nullptr, io);
        });
        if (!got) {
            return true;
        }
        received_.append(buffer, static_cast<qsizetype>(*got));
    }
}

} // namespace hourglen
