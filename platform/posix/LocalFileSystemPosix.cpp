#include "platform/LocalFileSystem.h"
#include "platform/posix/NameOrder.h"

#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <sys/types.h>
#include <system_error>
#include <unistd.h>

namespace hourglen {

namespace {

Status failure(const std::string& what, const std::string& path, int error) {
    return Status::failure(what + " " + path + ": " + std::generic_category().message(error));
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
int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC | O_NONBLOCK, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Reads from `offset` to the end of the file into `out`; returns 0 or errno.
// The buffer holds one byte more than the file was measured to have, so that
// one read fills it and, coming back short, shows the end: an ordinary file's
// read is short only there. Anything else is read until a read returns 0.
int readFrom(int fd, off_t offset, std::size_t expected, bool ordinary, std::string& out) {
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
        if (ordinary && filled < out.size()) {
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
        return failure("Could not read", path, errno);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return failure("Could not read", path, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return failure("Could not read", path, EISDIR);
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    const std::size_t start = size > count ? size - count : 0;
    const int error =
        readFrom(fd.get(), static_cast<off_t>(start), size - start, S_ISREG(info.st_mode), tail);
    if (error != 0) {
        return failure("Could not read", path, error);
    }
    if (tail.size() > count) {
        tail.erase(0, tail.size() - count);
    }
    return Status::success();
}

Status LocalFileSystem::writeFile(const std::string& path, std::string_view bytes, WriteMode mode) {
    const int modeFlag = mode == WriteMode::Truncate ? O_TRUNC : O_APPEND;
    // Open an existing file first so that we know whether the file is new: a
    // new file's directory entry must be synced as well as its bytes.
    bool created = false;
    int raw = openRetrying(path.c_str(), O_WRONLY | modeFlag);
    if (raw < 0 && errno == ENOENT) {
        raw = openRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | modeFlag, 0666);
        created = raw >= 0;
        if (raw < 0 && errno == EEXIST) {
            raw = openRetrying(path.c_str(), O_WRONLY | modeFlag);
        }
    }
    Descriptor fd(raw);
    if (!fd.valid()) {
        return failure("Could not write", path, errno);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failure("Could not write", path, errno);
        }
        done += static_cast<std::size_t>(put);
    }
    if (::fsync(fd.get()) != 0) {
        return failure("Could not write", path, errno);
    }
    if (const int error = fd.close(); error != 0) {
        return failure("Could not write", path, error);
    }
    if (created) {
        if (const int error = syncDirectory(parentDirectory(path)); error != 0) {
            return failure("Could not write", path, error);
        }
    }
    return Status::success();
}

Status LocalFileSystem::replaceFile(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return failure("Could not save", to, errno);
    }
    if (const int error = syncDirectory(parentDirectory(to)); error != 0) {
        return failure("Could not save", to, error);
    }
    return Status::success();
}

Status LocalFileSystem::stampFile(const std::string& path, FileStamp& stamp) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return failure("Could not look at", path, errno);
    }
    stamp.volume = static_cast<std::uint64_t>(info.st_dev);
    stamp.file = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                       static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return Status::success();
}

Status LocalFileSystem::removeFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) {
        return failure("Could not delete", path, errno);
    }
    return Status::success();
}

Status LocalFileSystem::createDirectory(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) != 0) {
        const int error = errno;
        if (error == EEXIST && directoryExists(path)) {
            return Status::success();
        }
        return failure("Could not create the folder", path, error);
    }
    return Status::success();
}

bool LocalFileSystem::directoryExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool LocalFileSystem::isOrdinaryFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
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
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            // The listing does not say (or names a link): ask for what the
            // name leads to.
            struct stat info {};
            regular = ::fstatat(dirFd, entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
        }
        if (regular) {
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
