// SPDX-License-Identifier: MIT
#include "platform/LocalFileSystem.h"

#include "WidePath.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <aclapi.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace hourglen {

namespace {

// The system's own wording for an error code, in the user's language.
std::string describe(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr) {
        return "error " + std::to_string(error);
    }
    std::wstring text(buffer, length);
    ::LocalFree(buffer);
    // The text ends with a full stop and a line end; the caller adds its own.
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                             text.back() == L'.')) {
        text.pop_back();
    }
    return narrow(text);
}

// What failed, with the path and the reason: "Could not read %1: %2".
Status failure(Pattern what, const std::string& path, Text reason) {
    return Status::failure(Text(what, {path, std::move(reason)}));
}

// The system words its errors in the user's own language already.
Status failure(Pattern what, const std::string& path, DWORD error) {
    return failure(what, path, Text::asIs(describe(error)));
}

// Closes the handle when the scope ends, for the early returns.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (valid()) {
            ::CloseHandle(handle_);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Closes now; returns 0 or the error.
    DWORD close() {
        const BOOL closed = ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed ? 0 : ::GetLastError();
    }

private:
    HANDLE handle_;
};

// What a path that reaches a device (a console, a port, a pipe) reports: such
// a handle is closed unread and unwritten, since a read from a port can wait
// for ever.
const Pattern notAFile = words("FileSystem", "It is a device, not a file");

bool isDiskFile(HANDLE file) {
    return ::GetFileType(file) == FILE_TYPE_DISK;
}

// What a link (a symbolic link, a junction or another reparse point) reports:
// it is opened as itself and never followed.
const Pattern aLink = words("FileSystem", "It is a link, and links are not followed");

bool isLink(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info;
    return ::GetFileInformationByHandle(file, &info) &&
           (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// Others may go on reading, writing, renaming or deleting meanwhile.
HANDLE openForReading(const std::string& path) {
    return ::CreateFileW(extendedPath(path).c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                         nullptr);
}

// None when the open handle is an ordinary file, else why not.
std::optional<Text> whyNoFile(HANDLE file) {
    if (!isDiskFile(file)) {
        return Text(notAFile);
    }
    if (isLink(file)) {
        return Text(aLink);
    }
    return std::nullopt;
}

// Reads from `offset` to the end of the file; returns 0 or the error.
DWORD readFrom(HANDLE file, std::uint64_t offset, std::size_t expected, std::string& out) {
    LARGE_INTEGER position;
    position.QuadPart = static_cast<LONGLONG>(offset);
    if (!::SetFilePointerEx(file, position, nullptr, FILE_BEGIN)) {
        return ::GetLastError();
    }
    out.clear();
    out.resize(expected);
    std::size_t filled = 0;
    for (;;) {
        if (filled == out.size()) {
            // The file may have grown since it was measured; read on to its end.
            out.resize(out.size() + 4096);
        }
        const std::size_t room = out.size() - filled;
        const DWORD chunk = room > 0x40000000 ? 0x40000000 : static_cast<DWORD>(room);
        DWORD got = 0;
        if (!::ReadFile(file, out.data() + filled, chunk, &got, nullptr)) {
            const DWORD error = ::GetLastError();
            out.clear();
            return error;
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    out.resize(filled);
    return 0;
}

// Writes all of `bytes`, each piece at the end of the file when `atEnd`; 0 or
// the error.
DWORD writeAll(HANDLE file, std::string_view bytes, bool atEnd) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t left = bytes.size() - done;
        const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        // Both offsets at 0xFFFFFFFF write at the end of the file, as a handle
        // opened for appending only does; such a handle could not be flushed.
        OVERLAPPED end{};
        end.Offset = 0xFFFFFFFF;
        end.OffsetHigh = 0xFFFFFFFF;
        DWORD put = 0;
        if (!::WriteFile(file, bytes.data() + done, chunk, &put, atEnd ? &end : nullptr)) {
            return ::GetLastError();
        }
        done += put;
    }
    return 0;
}

// A name that ends with a separator names a folder, never a file.
bool endsWithSeparator(const std::string& path) {
    return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

DWORD attributesOf(const std::string& path) {
    return path.empty() ? INVALID_FILE_ATTRIBUTES
                        : ::GetFileAttributesW(extendedPath(path).c_str());
}

constexpr DWORD notOrdinary = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN |
                              FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DEVICE;

// True when the file's owner is the user that runs this program.
bool ownedByThisUser(HANDLE file) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                          nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
        return false;
    }
    bool same = false;
    HANDLE token = nullptr;
    if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        DWORD size = 0;
        ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        std::vector<unsigned char> user(size);
        same = size > 0 && ::GetTokenInformation(token, TokenUser, user.data(), size, &size) &&
               ::EqualSid(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, owner);
        ::CloseHandle(token);
    }
    ::LocalFree(descriptor);
    return same;
}

// The lock that appends and replaces of this program take in a file's folder,
// so that no append lands between a replace's last look at the file and its
// rename. Windows cannot rename over a file that someone holds open, as a
// lock on the file itself would, so the lock is a byte of a hidden file
// beside it, locked for as long as this object lives. A folder where the
// file cannot be made takes no temporary file either, so no replace can run
// there; an append then goes on without the lock.
class FolderLock {
public:
    explicit FolderLock(const std::string& path) {
        const std::size_t slash = path.find_last_of("\\/");
        const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
        file_ = ::CreateFileW(
            extendedPath(folder + "\\.hourglen.lock").c_str(), GENERIC_READ | GENERIC_WRITE,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
            FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file_ == INVALID_HANDLE_VALUE) {
            error_ = ::GetLastError();
            return;
        }
        if (!isDiskFile(file_) || isLink(file_)) {
            error_ = ERROR_ACCESS_DENIED;
            release();
            return;
        }
        // Waits for the holder to let go; a holder that ends lets go with it.
        OVERLAPPED at{};
        if (!::LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at)) {
            error_ = ::GetLastError();
            release();
        }
    }
    ~FolderLock() {
        if (file_ != INVALID_HANDLE_VALUE) {
            OVERLAPPED at{};
            ::UnlockFileEx(file_, 0, 1, 0, &at);
        }
        release();
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // 0 once the lock is held, else why not.
    DWORD error() const { return error_; }

private:
    void release() {
        if (file_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(file_);
            file_ = INVALID_HANDLE_VALUE;
        }
    }

    HANDLE file_ = INVALID_HANDLE_VALUE;
    DWORD error_ = 0;
};

} // namespace

Status LocalFileSystem::readFile(const std::string& path, std::string& content) {
    // The whole file is the tail that has no limit.
    return readTail(path, std::numeric_limits<std::size_t>::max(), content);
}

Status LocalFileSystem::readTail(const std::string& path, std::size_t count, std::string& tail) {
    Handle file(openForReading(path));
    if (!file.valid()) {
        return failure(words("FileSystem", "Could not read %1: %2"), path, ::GetLastError());
    }
    if (std::optional<Text> why = whyNoFile(file.get())) {
        return failure(words("FileSystem", "Could not read %1: %2"), path, std::move(*why));
    }
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file.get(), &size)) {
        return failure(words("FileSystem", "Could not read %1: %2"), path, ::GetLastError());
    }
    const auto total = static_cast<std::uint64_t>(size.QuadPart);
    const std::uint64_t start = total <= count ? 0 : total - count;
    const DWORD error = readFrom(file.get(), start, static_cast<std::size_t>(total - start), tail);
    if (error != 0) {
        return failure(words("FileSystem", "Could not read %1: %2"), path, error);
    }
    if (tail.size() > count) {
        tail.erase(0, tail.size() - count);
    }
    return Status::success();
}

namespace {

class OpenWindowsFile final : public FileSystem::OpenFile {
public:
    OpenWindowsFile(HANDLE file, std::uint64_t size, const std::string& path)
        : file_(file), size_(size), path_(path) {}

    std::uint64_t size() const override { return size_; }

    Status readFrom(std::uint64_t offset, const FileSystem::ChunkSink& sink) const override {
        // Each read names its own offset, so threads sharing the handle do not
        // move one another's position.
        std::vector<char> buffer(readPieceBytes(size_, offset));
        for (;;) {
            OVERLAPPED at{};
            at.Offset = static_cast<DWORD>(offset);
            at.OffsetHigh = static_cast<DWORD>(offset >> 32);
            DWORD got = 0;
            if (!::ReadFile(file_, buffer.data(), static_cast<DWORD>(buffer.size()), &got, &at)) {
                const DWORD error = ::GetLastError();
                if (error == ERROR_HANDLE_EOF) {
                    return Status::success();
                }
                return failure(words("FileSystem", "Could not read %1: %2"), path_, error);
            }
            if (got == 0 || !sink(std::string_view(buffer.data(), got))) {
                return Status::success();
            }
            offset += got;
        }
    }

private:
    HANDLE file_;
    std::uint64_t size_;
    const std::string& path_;
};

} // namespace

Status LocalFileSystem::readOpen(const std::string& path, const OpenFileWork& work) {
    Handle file(openForReading(path));
    if (!file.valid()) {
        return failure(words("FileSystem", "Could not read %1: %2"), path, ::GetLastError());
    }
    if (std::optional<Text> why = whyNoFile(file.get())) {
        return failure(words("FileSystem", "Could not read %1: %2"), path, std::move(*why));
    }
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file.get(), &size)) {
        return failure(words("FileSystem", "Could not read %1: %2"), path, ::GetLastError());
    }
    return work(OpenWindowsFile(file.get(), static_cast<std::uint64_t>(size.QuadPart), path));
}

Status LocalFileSystem::writeFile(const std::string& path, std::string_view bytes, WriteMode mode) {
    const bool append = mode == WriteMode::Append;
    DWORD disposition = CREATE_ALWAYS;
    if (append) {
        disposition = OPEN_ALWAYS;
    } else if (mode == WriteMode::CreateNew) {
        disposition = CREATE_NEW;
    }
    std::optional<FolderLock> lock;
    if (append) {
        lock.emplace(path);
    }
    // Write access, not only the right to append, because FlushFileBuffers is
    // documented to need it (and cutting back a failed append too). Others
    // may read meanwhile, but not write, so a cut never takes their record.
    Handle file(::CreateFileW(extendedPath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                              nullptr));
    if (!file.valid()) {
        return failure(words("FileSystem", "Could not write %1: %2"), path, ::GetLastError());
    }
    const bool created = append && ::GetLastError() != ERROR_ALREADY_EXISTS;
    if (std::optional<Text> why = whyNoFile(file.get())) {
        return failure(words("FileSystem", "Could not write %1: %2"), path, std::move(*why));
    }
    LARGE_INTEGER before{};
    if (append && !::GetFileSizeEx(file.get(), &before)) {
        return failure(words("FileSystem", "Could not write %1: %2"), path, ::GetLastError());
    }
    // Bytes of a failed append must not stay: the file is cut back to the
    // size it had, and one that this call made is removed again.
    const auto undo = [&](DWORD cause) {
        if (append) {
            bool undone = true;
            if (created) {
                file.close();
                undone = ::DeleteFileW(extendedPath(path).c_str()) != 0;
            } else {
                undone = ::SetFilePointerEx(file.get(), before, nullptr, FILE_BEGIN) &&
                         ::SetEndOfFile(file.get()) && ::FlushFileBuffers(file.get());
            }
            if (!undone) {
                return failure(words("FileSystem", "Could not write %1: %2 (the part that was "
                                                   "written could not be taken back out)"),
                               path, cause);
            }
        }
        return failure(words("FileSystem", "Could not write %1: %2"), path, cause);
    };
    if (const DWORD error = writeAll(file.get(), bytes, append); error != 0) {
        return undo(error);
    }
    if (!::FlushFileBuffers(file.get())) {
        return undo(::GetLastError());
    }
    // Flushed, so the bytes are on disk whatever closing reports.
    file.close();
    return Status::success();
}

Status LocalFileSystem::replaceFile(const std::string& from, const std::string& to,
                                    const Condition& stillWanted) {
    // Asked just before the move, and held until the move is done, under the
    // lock that appends take: none can come between the two.
    std::optional<FolderLock> lock;
    if (stillWanted) {
        lock.emplace(to);
        if (const DWORD error = lock->error(); error != 0) {
            return failure(words("FileSystem", "Could not save %1: %2"), to, error);
        }
        if (!stillWanted()) {
            return Status::failure(
                Text(words("FileSystem", "Could not save %1: it was changed meanwhile"), {to}));
        }
    }
    const std::wstring source = extendedPath(from);
    const std::wstring target = extendedPath(to);
    // Another program that holds the old file open (a virus scanner, an
    // indexer, a backup, an editor that just looks) blocks the replace for a
    // moment: try again for about a second before reporting it.
    DWORD error = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (attempt > 0) {
            ::Sleep(50);
        }
        if (::MoveFileExW(source.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return Status::success();
        }
        error = ::GetLastError();
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED &&
            error != ERROR_LOCK_VIOLATION) {
            break;
        }
    }
    return failure(words("FileSystem", "Could not save %1: %2"), to, error);
}

Status LocalFileSystem::stampFile(const std::string& path, FileStamp& stamp) {
    // Opened for its attributes and its owner only, so that no writer is
    // kept out, and as the name itself: a link is not followed.
    Handle file(::CreateFileW(extendedPath(path).c_str(), FILE_READ_ATTRIBUTES | READ_CONTROL,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid()) {
        return failure(words("FileSystem", "Could not look at %1: %2"), path, ::GetLastError());
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(file.get(), &info)) {
        return failure(words("FileSystem", "Could not look at %1: %2"), path, ::GetLastError());
    }
    const auto join = [](DWORD high, DWORD low) {
        return (static_cast<std::uint64_t>(high) << 32) | low;
    };
    // FILETIME counts 100 ns steps from 1601-01-01; the stamp counts from 1970.
    constexpr std::int64_t stepsBefore1970 = 116444736000000000;
    const auto steps = static_cast<std::int64_t>(
        join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime));
    stamp.volume = info.dwVolumeSerialNumber;
    stamp.file = join(info.nFileIndexHigh, info.nFileIndexLow);
    stamp.size = join(info.nFileSizeHigh, info.nFileSizeLow);
    stamp.modifiedNs = (steps - stepsBefore1970) * 100;
    stamp.ownedByUser = ownedByThisUser(file.get());
    return Status::success();
}

Status LocalFileSystem::moveFileNoReplace(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
    if (!::MoveFileExW(extendedPath(from).c_str(), extendedPath(to).c_str(),
                       MOVEFILE_WRITE_THROUGH)) {
        return failure(words("FileSystem", "Could not save %1: %2"), to, ::GetLastError());
    }
    return Status::success();
}

Status LocalFileSystem::removeFile(const std::string& path) {
    if (!::DeleteFileW(extendedPath(path).c_str())) {
        return failure(words("FileSystem", "Could not delete %1: %2"), path, ::GetLastError());
    }
    return Status::success();
}

Status LocalFileSystem::createDirectory(const std::string& path) {
    if (!::CreateDirectoryW(extendedPath(path).c_str(), nullptr)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_ALREADY_EXISTS && directoryExists(path)) {
            return Status::success();
        }
        return failure(words("FileSystem", "Could not create the folder %1: %2"), path, error);
    }
    return Status::success();
}

bool LocalFileSystem::directoryExists(const std::string& path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool LocalFileSystem::isOrdinaryFile(const std::string& path) {
    if (endsWithSeparator(path)) {
        return false;
    }
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (notOrdinary | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

std::vector<std::string> LocalFileSystem::listOrdinaryFiles(const std::string& dir) {
    std::vector<std::string> names;
    std::wstring pattern = extendedPath(dir.empty() ? "." : dir);
    if (pattern.back() != L'\\') {
        pattern += L'\\';
    }
    pattern += L'*';
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                       FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        if ((found.dwFileAttributes & notOrdinary) == 0) {
            names.push_back(narrow(found.cFileName));
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

char LocalFileSystem::separator() const {
    return '\\';
}

} // namespace hourglen
