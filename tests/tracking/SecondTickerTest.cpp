// SPDX-License-Identifier: MIT
#include "tracking/SecondTicker.h"

#include <QTest>

#include <gtest/gtest.h>

namespace hourglen {
namespace {

// The tick runs once a second, and only while the timing asks for it.
TEST(SecondTickerTest, TicksEverySecondOnlyWhileOn) {
    int ticks = 0;
    SecondTicker ticker([&] { ++ticks; });
    EXPECT_FALSE(ticker.ticking());
    EXPECT_EQ(ticker.intervalMs(), 1000);
    ticker.setTicking(true);
    EXPECT_TRUE(ticker.ticking());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 5000));
    ticker.setTicking(false);
    EXPECT_FALSE(ticker.ticking());
}

} // namespace
} // namespace hourglen
