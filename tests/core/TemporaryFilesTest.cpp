// SPDX-License-Identifier: MIT
#include "core/FileReplace.h"
#include "platform/LocalFileSystem.h"
#include "support/ForwardingFileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hourglen {
namespace {

// Files whose names hold "ff" belong to another user.
class OthersFiles final : public ForwardingFileSystem {
public:
    using ForwardingFileSystem::ForwardingFileSystem;
    Status stampFile(const std::string& path, FileStamp& stamp) override {
        const Status looked = ForwardingFileSystem::stampFile(path, stamp);
        if (path.find("ff") != std::string::npos) {
            stamp.ownedByUser = false;
        }
        return looked;
    }
};

// A save that did not finish leaves its temporary file; the next start
// removes it, and nothing else: not a file of another name, not one that a
// save may still be writing, not another user's.
TEST(TemporaryFiles, OnlyThisProgramsOwnStaleTemporaryFilesAreRemoved) {
    TempDir dir;
    LocalFileSystem local;
    OthersFiles files(local);
    const auto now = std::filesystem::file_time_type::clock::now();
    const auto make = [&](const std::string& name, std::chrono::minutes age) {
        std::ofstream(nativePath(dir.path() + name), std::ios::binary) << "#2008-08-13#,5\r\n";
        std::filesystem::last_write_time(nativePath(dir.path() + name), now - age);
    };
    const std::string stale = ".hourglen-0123456789abcdef.tmp";
    make(stale, std::chrono::minutes(120));
    if (files.listOrdinaryFiles(dir.path()).empty()) {
        GTEST_SKIP() << "this file system hides names that start with a dot (Wine does)";
    }
    const std::vector<std::string> kept = {
        ".hourglen-fedcba9876543210.tmp", // written a minute ago: a save may be at it
        ".hourglen-0123456789abcdeg.tmp",
        // Not the stale one's name in capitals, which on Windows is the
        // same file.
        ".hourglen-0123456789ABCDEE.tmp",
        ".hourglen-0123.tmp",
        ".hourglen-0123456789abcdef.csv",
        "Alpha.csv",
        "hourglen-0123456789abcdef.tmp",
    };
    make(kept[0], std::chrono::minutes(1));
    for (std::size_t i = 1; i < kept.size(); ++i) {
        make(kept[i], std::chrono::minutes(120));
    }
    // Another user's.
    make(".hourglen-00000000000000ff.tmp", std::chrono::minutes(120));
    std::vector<std::string> expected = kept;
    expected.push_back(".hourglen-00000000000000ff.tmp");
    const auto nowNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    EXPECT_EQ(removeStaleTemporaries(files, dir.path(), nowNs), 1u);
    std::vector<std::string> left = files.listOrdinaryFiles(dir.path());
    std::sort(left.begin(), left.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

} // namespace
} // namespace hourglen
