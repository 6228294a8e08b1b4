// SPDX-License-Identifier: MIT
#include "settings/TimingSettings.h"
#include "settings/UserSettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace hourglen {
namespace {

// Opening a named pipe to read it waits until something opens it to write,
// which may be never: the program would hang at start, holding its lock.
TEST(PipeSettings, APipeInPlaceOfTheStoreIsNotWaitedOn) {
    TempDir temp;
    const std::string pipe = temp.path() + "Hourglen.ini";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    UserSettingsStore store(QString::fromStdString(pipe));
    TimingSettings settings;
    auto loaded = std::async(std::launch::async, [&] { settings.loadSettings(store); });
    if (loaded.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Let the waiting read go, so that the test can end.
        ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
        loaded.wait();
        FAIL() << "the load waited on the pipe";
    }
    EXPECT_EQ(settings.timeoutMs, 300000);
    EXPECT_FALSE(store.problem().isEmpty());
}

} // namespace
} // namespace hourglen
