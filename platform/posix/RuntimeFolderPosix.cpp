// SPDX-License-Identifier: MIT
#include "platform/RuntimeFolder.h"
#include "platform/posix/ErrorText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace hourglen {

namespace {

// None when `path` is a folder of this user's, itself and no link, that no
// one else may enter; else why not.
std::optional<Text> whyNotPrivate(const std::string& path) {
    struct stat info {};
    // lstat describes the name itself; stat would follow a link, and the link test below could
    // never be true.
    if (::lstat(path.c_str(), &info) != 0) {
        return errorText(errno);
    }
    if (S_ISLNK(info.st_mode)) {
        return Text(words("RuntimeFolder", "it is a symbolic link"));
    }
    if (!S_ISDIR(info.st_mode)) {
        return Text(words("RuntimeFolder", "it is not a folder"));
    }
    if (info.st_uid != ::geteuid()) {
        return Text(words("RuntimeFolder", "it belongs to another user"));
    }
    // No bit for group or others may be set, and the owner needs all three: 0750 fails on the
    // first test, 0500 on the second. Set-id and sticky bits do not matter here, so 02700 passes.
    if ((info.st_mode & 077) != 0 || (info.st_mode & 0700) != 0700) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        return Text(words("RuntimeFolder", "its mode is %1, where only 0700 keeps other users out"),
                    {std::string(mode)});
    }
    return std::nullopt;
}

} // namespace

// Sets `folder` only on success; on failure the caller's string stays as it was.
Status privateRuntimeFolder(std::string& folder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A value that is unset, relative or not private is passed over without a report, and the
    // folder below is tried instead.
    if (runtime != nullptr && runtime[0] == '/' && !whyNotPrivate(runtime)) {
        folder = runtime;
        return Status::success();
    }
    const char* temporary = std::getenv("TMPDIR");
    std::string base = temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp";
    // "/var/tmp//" becomes "/var/tmp"; a lone "/" stays.
    while (base.size() > 1 && base.back() == '/') {
        base.pop_back();
    }
    // The user's number in the name gives each user a folder of their own under a shared base.
    const std::string candidate = base + "/hourglen-" + std::to_string(::geteuid());
    if (::mkdir(candidate.c_str(), 0700) == 0) {
        // The mask may have taken bits that the owner needs; no one else can
        // have reached the new folder yet.
        ::chmod(candidate.c_str(), 0700);
    } else if (errno != EEXIST) {
        return Status::failure(Text(words("RuntimeFolder", "The folder %1, where Hourglen keeps "
                                                           "its lock and its socket, could not be "
                                                           "made: %2."),
                                    {candidate, errorText(errno)}));
    }
    // An existing folder gets here too, and may be a link, another user's or open to others. A new
    // one is checked as well, which shows whether the chmod took effect.
    if (const std::optional<Text> why = whyNotPrivate(candidate)) {
        return Status::failure(
            Text(words("RuntimeFolder", "Hourglen does not use the folder %1 for "
                                        "its lock and its socket: %2. Remove "
                                        "it, or start Hourglen in a session "
                                        "that sets XDG_RUNTIME_DIR."),
                 {candidate, *why}));
    }
    folder = candidate;
    return Status::success();
}

} // namespace hourglen
