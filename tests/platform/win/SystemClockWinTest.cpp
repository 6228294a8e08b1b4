// SPDX-License-Identifier: MIT
#include "Wine.h"
#include "platform/SystemClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

namespace hourglen {
namespace {

auto fields(const CivilTime& t) {
    return std::make_tuple(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

CivilTime civil(const SYSTEMTIME& t) {
    return CivilTime{t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

// The test runs with TZ set to an IANA zone name, as toolchains and shells
// often leave it. The C runtime reads TZ in its own syntax and takes such a
// name for UTC; the clock must show what the system's clock shows instead.
TEST(SystemClock, ReadsTheSystemsLocalTimeWhateverTzSays) {
    const char* tz = std::getenv("TZ");
    ASSERT_NE(tz, nullptr) << "the test's TZ variable is missing";
    EXPECT_STREQ(tz, "Asia/Tokyo");
    if (runsUnderWine()) {
        // Wine's system zone follows TZ, so the two clocks differ by nine
        // hours and a reading in UTC cannot pass for local time.
        SYSTEMTIME local{};
        SYSTEMTIME utc{};
        ::GetLocalTime(&local);
        ::GetSystemTime(&utc);
        EXPECT_NE(local.wHour, utc.wHour);
    }

    SYSTEMTIME before{};
    SYSTEMTIME after{};
    ::GetLocalTime(&before);
    const CivilTime now = SystemClock().localNow();
    ::GetLocalTime(&after);
    EXPECT_LE(fields(civil(before)), fields(now));
    EXPECT_LE(fields(now), fields(civil(after)));
}

} // namespace
} // namespace hourglen
