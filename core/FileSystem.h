#pragma once

#include "Status.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hourglen {

// What tells one state of a file from another without reading it: which file
// it is, how long it is and when it was last written.
struct FileStamp {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    // Nanoseconds since 1970-01-01 00:00:00 UTC, as the system clock counts.
    std::int64_t modifiedNs = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The few file primitives the project store is built on. Every primitive opens,
// works and closes before it returns; a write that returns success is on stable
// storage. Tests substitute a file system that fails or "crashes" on demand.
class FileSystem {
public:
    enum class WriteMode { Truncate, Append };

    virtual ~FileSystem() = default;

    virtual Status readFile(const std::string& path, std::string& content) = 0;
    // Up to the last `count` bytes of the file.
    virtual Status readTail(const std::string& path, std::size_t count, std::string& tail) = 0;
    // Writes the bytes, then flushes them to stable storage. Append creates a
    // missing file.
    virtual Status writeFile(const std::string& path, std::string_view bytes, WriteMode mode) = 0;
    // Atomically puts `from` in place of `to`. Where the platform can sync a
    // folder's entries (POSIX), the change is durable when this returns;
    // Windows documents no such sync, only a rename written through.
    virtual Status replaceFile(const std::string& from, const std::string& to) = 0;
    // Looks at the file without reading its content.
    virtual Status stampFile(const std::string& path, FileStamp& stamp) = 0;
    virtual Status removeFile(const std::string& path) = 0;
    virtual Status createDirectory(const std::string& path) = 0;
    virtual bool directoryExists(const std::string& path) = 0;
    // An ordinary file: not a directory, and not hidden or system where the
    // platform has those attributes.
    virtual bool isOrdinaryFile(const std::string& path) = 0;
    // Names of the ordinary files directly inside `dir`, in the platform's
    // listing order. A missing directory lists nothing.
    virtual std::vector<std::string> listOrdinaryFiles(const std::string& dir) = 0;
    // The character that separates folders in a path.
    virtual char separator() const = 0;
};

} // namespace hourglen
