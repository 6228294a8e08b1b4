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

// The offset of a moment from UTC is the system zone's too: now, the two
// clocks of the system differ by it, and under Wine, whose system zone is
// TZ's, it is nine hours winter and summer, where the C runtime would make
// UTC of the zone's name.
TEST(SystemClock, OffsetIsTheSystemZonesWhateverTzSays) {
    const auto seconds = [](const SYSTEMTIME& t) {
        FILETIME file{};
        EXPECT_TRUE(::SystemTimeToFileTime(&t, &file));
        return static_cast<long long>(
                   ULARGE_INTEGER{{file.dwLowDateTime, file.dwHighDateTime}}.QuadPart) /
               10000000;
    };
    SYSTEMTIME local{};
    SYSTEMTIME utc{};
    ::GetLocalTime(&local);
    ::GetSystemTime(&utc);
    // Whole minutes, should the second have turned between the readings.
    const long long apart = (seconds(local) - seconds(utc) + 30) / 60 * 60;
    EXPECT_EQ(utcOffsetSeconds(civil(local)), apart);
    if (runsUnderWine()) {
        for (const CivilTime& at :
             {CivilTime{2027, 1, 4, 16, 10, 3}, CivilTime{2027, 7, 4, 3, 0, 0},
              CivilTime{1999, 12, 31, 23, 59, 59}}) {
            EXPECT_EQ(utcOffsetSeconds(at), 9 * 3600) << at.year << "-" << at.month;
        }
    }
}

} // namespace
} // namespace hourglen
