// SPDX-License-Identifier: MIT
#include "platform/linux/BootTickIdleInput.h"
#include "platform/linux/IdleNotifyState.h"
#include "platform/linux/IdleTimeConverter.h"
#include "platform/linux/NoIdleInput.h"
#include "platform/linux/PolledIdleInput.h"
#include "platform/linux/X11IdleAlarms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace hourglen {
namespace {

constexpr std::uint64_t wrap = std::uint64_t{1} << 32;

// The idle span the tracking logic computes: a 32-bit signed difference.
std::int32_t idleOf(std::uint32_t now, std::uint32_t lastInput) {
    return static_cast<std::int32_t>(now - lastInput);
}

TEST(IdleTimeConverterTest, IdleSpanAcrossTheWrapOfTheCounter) {
    struct Case {
        std::uint64_t bootMs;
        std::uint64_t idleMs;
    };
    const Case cases[] = {
        {wrap + 1500, 4000},       // input before the wrap, query after it
        {wrap - 1, 0},             // input right now, just before the wrap
        {2 * wrap + 10, 10},       // input exactly at the second wrap
        {wrap + 2'000'000, 1'000}, // both after the wrap
    };
    for (const Case& c : cases) {
        IdleTimeConverter clock;
        const ClockReading now{c.bootMs, c.bootMs};
        const std::uint32_t last = clock.lastInputTick(now, c.idleMs);
        EXPECT_EQ(idleOf(BootTickIdleInput::tickOf(c.bootMs), last),
                  static_cast<std::int32_t>(c.idleMs))
            << "boot " << c.bootMs << " idle " << c.idleMs;
    }
}

TEST(IdleTimeConverterTest, SleepAfterTheLastInputCountsAsIdle) {
    IdleTimeConverter clock;
    // Input at 100 s; queried at 105 s, then the machine sleeps an hour. The
    // monotonic clock, and with it the desktop's idle time, stands still.
    EXPECT_EQ(clock.lastInputTick({105'000, 105'000}, 5'000), 100'000u);
    const std::uint64_t sleep = 3'600'000;
    const std::uint32_t last = clock.lastInputTick({106'000 + sleep, 106'000}, 6'000);
    EXPECT_EQ(last, 100'000u);
    EXPECT_EQ(idleOf(BootTickIdleInput::tickOf(106'000 + sleep), last), 6'000 + 3'600'000);
}

TEST(IdleTimeConverterTest, InputAfterTheSleepCountsFromItsOwnMoment) {
    IdleTimeConverter clock;
    clock.lastInputTick({105'000, 105'000}, 5'000);
    const std::uint64_t sleep = 3'600'000;
    // Input 2 s after waking, seen 1 s later.
    const std::uint32_t last = clock.lastInputTick({108'000 + sleep, 108'000}, 1'000);
    EXPECT_EQ(last, 107'000 + sleep);
}

TEST(IdleTimeConverterTest, DriftOfOneInputKeepsItsOffset) {
    IdleTimeConverter clock;
    clock.lastInputTick({100'000, 100'000}, 0);
    // After a sleep the desktop reports the same input a few milliseconds
    // later (clock granularity): still the input from before the sleep.
    const std::uint32_t last = clock.lastInputTick({200'000 + 50'000, 200'000}, 100'000 - 40);
    EXPECT_EQ(last, 100'040u);
}

TEST(IdleTimeConverterTest, EarlierAnswerNeverMovesTheInputBack) {
    IdleTimeConverter clock;
    EXPECT_EQ(clock.lastInputTick({50'000, 50'000}, 1'000), 49'000u);
    EXPECT_EQ(clock.lastInputTick({51'000, 51'000}, 2'100), 49'000u);
}

TEST(IdleTimeConverterTest, IdleBeyondTheSignedRangeStaysIdle) {
    IdleTimeConverter clock;
    const std::uint64_t boot = 10 * wrap;
    const std::uint64_t longest = std::numeric_limits<std::int32_t>::max();
    // 30 days asleep after the last input.
    clock.lastInputTick({1'000'000, 1'000'000}, 0);
    const std::uint32_t last = clock.lastInputTick({boot, 1'001'000}, 1'000);
    EXPECT_EQ(idleOf(BootTickIdleInput::tickOf(boot), last), static_cast<std::int32_t>(longest));
    // An idle time larger than the monotonic clock itself.
    IdleTimeConverter fresh;
    EXPECT_EQ(fresh.lastInputTick({5'000, 5'000}, 9'000), 0u);
}

TEST(IdleNotifyStateTest, EventsAcrossTheWrap) {
    IdleNotifyState clock(1000);
    // Before any report the last input counts as just now.
    EXPECT_EQ(clock.lastInputTick(123), 123u);
    clock.idled(500);
    EXPECT_EQ(clock.lastInputTick(600), static_cast<std::uint32_t>(wrap - 500));
    EXPECT_EQ(idleOf(600, clock.lastInputTick(600)), 1100);
    // Asleep for a day: the span keeps growing on the tick counter.
    EXPECT_EQ(idleOf(600 + 86'400'000, clock.lastInputTick(600 + 86'400'000)), 86'401'100);
    clock.resumed(90'000'000);
    EXPECT_EQ(clock.lastInputTick(90'000'700), 90'000'700u);
}

struct FakeDesktop {
    ClockReading clocks{1'000, 1'000};
    std::optional<std::uint64_t> idle;
};

TEST(X11IdleAlarmsTest, ReportedIdleTimeBecomesTheLastInput) {
    constexpr std::int64_t longest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t threshold = X11IdleAlarms::notifyAfterMs;
    struct Case {
        std::uint32_t now;
        std::int64_t idleMs;
        std::int32_t expected;
    };
    const Case cases[] = {
        {50'000, threshold, threshold},           // the alarm, right on time
        {50'000, 7'250, 7'250},                   // found idle at start-up
        {300, 5'000, 5'000},                      // the input lies before the wrap
        {50'000, threshold - 1, threshold},       // never less than the threshold
        {50'000, std::int64_t{1} << 40, longest}, // idle for decades
    };
    for (const Case& c : cases) {
        IdleNotifyState clock(X11IdleAlarms::notifyAfterMs);
        clock.idled(X11IdleAlarms::idledTick(c.now, c.idleMs));
        EXPECT_EQ(idleOf(c.now, clock.lastInputTick(c.now)), c.expected)
            << "now " << c.now << " idle " << c.idleMs;
    }
}

TEST(PolledIdleInputTest, AvailableOnlyWhenTheDesktopAnswers) {
    FakeDesktop desktop;
    PolledIdleInput silent([&] { return desktop.clocks; }, [&] { return desktop.idle; });
    EXPECT_FALSE(silent.available());
    desktop.idle = 0;
    PolledIdleInput answering([&] { return desktop.clocks; }, [&] { return desktop.idle; });
    EXPECT_TRUE(answering.available());
}

TEST(PolledIdleInputTest, FollowsTheDesktopThroughSleepAndWrap) {
    FakeDesktop desktop;
    desktop.clocks = {wrap - 3'000, wrap - 3'000};
    desktop.idle = 2'000;
    PolledIdleInput source([&] { return desktop.clocks; }, [&] { return desktop.idle; });
    EXPECT_EQ(idleOf(source.tickCount(), source.lastInputTick()), 2'000);

    // Asleep ten minutes across the wrap; no input since the one 5 s before
    // the wrap.
    desktop.clocks = {wrap + 600'000, wrap - 2'000};
    desktop.idle = 3'000;
    EXPECT_EQ(source.tickCount(), 600'000u);
    EXPECT_EQ(idleOf(source.tickCount(), source.lastInputTick()), 605'000);

    // A desktop that fails to answer once reads as fresh input.
    desktop.idle.reset();
    EXPECT_EQ(idleOf(source.tickCount(), source.lastInputTick()), 0);
}

TEST(NoIdleInputTest, NeverReportsIdleTime) {
    ClockReading clocks{wrap + 77, 5};
    NoIdleInput source([&] { return clocks; });
    EXPECT_FALSE(source.available());
    EXPECT_EQ(source.tickCount(), 77u);
    EXPECT_EQ(idleOf(source.tickCount(), source.lastInputTick()), 0);
}

} // namespace
} // namespace hourglen
