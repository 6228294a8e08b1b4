// SPDX-License-Identifier: MIT
#include "app/Commands.h"
#include "core/Moment.h"
#include "support/QStringPrinter.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace hourglen {
namespace {

// The offset is the local clock's at that moment, winter or summer, and is
// written out at UTC too: the zones as TZ gives them, in POSIX's own rules.
TEST(JsonMoment, CarriesTheLocalOffsetOfItsMoment) {
    const char* before = std::getenv("TZ");
    const std::string saved = before != nullptr ? before : "";
    const auto zone = [](const char* tz) {
        qputenv("TZ", tz);
        tzset();
    };
    const struct {
        const char* tz;
        CivilTime at;
        const char* text;
    } cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", {2027, 1, 4, 16, 10, 3}, "2027-01-04T16:10:03+01:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", {2027, 7, 4, 16, 10, 3}, "2027-07-04T16:10:03+02:00"},
        {"EST5EDT,M3.2.0,M11.1.0", {2027, 1, 4, 0, 0, 0}, "2027-01-04T00:00:00-05:00"},
        {"UTC0", {2027, 1, 4, 8, 5, 0}, "2027-01-04T08:05:00+00:00"},
        {"IST-5:30", {2027, 1, 4, 8, 5, 0}, "2027-01-04T08:05:00+05:30"},
    };
    for (const auto& c : cases) {
        zone(c.tz);
        EXPECT_EQ(jsonMoment(Moment::fromCivil(c.at)).toString(), c.text) << c.tz;
    }
    EXPECT_TRUE(jsonMoment(Moment()).isNull());
    if (before != nullptr) {
        zone(saved.c_str());
    } else {
        qunsetenv("TZ");
        tzset();
    }
}

} // namespace
} // namespace hourglen
