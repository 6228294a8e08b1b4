// SPDX-License-Identifier: MIT
#include "support/FaultyFileSystem.h"
#include "platform/LocalFileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace hourglen {
namespace {

using Primitive = FaultyFileSystem::Primitive;
using Mode = FileSystem::WriteMode;

// The failure and crash tests of the project file stand on these semantics.
class FaultyFiles : public ::testing::Test {
protected:
    std::string content(const std::string& name) {
        std::string bytes;
        EXPECT_TRUE(local.readFile(dir.path() + name, bytes).ok());
        return bytes;
    }

    TempDir dir;
    LocalFileSystem local;
    FaultyFileSystem faulty{local};
};

TEST_F(FaultyFiles, FailsExactlyThePlannedCalls) {
    const std::string f = dir.path() + "f";
    faulty.failCall(Primitive::WriteFile, 2, "No space left on device", 3);
    EXPECT_TRUE(faulty.writeFile(f, "one\n", Mode::Append).ok());
    const Status second = faulty.writeFile(f, "two\n", Mode::Append);
    EXPECT_EQ(second.reason(), "No space left on device");
    EXPECT_TRUE(faulty.writeFile(f, "three\n", Mode::Append).ok());
    EXPECT_EQ(content("f"), "one\ntwothree\n");
    EXPECT_EQ(faulty.calls(Primitive::WriteFile), 3);

    faulty.failAlways(Primitive::ReadFile, "Permission denied");
    std::string bytes;
    EXPECT_FALSE(faulty.readFile(f, bytes).ok());
    EXPECT_FALSE(faulty.readFile(f, bytes).ok());
    EXPECT_TRUE(faulty.readTail(f, 3, bytes).ok());
    faulty.clearFaults();
    EXPECT_TRUE(faulty.readFile(f, bytes).ok());
}

TEST_F(FaultyFiles, ACrashLeavesWhatItsStepsReachedAndStopsEverything) {
    const std::string f = dir.path() + "f";
    ASSERT_TRUE(local.writeFile(f, "old", Mode::Truncate).ok());
    // One step to open (and empty) the file, then two of the five bytes.
    faulty.crashAfterSteps(3);
    EXPECT_EQ(faulty.writeFile(f, "fresh", Mode::Truncate).reason(), FaultyFileSystem::crashReason);
    EXPECT_TRUE(faulty.crashed());
    EXPECT_EQ(content("f"), "fr");
    EXPECT_FALSE(faulty.removeFile(f).ok());
    EXPECT_TRUE(faulty.isOrdinaryFile(f));

    faulty.clearFaults();
    faulty.crashAfterSteps(1);
    EXPECT_FALSE(faulty.writeFile(f, "more", Mode::Append).ok());
    EXPECT_EQ(content("f"), "fr");

    faulty.clearFaults();
    faulty.crashAfterSteps(0);
    EXPECT_FALSE(faulty.writeFile(dir.path() + "g", "x", Mode::Append).ok());
    EXPECT_FALSE(local.isOrdinaryFile(dir.path() + "g"));
}

} // namespace
} // namespace hourglen
