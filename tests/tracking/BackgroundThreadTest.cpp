// SPDX-License-Identifier: MIT
#include "tracking/BackgroundThread.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hourglen {
namespace {

// Holds the work that waits on it until the test opens it.
class Gate {
public:
    void pass() {
        std::unique_lock lock(mutex_);
        reached_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
    }
    void waitUntilReached() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return reached_; });
    }
    void open() {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool reached_ = false;
    bool open_ = false;
};

// What ran where: the work's names in the order they ran, and the calls in
// the caller's thread ("landed a", "outlasted a") in theirs.
struct Log {
    std::mutex mutex;
    std::vector<std::string> ran;
    std::vector<std::thread::id> ranOn;
    std::vector<std::string> calls;

    std::size_t ranCount() {
        const std::lock_guard lock(mutex);
        return ran.size();
    }
    bool called(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

std::function<void()> work(Log& log, const std::string& name, Gate* gate = nullptr) {
    return [&log, name, gate] {
        if (gate != nullptr) {
            gate->pass();
        }
        const std::lock_guard lock(log.mutex);
        log.ran.push_back(name);
        log.ranOn.push_back(std::this_thread::get_id());
    };
}

// A call made in the caller's thread, which must run there.
std::function<void()> call(Log& log, const std::string& name) {
    return [&log, name, caller = std::this_thread::get_id()] {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        log.calls.push_back(name);
    };
}

void run(BackgroundThread& background, Log& log, const std::string& name, Gate* gate = nullptr) {
    background.run(work(log, name, gate), call(log, "landed " + name),
                   call(log, "outlasted " + name));
}

// Work runs on the background's own thread and lands once in the caller's
// event loop; whether it outlasts its frame, that comes before the landing.
TEST(BackgroundThreadTest, WorkRunsAwayAndLandsInTheCallersThread) {
    Log log;
    BackgroundThread background;
    run(background, log, "a");
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.called("landed a"); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.calls == std::vector<std::string>{"landed a"} ||
                log.calls == (std::vector<std::string>{"outlasted a", "landed a"}));
    ASSERT_EQ(log.ranCount(), 1U);
    EXPECT_NE(log.ranOn[0], std::this_thread::get_id());
}

// Work that outlasts its frame says so, and lands once it is done. Work
// handed in while other work runs waits for it, and the newest waiting work
// takes the place of the rest, which neither runs nor makes any call.
TEST(BackgroundThreadTest, LongWorkSaysSoAndWaitingWorkGivesWayToNewer) {
    Log log;
    Gate gate;
    BackgroundThread background;
    run(background, log, "long", &gate);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.called("outlasted long"); }));
    run(background, log, "replaced");
    run(background, log, "newest");
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.called("outlasted newest"); }));
    // Nothing lands until its work is done.
    QCoreApplication::processEvents();
    EXPECT_EQ(log.ranCount(), 0U);
    gate.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.called("landed newest"); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(log.ran, (std::vector<std::string>{"long", "newest"}));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"outlasted long", "outlasted newest",
                                                   "landed long", "landed newest"}));
    EXPECT_EQ(log.ranOn[0], log.ranOn[1]);
}

// Going away waits for the work under way and delivers no call afterwards.
TEST(BackgroundThreadTest, GoingAwayFinishesTheWorkUnderWayAndCallsNothing) {
    Log log;
    Gate gate;
    auto background = std::make_unique<BackgroundThread>();
    run(*background, log, "long", &gate);
    gate.waitUntilReached();
    gate.open();
    background.reset();
    EXPECT_EQ(log.ranCount(), 1U);
    QCoreApplication::processEvents();
    EXPECT_FALSE(log.called("landed long"));
}

} // namespace
} // namespace hourglen
