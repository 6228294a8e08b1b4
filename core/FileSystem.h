// SPDX-License-Identifier: MIT
#pragma once

#include "Status.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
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
    // Owned by the user that runs this program.
    bool ownedByUser = false;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Some file systems keep the time of a file's last write to two seconds (FAT)
// and others to a clock tick, so a file written again within that time may
// keep its stamp. A stamp taken this long after the file's last write
// changes with every later write.
constexpr std::int64_t stampSettleNs = 2'000'000'000;

// True for a stamp taken at `takenNs` (nanoseconds since 1970, UTC) that
// every later write of the file changes.
constexpr bool stampSettled(const FileStamp& stamp, std::int64_t takenNs) {
    return takenNs - stamp.modifiedNs >= stampSettleNs;
}

// The buffer for reading a file of `size` bytes from `offset` on in pieces: a
// few tens of kilobytes, or the rest and one byte more where that is less, so
// that a short file, the most common, takes a small one.
inline std::size_t readPieceBytes(std::uint64_t size, std::uint64_t offset) {
    constexpr std::uint64_t most = 64 * 1024;
    constexpr std::uint64_t least = 4096;
    const std::uint64_t rest = size > offset ? size - offset : 0;
    return static_cast<std::size_t>(std::clamp(rest + 1, least, most));
}

// The few file primitives the project store is built on. Every primitive opens,
// works and closes before it returns; a write that returns success is on stable
// storage. No primitive follows a symbolic link (or other reparse point): a
// link is neither read nor written through. Tests substitute a file system that
// fails or "crashes" on demand.
class FileSystem {
public:
    enum class WriteMode {
        Truncate,
        // All or nothing: a failed append leaves the file as it was.
        Append,
        // Creates the file; fails when anything already has that name.
        CreateNew,
    };
    // Takes each piece of a file as it is read; false stops the reading.
    using ChunkSink = std::function<bool(std::string_view chunk)>;

    virtual ~FileSystem() = default;

    // A file open for reading. Several threads may read it at once, each from
    // an offset of its own.
    class OpenFile {
    public:
        // The file's length when it was opened.
        virtual std::uint64_t size() const = 0;
        // Reads from `offset` on to the file's end in pieces of a few tens of
        // kilobytes, all in one buffer of this call's own, so that a file of
        // any size takes bounded memory.
        virtual Status readFrom(std::uint64_t offset, const ChunkSink& sink) const = 0;

    protected:
        ~OpenFile() = default;
    };
    using OpenFileWork = std::function<Status(const OpenFile&)>;

    virtual Status readFile(const std::string& path, std::string& content) = 0;
    // Opens the file, gives it to `work` and closes it once `work` returns:
    // every read of `work` sees this one file, even where another file takes
    // its name meanwhile. Returns the failure to open it, or what `work`
    // returns.
    virtual Status readOpen(const std::string& path, const OpenFileWork& work) = 0;
    // Reads the file from its start in pieces, as OpenFile::readFrom does.
    Status readChunks(const std::string& path, const ChunkSink& sink) {
        return readOpen(path, [&](const OpenFile& file) { return file.readFrom(0, sink); });
    }
    // Up to the last `count` bytes of the file.
    virtual Status readTail(const std::string& path, std::size_t count, std::string& tail) = 0;
    // Writes the bytes, then flushes them to stable storage. Append creates a
    // missing file.
    virtual Status writeFile(const std::string& path, std::string_view bytes, WriteMode mode) = 0;
    // A last look at the file about to be replaced; false leaves it alone.
    using Condition = std::function<bool()>;

    // Looks at the file without reading its content.
    virtual Status stampFile(const std::string& path, FileStamp& stamp) = 0;
    // Atomically puts `from` in place of `to`. Where the platform can sync a
    // folder's entries (POSIX), the change is durable when this returns;
    // Windows documents no such sync, only a rename written through.
    // `stillWanted`, when given, is asked just before, while no append or
    // other replace of this program can change `to`; when it says false,
    // nothing changes and the call fails.
    virtual Status replaceFile(const std::string& from, const std::string& to,
                               const Condition& stillWanted) = 0;
    // Atomically gives `from` the name `to`, only while nothing at all (a
    // file, a link, a pipe) has that name, and makes the change durable.
    virtual Status moveFileNoReplace(const std::string& from, const std::string& to) = 0;
    virtual Status removeFile(const std::string& path) = 0;
    // A new folder is this user's alone (POSIX: mode 0700), as it holds the
    // user's time; one that exists already is left as it is.
    virtual Status createDirectory(const std::string& path) = 0;
    virtual bool directoryExists(const std::string& path) = 0;
    // An ordinary file: not a directory, and not hidden or system where the
    // platform has those attributes.
    virtual bool isOrdinaryFile(const std::string& path) = 0;
    // Names of the ordinary files directly inside `dir`, in the platform's
    // listing order, and of the symbolic links there, which are not followed
    // (so that a reader can tell the user why it will not read them). A
    // missing directory lists nothing.
    virtual std::vector<std::string> listOrdinaryFiles(const std::string& dir) = 0;
    // The character that separates folders in a path.
    virtual char separator() const = 0;
};

} // namespace hourglen
