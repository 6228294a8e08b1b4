// SPDX-License-Identifier: MIT
// Runs on an X server of its own, started by desktop_idle.py.
#include "IdleWait.h"
#include "platform/IdleInputFactory.h"
#include "platform/linux/BootClock.h"
#include "platform/linux/X11IdleAlarms.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace hourglen {
namespace {

// Moves the pointer as a user would; each call to a new place.
void movePointer() {
    static int step = 0;
    ++step;
    const int position = 10 + 10 * (step % 20);
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QString::number(position),
                                 QString::number(position)}),
              0);
}

TEST(X11IdleTest, AlarmsFollowInput) {
    auto source = X11IdleAlarms::open(&BootClock::now);
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(IdleWait::waitFor([&] { return IdleWait::idleOf(*source) >= 1500; }))
        << IdleWait::idleOf(*source);

    movePointer();
    EXPECT_TRUE(IdleWait::waitFor([&] { return IdleWait::idleOf(*source) < 1000; }))
        << IdleWait::idleOf(*source);

    // Armed again after input: idle grows once more, and input ends it again.
    ASSERT_TRUE(IdleWait::waitFor([&] { return IdleWait::idleOf(*source) >= 1500; }))
        << IdleWait::idleOf(*source);
    movePointer();
    EXPECT_TRUE(IdleWait::waitFor([&] { return IdleWait::idleOf(*source) < 1000; }))
        << IdleWait::idleOf(*source);
}

TEST(X11IdleTest, StartsFromTheServersIdleTime) {
    // Give the server time of its own without input, then open a source that
    // saw none of it happen.
    ASSERT_TRUE(IdleWait::waitFor([&] {
        auto probe = X11IdleAlarms::open(&BootClock::now);
        return probe != nullptr && IdleWait::idleOf(*probe) >= 3000;
    }));
    auto source = X11IdleAlarms::open(&BootClock::now);
    ASSERT_NE(source, nullptr);
    EXPECT_GE(IdleWait::idleOf(*source), 3000);

    const std::uint32_t before = source->tickCount();
    movePointer();
    auto fresh = X11IdleAlarms::open(&BootClock::now);
    ASSERT_NE(fresh, nullptr);
    // The input lies between `before` and now; a few ms of slack for the
    // server's own clock.
    const auto sinceBefore = static_cast<std::int32_t>(fresh->tickCount() - before);
    EXPECT_LE(IdleWait::idleOf(*fresh), sinceBefore + 50);
}

TEST(X11IdleTest, FactoryPrefersTheAlarms) {
    auto source = IdleInputFactory::create();
    EXPECT_NE(dynamic_cast<X11IdleAlarms*>(source.get()), nullptr);
    EXPECT_TRUE(source->available());
}

} // namespace
} // namespace hourglen

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
