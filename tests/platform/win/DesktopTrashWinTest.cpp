// SPDX-License-Identifier: MIT
#include "platform/DesktopTrash.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace hourglen {
namespace {

// The recycle bin of the drive that holds the file: it takes the project's
// file and says whether the file can be had back.
TEST(RecycleBin, TakesAFileOfALocalDriveAndKeepsIt) {
    TempDir folder;
    const std::string file = folder.path() + "Alpha.csv";
    std::ofstream(nativePath(file), std::ios::binary) << "#2026-03-01 09:00:00#,5\r\n";
    DesktopTrash trash;
    EXPECT_TRUE(trash.takes(file));
    bool kept = false;
    const Status moved = trash.moveToTrash(file, kept);
    ASSERT_TRUE(moved.ok()) << moved.reason();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(std::filesystem::exists(nativePath(file)));
}

// A file that is not there stays a failure, told as such.
TEST(RecycleBin, AFileThatIsGoneIsAFailure) {
    TempDir folder;
    DesktopTrash trash;
    bool kept = false;
    const Status moved = trash.moveToTrash(folder.path() + "Gone.csv", kept);
    EXPECT_FALSE(moved.ok());
    EXPECT_FALSE(moved.reason().empty());
    EXPECT_TRUE(kept);
}

} // namespace
} // namespace hourglen
