// SPDX-License-Identifier: MIT
#include "settings/TimingSettings.h"
#include "settings/UserSettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace hourglen {
namespace {

// Opening a named pipe to read it waits until something opens it to write,
// which may be never: the program would hang at start, holding its lock. The
// program's own store, found in the user's configuration folder, and a store
// of a path of its own are both tried.
TEST(PipeSettings, APipeInPlaceOfTheStoreIsNotWaitedOn) {
    TempDir temp;
    ASSERT_EQ(::mkdir((temp.path() + "Hourglen").c_str(), 0700), 0);
    const std::string pipe = temp.path() + "Hourglen/Hourglen.ini";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", temp.path().c_str(), 1), 0);
    for (const bool programs : {true, false}) {
        SCOPED_TRACE(programs ? "the program's store" : "a store of its own path");
        TimingSettings settings;
        std::unique_ptr<UserSettingsStore> store;
        auto loaded = std::async(std::launch::async, [&] {
            store = programs ? std::make_unique<UserSettingsStore>()
                             : std::make_unique<UserSettingsStore>(QString::fromStdString(pipe));
            settings.loadSettings(*store);
        });
        if (loaded.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Let the waiting read go, so that the test can end.
            ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
            loaded.wait();
            FAIL() << "the load waited on the pipe";
        }
        EXPECT_EQ(settings.timeoutMs, 300000);
        EXPECT_FALSE(store->problem().isEmpty());
    }
    ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace hourglen
