// SPDX-License-Identifier: MIT
#include "platform/RuntimeFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace hourglen {

namespace {

// Empty when `path` is a folder of this user's, itself and no link, that no
// one else may enter; else why not.
std::string whyNotPrivate(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return std::strerror(errno);
    }
    if (S_ISLNK(info.st_mode)) {
        return "it is a symbolic link";
    }
    if (!S_ISDIR(info.st_mode)) {
        return "it is not a folder";
    }
    if (info.st_uid != ::geteuid()) {
        return "it belongs to another user";
    }
    if ((info.st_mode & 077) != 0 || (info.st_mode & 0700) != 0700) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        return std::string("its mode is ") + mode + ", where only 0700 keeps other users out";
    }
    return {};
}

} // namespace

Status privateRuntimeFolder(std::string& folder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/' && whyNotPrivate(runtime).empty()) {
        folder = runtime;
        return Status::success();
    }
    const char* temporary = std::getenv("TMPDIR");
    std::string base = temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp";
    while (base.size() > 1 && base.back() == '/') {
        base.pop_back();
    }
    const std::string candidate = base + "/hourglen-" + std::to_string(::geteuid());
    if (::mkdir(candidate.c_str(), 0700) == 0) {
        // The mask may have taken bits that the owner needs; no one else can
        // have reached the new folder yet.
        ::chmod(candidate.c_str(), 0700);
    } else if (errno != EEXIST) {
        return Status::failure(
            "The folder " + candidate +
            ", where Hourglen keeps its lock and its socket, could not be made: " +
            std::strerror(errno) + ".");
    }
    if (const std::string why = whyNotPrivate(candidate); !why.empty()) {
        return Status::failure("Hourglen does not use the folder " + candidate +
                               " for its lock and its socket: " + why +
                               ". Remove it, or start Hourglen in a session that sets "
                               "XDG_RUNTIME_DIR.");
    }
    folder = candidate;
    return Status::success();
}

} // namespace hourglen
