// SPDX-License-Identifier: MIT
#include "settings/UserSettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace hourglen {
namespace {

// Points the user's configuration folder at a temporary one, then checks that a store built
// without a path creates Hourglen/Hourglen.ini there and reads its value back.
TEST(UserStore, ProgramsStoreLivesInTheUsersConfigurationFolder) {
    TempDir temp;
    const std::string config = temp.path() + "config";
    std::filesystem::create_directories(nativePath(config));
    // Set before the store is made, so that the real configuration stays untouched; the 1 replaces
    // a value already set.
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", config.c_str(), 1), 0);
    UserSettingsStore store;
    const Status written = store.write("Timing", "Timeout", "120000");
    ASSERT_TRUE(written.ok()) << written.reason();
    EXPECT_TRUE(std::filesystem::is_regular_file(nativePath(config + "/Hourglen/Hourglen.ini")));
    EXPECT_EQ(store.read("Timing", "Timeout"), "120000");
}

} // namespace
} // namespace hourglen
