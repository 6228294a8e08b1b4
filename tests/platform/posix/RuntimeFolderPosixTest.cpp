// SPDX-License-Identifier: MIT
#include "platform/RuntimeFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace hourglen {
namespace {

// Checks which folder privateRuntimeFolder hands out, by steering it through the environment and
// the real file system. The fixture clears XDG_RUNTIME_DIR and points TMPDIR at a fresh temporary
// folder, so each test begins with no session folder and no fallback. The tests then offer a
// session folder, let the fallback be created and reused, or plant something unsuitable under the
// fallback's name and expect a refusal. The environment belongs to the whole process, so these
// tests can't run side by side in threads.
class RuntimeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ::unsetenv("XDG_RUNTIME_DIR");
        ::setenv("TMPDIR", base.path().c_str(), 1);
    }
    void TearDown() override { ::unsetenv("TMPDIR"); }

    // The fallback folder's name in the test's temporary folder.
    std::string fallback() const { return base.path() + "hourglen-" + std::to_string(::geteuid()); }

    // Uses lstat so that a symbolic link would be described itself, not its target. The mask drops
    // the file type and keeps the permission, set-id and sticky bits: a folder's 040700 becomes
    // 0700.
    static unsigned mode(const std::string& path) {
        struct stat info {};
        EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }

    TempDir base;
};

TEST_F(RuntimeFolder, TheSessionsFolderIsTakenWhenOnlyItsUserMayEnterIt) {
    TempDir session;
    ASSERT_EQ(::chmod(session.path().c_str(), 0700), 0);
    ::setenv("XDG_RUNTIME_DIR", session.path().c_str(), 1);
    std::string folder;
    ASSERT_TRUE(privateRuntimeFolder(folder).ok());
    EXPECT_EQ(folder, session.path());
    EXPECT_FALSE(std::filesystem::exists(fallback()));

    // A session folder that others may enter is passed over for one of the
    // program's own.
    ASSERT_EQ(::chmod(session.path().c_str(), 0755), 0);
    // The string still holds the session path from the first call, so the next check also shows
    // that it is overwritten.
    ASSERT_TRUE(privateRuntimeFolder(folder).ok());
    EXPECT_EQ(folder, fallback());
}

TEST_F(RuntimeFolder, TheFallbackIsMadePrivateAndUsedAgain) {
    // With an empty mask, 0700 can't come from the caller's umask. The mask is restored before any
    // ASSERT, which could leave the test early with it still cleared.
    const mode_t mask = ::umask(0);
    std::string folder;
    const Status made = privateRuntimeFolder(folder);
    ::umask(mask);
    ASSERT_TRUE(made.ok()) << made.reason();
    EXPECT_EQ(folder, fallback());
    EXPECT_EQ(mode(folder), 0700u);
    std::string again;
    ASSERT_TRUE(privateRuntimeFolder(again).ok());
    EXPECT_EQ(again, folder);
}

// What another user (or a mistake) may have left under the fallback's name
// is never used, and the reason names the folder.
TEST_F(RuntimeFolder, AFallbackThatOthersCouldReachIsRefused) {
    struct Planted {
        const char* name;
        std::function<void(const std::string&)> plant;
        const char* reason;
    };
    std::vector<Planted> cases = {
        {"a folder that others may enter",
         [](const std::string& path) {
             ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
             // A separate chmod is needed because mkdir's mode is cut by the umask: with 022, 0777
             // would become 0755.
             ASSERT_EQ(::chmod(path.c_str(), 0777), 0);
         },
         "its mode is 0777"},
        {"a folder that others may read",
         [](const std::string& path) {
             ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
             ASSERT_EQ(::chmod(path.c_str(), 0750), 0);
         },
         "its mode is 0750"},
        {"a link to a private folder",
         [this](const std::string& path) {
             // The target is itself private, so only the link can be the ground for refusal.
             const std::string target = base.path() + "elsewhere";
             ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
             ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
         },
         "it is a symbolic link"},
        {"a file", [](const std::string& path) { std::ofstream(path) << "x"; },
         "it is not a folder"},
    };
    // Only root can give a folder away; as root, another user's is tried too.
    if (::geteuid() == 0) {
        cases.push_back({"another user's folder",
                         [](const std::string& path) {
                             ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
                             ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
                         },
                         "it belongs to another user"});
    }
    for (const Planted& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a symbolic link leaves its target, so the linked folder is cleared separately.
        std::filesystem::remove_all(fallback());
        std::filesystem::remove_all(base.path() + "elsewhere");
        c.plant(fallback());
        std::string folder = "untouched";
        const Status status = privateRuntimeFolder(folder);
        ASSERT_FALSE(status.ok());
        EXPECT_EQ(folder, "untouched");
        EXPECT_NE(status.reason().find("does not use the folder " + fallback()), std::string::npos)
            << status.reason();
        EXPECT_NE(status.reason().find(c.reason), std::string::npos) << status.reason();
    }
}

} // namespace
} // namespace hourglen
