#include "platform/LocalFileSystem.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <vector>

namespace hourglen {

namespace {

std::wstring widen(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int length =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                          length);
    return wide;
}

std::string narrow(const wchar_t* text, std::size_t size) {
    if (size == 0) {
        return {};
    }
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(size), nullptr, 0,
                                             nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(size), out.data(), length, nullptr,
                          nullptr);
    return out;
}

// The system's own wording for an error code, in the user's language.
std::string describe(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr) {
        return "error " + std::to_string(error);
    }
    std::size_t size = length;
    // The text ends with a full stop and a line end; the caller adds its own.
    while (size > 0 && (buffer[size - 1] == L'\r' || buffer[size - 1] == L'\n' ||
                        buffer[size - 1] == L' ' || buffer[size - 1] == L'.')) {
        --size;
    }
    std::string text = narrow(buffer, size);
    ::LocalFree(buffer);
    return text;
}

// Not a system error code: the path names a link (a reparse point), a
// directory or a device rather than an ordinary file.
constexpr DWORD notOrdinary = 0xFFFFFFFF;

Status failure(const std::string& what, const std::string& path, DWORD error) {
    return Status::failure(what + " " + path + ": " +
                           (error == notOrdinary ? std::string("it is not an ordinary file, and "
                                                               "links are not followed")
                                                 : describe(error)));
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

// Opens the link itself, never what it points to.
HANDLE openForReading(const std::string& path) {
    return ::CreateFileW(
        widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// 0 when the open handle is an ordinary file on disk, else the reason.
DWORD checkOrdinary(HANDLE file) {
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        return notOrdinary;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(file, &info)) {
        return ::GetLastError();
    }
    const DWORD refused = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    return (info.dwFileAttributes & refused) == 0 ? 0 : notOrdinary;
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

Status readPart(const std::string& path, std::size_t count, bool wholeFile, std::string& out) {
    Handle file(openForReading(path));
    if (!file.valid()) {
        return failure("Could not read", path, ::GetLastError());
    }
    if (const DWORD error = checkOrdinary(file.get()); error != 0) {
        return failure("Could not read", path, error);
    }
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file.get(), &size)) {
        return failure("Could not read", path, ::GetLastError());
    }
    const auto total = static_cast<std::uint64_t>(size.QuadPart);
    const std::uint64_t start = wholeFile || total <= count ? 0 : total - count;
    const DWORD error = readFrom(file.get(), start, static_cast<std::size_t>(total - start), out);
    if (error != 0) {
        return failure("Could not read", path, error);
    }
    if (!wholeFile && out.size() > count) {
        out.erase(0, out.size() - count);
    }
    return Status::success();
}

bool isSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

} // namespace

Status LocalFileSystem::readFile(const std::string& path, std::string& content) {
    return readPart(path, 0, true, content);
}

Status LocalFileSystem::readTail(const std::string& path, std::size_t count, std::string& tail) {
    return readPart(path, count, false, tail);
}

Status LocalFileSystem::readChunks(const std::string& path, const ChunkSink& sink) {
    Handle file(openForReading(path));
    if (!file.valid()) {
        return failure("Could not read", path, ::GetLastError());
    }
    if (const DWORD error = checkOrdinary(file.get()); error != 0) {
        return failure("Could not read", path, error);
    }
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got,
                        nullptr)) {
            return failure("Could not read", path, ::GetLastError());
        }
        if (got == 0 || !sink(std::string_view(buffer.data(), got))) {
            return Status::success();
        }
    }
}

Status LocalFileSystem::writeFile(const std::string& path, std::string_view bytes, WriteMode mode) {
    DWORD disposition = CREATE_ALWAYS;
    if (mode == WriteMode::Append) {
        disposition = OPEN_ALWAYS;
    } else if (mode == WriteMode::CreateNew) {
        disposition = CREATE_NEW;
    }
    // No other writer may share the file while it is open, so an append that
    // fails can be cut back without touching anyone else's record.
    Handle file(::CreateFileW(widen(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                              nullptr));
    if (!file.valid()) {
        return failure("Could not write", path, ::GetLastError());
    }
    const bool created = mode == WriteMode::Append && ::GetLastError() != ERROR_ALREADY_EXISTS;
    if (const DWORD error = checkOrdinary(file.get()); error != 0) {
        return failure("Could not write", path, error);
    }
    LARGE_INTEGER before{};
    if (mode == WriteMode::Append) {
        const LARGE_INTEGER none{};
        if (!::SetFilePointerEx(file.get(), none, &before, FILE_END)) {
            return failure("Could not write", path, ::GetLastError());
        }
    }
    // Bytes of a failed write must not stay: an append is cut back to the
    // size it found, and a file that this call made is removed again.
    const auto undo = [&](DWORD cause) {
        bool undone = true;
        if (mode == WriteMode::Append && !created) {
            undone = ::SetFilePointerEx(file.get(), before, nullptr, FILE_BEGIN) &&
                     ::SetEndOfFile(file.get()) && ::FlushFileBuffers(file.get());
        } else if (created) {
            file.close();
            undone = ::DeleteFileW(widen(path).c_str()) != 0;
        }
        std::string reason = failure("Could not write", path, cause).reason();
        if (!undone) {
            reason += " (the part that was written could not be taken back out)";
        }
        return Status::failure(reason);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t left = bytes.size() - done;
        const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        DWORD put = 0;
        if (!::WriteFile(file.get(), bytes.data() + done, chunk, &put, nullptr)) {
            return undo(::GetLastError());
        }
        done += put;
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
    // Asked just before the move; without a lock of its own here, another
    // writer can still come between the two.
    if (stillWanted && !stillWanted()) {
        return Status::failure("Could not save " + to + ": it was changed meanwhile");
    }
    if (!::MoveFileExW(widen(from).c_str(), widen(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return failure("Could not save", to, ::GetLastError());
    }
    return Status::success();
}

Status LocalFileSystem::moveFileNoReplace(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
    if (!::MoveFileExW(widen(from).c_str(), widen(to).c_str(), MOVEFILE_WRITE_THROUGH)) {
        return failure("Could not save", to, ::GetLastError());
    }
    return Status::success();
}

Status LocalFileSystem::removeFile(const std::string& path) {
    if (!::DeleteFileW(widen(path).c_str())) {
        return failure("Could not delete", path, ::GetLastError());
    }
    return Status::success();
}

Status LocalFileSystem::createDirectory(const std::string& path) {
    if (!::CreateDirectoryW(widen(path).c_str(), nullptr)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_ALREADY_EXISTS && directoryExists(path)) {
            return Status::success();
        }
        return failure("Could not create the folder", path, error);
    }
    return Status::success();
}

bool LocalFileSystem::directoryExists(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    const DWORD attributes = ::GetFileAttributesW(widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool LocalFileSystem::isOrdinaryFile(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    const DWORD attributes = ::GetFileAttributesW(widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                          FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

std::vector<std::string> LocalFileSystem::listOrdinaryFiles(const std::string& dir) {
    std::vector<std::string> names;
    std::wstring pattern = widen(dir);
    if (!pattern.empty() && !isSeparator(pattern.back())) {
        pattern += L'\\';
    }
    pattern += L'*';
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        if ((found.dwFileAttributes &
             (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0) {
            names.push_back(narrow(found.cFileName, std::wcslen(found.cFileName)));
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

char LocalFileSystem::separator() const {
    return '\\';
}

} // namespace hourglen
