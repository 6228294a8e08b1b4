// Runs on an X server of its own, started by desktop_idle.py.
#include "platform/BootClock.h"
#include "platform/IdleInputFactory.h"
#include "platform/X11IdleAlarms.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace hourglen {
namespace {

std::int32_t idleOf(IdleInput& source) {
    const std::uint32_t now = source.tickCount();
    return static_cast<std::int32_t>(now - source.lastInputTick());
}

// Waits, handling events, until `done` holds; a loaded machine gets time.
bool waitFor(const std::function<bool()>& done) {
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (done()) {
            return true;
        }
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    return done();
}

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
    ASSERT_TRUE(waitFor([&] { return idleOf(*source) >= 1500; })) << idleOf(*source);

    movePointer();
    EXPECT_TRUE(waitFor([&] { return idleOf(*source) < 1000; })) << idleOf(*source);

    // Armed again after input: idle grows once more, and input ends it again.
    ASSERT_TRUE(waitFor([&] { return idleOf(*source) >= 1500; })) << idleOf(*source);
    movePointer();
    EXPECT_TRUE(waitFor([&] { return idleOf(*source) < 1000; })) << idleOf(*source);
}

TEST(X11IdleTest, StartsFromTheServersIdleTime) {
    // Give the server time of its own without input, then open a source that
    // saw none of it happen.
    ASSERT_TRUE(waitFor([&] {
        auto probe = X11IdleAlarms::open(&BootClock::now);
        return probe != nullptr && idleOf(*probe) >= 3000;
    }));
    auto source = X11IdleAlarms::open(&BootClock::now);
    ASSERT_NE(source, nullptr);
    EXPECT_GE(idleOf(*source), 3000);

    const std::uint32_t before = source->tickCount();
    movePointer();
    auto fresh = X11IdleAlarms::open(&BootClock::now);
    ASSERT_NE(fresh, nullptr);
    // The input lies between `before` and now; a few ms of slack for the
    // server's own clock.
    const auto sinceBefore = static_cast<std::int32_t>(fresh->tickCount() - before);
    EXPECT_LE(idleOf(*fresh), sinceBefore + 50);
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
