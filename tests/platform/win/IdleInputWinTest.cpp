// SPDX-License-Identifier: MIT
#include "Wine.h"
#include "platform/IdleInputFactory.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace hourglen {
namespace {

TEST(IdleInput, TheSystemsTickAndTheTickOfTheLatestInput) {
    const auto idle = IdleInputFactory::create();
    ASSERT_TRUE(idle->available());

    const std::uint32_t before = ::GetTickCount();
    const std::uint32_t tick = idle->tickCount();
    const std::uint32_t after = ::GetTickCount();
    // On the same counter, read between the two (modulo 2^32).
    EXPECT_LE(tick - before, after - before);

    // Input may arrive meanwhile: the reading lies between the system's two.
    LASTINPUTINFO first{};
    first.cbSize = sizeof(first);
    LASTINPUTINFO second = first;
    ASSERT_TRUE(::GetLastInputInfo(&first));
    const std::uint32_t last = idle->lastInputTick();
    ASSERT_TRUE(::GetLastInputInfo(&second));
    EXPECT_LE(last - first.dwTime, second.dwTime - first.dwTime);
    if (runsUnderWine()) {
        // Without a display Wine has seen no input at all and answers 0, so
        // the idle time is the whole time since Wine started.
        EXPECT_EQ(last, 0u);
    }
}

} // namespace
} // namespace hourglen
