// SPDX-License-Identifier: MIT
#include "platform/LocalFileSystem.h"
#include "platform/posix/ErrorText.h"
#include "platform/posix/NameOrder.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace hourglen {

namespace {

// Not an errno: the path names something other than an ordinary file.
constexpr int notOrdinary = -1;

Text describe(int error) {
    if (error == notOrdinary) {
        return Text(words("FileSystem", "it is not an ordinary file"));
    }
    // What O_NOFOLLOW gives for a link.
    if (error == ELOOP) {
        return Text(words("FileSystem", "it is a symbolic link, and links are not followed"));
    }
    return errorText(error);
}

// What failed, with the path and the reason: "Could not read %1: %2".
Status failure(Pattern what, const std::string& path, int error) {
    return Status::failure(Text(what, {path, describe(error)}));
}

// Closes the descriptor when the scope ends, for the early returns.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Takes `fd` in place of what it held, which it closes.
    void reset(int fd) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    // Hands the descriptor over to the caller, who closes it.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes now and reports the error, which for a written file can be the
    // first sign that the data did not reach the disk.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Opens without blocking so that a named pipe in place of a file cannot stop
// the program; on ordinary files and directories the flag changes nothing.
// A symbolic link is never followed.
int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// 0 when the open descriptor is an ordinary file, else the reason.
int checkOrdinary(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return errno;
    }
    if (S_ISDIR(info.st_mode)) {
        return EISDIR;
    }
    return S_ISREG(info.st_mode) ? 0 : notOrdinary;
}

// Reads from `offset` to the end of the file into `out`; returns 0 or errno.
// The buffer holds one byte more than the file was measured to have, so that
// one read fills it and, coming back short, shows the end: an ordinary file's
// read is short only there.
int readFrom(int fd, off_t offset, std::size_t expected, std::string& out) {
    out.clear();
    out.resize(expected + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == out.size()) {
            // The file has grown since it was measured, or its size told
            // nothing; read on to its end.
            out.resize(out.size() + 4096);
        }
        const ssize_t got = ::pread(fd, out.data() + filled, out.size() - filled,
                                    offset + static_cast<off_t>(filled));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            out.clear();
            return error;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
        if (filled < out.size()) {
            break;
        }
    }
    out.resize(filled);
    return 0;
}

std::string parentDirectory(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    if (slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

// Makes a change to the directory's entries (a new or renamed file) durable.
int syncDirectory(const std::string& dir) {
    Descriptor fd(openRetrying(dir.c_str(), O_RDONLY | O_DIRECTORY));
    if (!fd.valid()) {
        return errno;
    }
    if (::fsync(fd.get()) != 0) {
        return errno;
    }
    return fd.close();
}

} // namespace

Status LocalFileSystem::readFile(const std::string& path, std::string& content) {
    // The whole file is the tail that has no limit.
    return readTail(path, std::numeric_limits<std::size_t>::max(), content);
}

Status LocalFileSystem::readTail(const std::string& path, std::size_t count, std::string& tail) {
    Descriptor fd(openRetrying(path.c_str(), O_RDONLY));
    if (!fd.valid()) {
        return failure(words("FileSystem", "Could not read %1: %2"), path, errno);
    }
    if (const int error = checkOrdinary(fd.get()); error != 0) {
        return failure(words("FileSystem", "Could not read %1: %2"), path, error);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return failure(words("FileSystem", "Could not read %1: %2"), path, errno);
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    const std::size_t start = size > count ? size - count : 0;
    const int error = readFrom(fd.get(), static_cast<off_t>(start), size - start, tail);
    if (error != 0) {
        return failure(words("FileSystem", "Could not read %1: %2"), path, error);
    }
    if (tail.size() > count) {
        tail.erase(0, tail.size() - count);
    }
    return Status::success();
}

namespace {

class OpenPosixFile final : public FileSystem::OpenFile {
public:
    OpenPosixFile(int fd, std::uint64_t size, const std::string& path)
        : fd_(fd), size_(size), path_(path) {}

    std::uint64_t size() const override { return size_; }

    Status readFrom(std::uint64_t offset, const FileSystem::ChunkSink& sink) const override {
        // pread keeps no position in the descriptor, so threads can share it.
        std::vector<char> buffer(readPieceBytes(size_, offset));
        for (;;) {
            const ssize_t got =
                ::pread(fd_, buffer.data(), buffer.size(), static_cast<off_t>(offset));
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return failure(words("FileSystem", "Could not read %1: %2"), path_, errno);
            }
            if (got == 0 || !sink(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
                return Status::success();
            }
            offset += static_cast<std::uint64_t>(got);
        }
    }

private:
    int fd_;
    std::uint64_t size_;
    const std::string& path_;
};

} // namespace

Status LocalFileSystem::readOpen(const std::string& path, const OpenFileWork& work) {
    Descriptor fd(openRetrying(path.c_str(), O_RDONLY));
    if (!fd.valid()) {
        return failure(words("FileSystem", "Could not read %1: %2"), path, errno);
    }
    if (const int error = checkOrdinary(fd.get()); error != 0) {
        return failure(words("FileSystem", "Could not read %1: %2"), path, error);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return failure(words("FileSystem", "Could not read %1: %2"), path, errno);
    }
    return work(OpenPosixFile(fd.get(), static_cast<std::uint64_t>(info.st_size), path));
}

namespace {

// Writes all of `bytes` at the descriptor's position; returns 0 or errno.
int writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

// Takes the lock that appends and replaces take on the file open at `fd`,
// and tells whether `path` still names that file: one replaced or deleted
// while we waited has to be opened afresh. Returns 0, or errno; -1 for a
// file that is no longer the one named.
int lockAndCheck(int fd, const std::string& path) {
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        return errno;
    }
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
        return 0;
    }
    return -1;
}

// The existing file at `path`, opened and locked; -1 with `error` 0 when there
// is none, or with `error` set when it cannot be had.
int lockExisting(const std::string& path, int& error) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        Descriptor fd(openRetrying(path.c_str(), O_RDONLY));
        if (!fd.valid()) {
            error = errno == ENOENT ? 0 : errno;
            return -1;
        }
        const int checked = lockAndCheck(fd.get(), path);
        if (checked == 0) {
            error = 0;
            return fd.release();
        }
        if (checked > 0) {
            error = checked;
            return -1;
        }
    }
    error = EAGAIN;
    return -1;
}

// Opens an ordinary file for appending and takes the lock that other appends
// of this program take, so that cutting back a failed append can never cut
// another writer's record. The name is looked at again once the lock is held:
// a file replaced or deleted meanwhile is opened afresh. Returns the
// descriptor, or -1 with `error` set; `created` tells whether this call made
// the file.
int openForAppend(const std::string& path, bool& created, int& error) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        created = false;
        int raw = openRetrying(path.c_str(), O_WRONLY | O_APPEND);
        if (raw < 0 && errno == ENOENT) {
            raw = openRetrying(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL, 0666);
            created = raw >= 0;
            if (raw < 0 && errno == EEXIST) {
                continue;
            }
        }
        if (raw < 0) {
            error = errno;
            return -1;
        }
        Descriptor fd(raw);
        if (error = checkOrdinary(fd.get()); error != 0) {
            return -1;
        }
        const int checked = lockAndCheck(fd.get(), path);
        if (checked == 0) {
            return fd.release();
        }
        if (checked > 0) {
            error = checked;
            return -1;
        }
    }
    error = EAGAIN;
    return -1;
}

} // namespace

Status LocalFileSystem::writeFile(const std::string& path, std::string_view bytes, WriteMode mode) {
    bool created = false;
    int raw = -1;
    int error = 0;
    if (mode == WriteMode::Append) {
        raw = openForAppend(path, created, error);
    } else if (mode == WriteMode::CreateNew) {
        raw = openRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        created = raw >= 0;
        error = errno;
    } else {
        // Open an existing file first so that we know whether the file is new:
        // a new file's directory entry must be synced as well as its bytes.
        raw = openRetrying(path.c_str(), O_WRONLY | O_TRUNC);
        if (raw < 0 && errno == ENOENT) {
            raw = openRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC, 0666);
            created = raw >= 0;
            if (raw < 0 && errno == EEXIST) {
                raw = openRetrying(path.c_str(), O_WRONLY | O_TRUNC);
            }
        }
        error = errno;
    }
    Descriptor fd(raw);
    if (!fd.valid()) {
        return failure(words("FileSystem", "Could not write %1: %2"), path, error);
    }
    off_t before = 0;
    if (mode == WriteMode::Append) {
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0) {
            return failure(words("FileSystem", "Could not write %1: %2"), path, errno);
        }
        before = info.st_size;
    }
    // A short write followed by an error (a full disk) or a failed sync leaves
    // bytes that the file must not keep: an append is taken back to the size
    // it found, and a file that this call created is removed again.
    const auto undo = [&](int cause) {
        bool undone = true;
        if (created) {
            undone = ::unlink(path.c_str()) == 0;
        } else if (mode == WriteMode::Append) {
            undone = ::ftruncate(fd.get(), before) == 0 && ::fsync(fd.get()) == 0;
        }
        if (!undone) {
            return Status::failure(Text(words("FileSystem", "Could not write %1: %2 (the part that "
                                                            "was written could not be taken back "
                                                            "out)"),
                                        {path, describe(cause)}));
        }
        return failure(words("FileSystem", "Could not write %1: %2"), path, cause);
    };
    if (error = writeAll(fd.get(), bytes); error != 0) {
        return undo(error);
    }
    if (::fsync(fd.get()) != 0) {
        return undo(errno);
    }
    // After a successful sync the bytes are on stable storage, so an error
    // from close tells nothing more about them.
    fd.close();
    if (created) {
        if (error = syncDirectory(parentDirectory(path)); error != 0) {
            return undo(error);
        }
    }
    return Status::success();
}

Status LocalFileSystem::replaceFile(const std::string& from, const std::string& to,
                                    const Condition& stillWanted) {
    // The lock that appends take, held on the file to be replaced from the
    // last look until the rename: no append or replace of this program can
    // land between the two, and one that waited sees the new file.
    Descriptor locked(-1);
    if (stillWanted) {
        int error = 0;
        locked.reset(lockExisting(to, error));
        if (!locked.valid() && error != 0) {
            return failure(words("FileSystem", "Could not save %1: %2"), to, error);
        }
        if (!stillWanted()) {
            return Status::failure(
                Text(words("FileSystem", "Could not save %1: it was changed meanwhile"), {to}));
        }
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return failure(words("FileSystem", "Could not save %1: %2"), to, errno);
    }
    if (const int error = syncDirectory(parentDirectory(to)); error != 0) {
        return failure(words("FileSystem", "Could not save %1: %2"), to, error);
    }
    return Status::success();
}

Status LocalFileSystem::stampFile(const std::string& path, FileStamp& stamp) {
    // Of the name itself: a link is not followed here either.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return failure(words("FileSystem", "Could not look at %1: %2"), path, errno);
    }
    stamp.volume = static_cast<std::uint64_t>(info.st_dev);
    stamp.file = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                       static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    stamp.ownedByUser = info.st_uid == ::geteuid();
    return Status::success();
}

Status LocalFileSystem::moveFileNoReplace(const std::string& from, const std::string& to) {
    // A hard link is made only where the name is free, whatever holds it.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
    } else if (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK || errno == ENOSYS) {
        // A file system without hard links: look, then rename.
        struct stat info {};
        if (::lstat(to.c_str(), &info) == 0) {
            return failure(words("FileSystem", "Could not save %1: %2"), to, EEXIST);
        }
        if (::rename(from.c_str(), to.c_str()) != 0) {
            return failure(words("FileSystem", "Could not save %1: %2"), to, errno);
        }
    } else {
        return failure(words("FileSystem", "Could not save %1: %2"), to, errno);
    }
    if (const int error = syncDirectory(parentDirectory(to)); error != 0) {
        return failure(words("FileSystem", "Could not save %1: %2"), to, error);
    }
    return Status::success();
}

Status LocalFileSystem::removeFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) {
        return failure(words("FileSystem", "Could not delete %1: %2"), path, errno);
    }
    return Status::success();
}

Status LocalFileSystem::createDirectory(const std::string& path) {
    // Where homes are open to every user, as Debian's are, others could read
    // the files of a folder made with the mask's mode.
    if (::mkdir(path.c_str(), 0700) != 0) {
        const int error = errno;
        if (error == EEXIST && directoryExists(path)) {
            return Status::success();
        }
        return failure(words("FileSystem", "Could not create the folder %1: %2"), path, error);
    }
    return Status::success();
}

bool LocalFileSystem::directoryExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool LocalFileSystem::isOrdinaryFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<std::string> LocalFileSystem::listOrdinaryFiles(const std::string& dir) {
    std::vector<std::string> names;
    DIR* stream = ::opendir(dir.empty() ? "." : dir.c_str());
    if (stream == nullptr) {
        return names;
    }
    const int dirFd = ::dirfd(stream);
    while (const dirent* entry = ::readdir(stream)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        bool listed = entry->d_type == DT_REG || entry->d_type == DT_LNK;
        if (entry->d_type == DT_UNKNOWN) {
            // The listing does not say: ask about the name itself.
            struct stat info {};
            listed = ::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                     (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode));
        }
        if (listed) {
            names.emplace_back(name);
        }
    }
    ::closedir(stream);
    // The directory's own order depends on its hashing and changes as files
    // come and go; the catalogue shows the names in this one.
    sortInListingOrder(names);
    return names;
}

char LocalFileSystem::separator() const {
    return '/';
}

} // namespace hourglen
