// SPDX-License-Identifier: MIT
#include "core/SinceIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace hourglen {
namespace {

// A record that began in clock minute `minute`, `seconds` into it.
Record recordAt(std::int64_t minute, std::int32_t minutes, std::int32_t seconds = 0) {
    return {static_cast<std::int32_t>(minute / 1440),
            static_cast<std::int32_t>(minute % 1440 * 60 + seconds), minutes};
}

// One record of a part: its clock minute and its minutes.
struct Entry {
    std::int64_t minute;
    std::int32_t minutes;
};

// Parts of a file as the regions of a reading give them, each in file order.
struct Layout {
    const char* name;
    std::vector<std::vector<Entry>> parts;
};

TEST(SinceIndex, PartsInAnyOrderAnswerAsAReadingInOrder) {
    const std::int64_t day = 40000LL * 1440;
    const Layout layouts[] = {
        {"no part", {}},
        {"empty parts", {{}, {}, {}}},
        {"one part in order", {{{day, 5}, {day + 1, 7}, {day + 1, 2}, {day + 90, 1}}}},
        {"one part out of order", {{{day + 90, 1}, {day, 5}, {day + 1, 7}, {day, -3}}}},
        {"parts in order", {{{day, 5}, {day + 1, 7}}, {{day + 2, 1}}, {}, {{day + 3, 4}}}},
        // The overlap of two neighbours is shared out again between them.
        {"neighbours overlap",
         {{{day, 1}, {day + 5, 2}, {day + 9, 3}},
          {{day + 4, 10}, {day + 6, 20}, {day + 20, 30}},
          {{day + 21, 100}, {day + 22, 200}}}},
        {"overlaps out of order within the parts",
         {{{day + 9, 3}, {day, 1}, {day + 5, 2}},
          {{day + 20, 30}, {day + 6, 20}, {day + 4, 10}},
          {{day + 22, 200}, {day + 19, 100}}}},
        // A part that lies wholly before the one ahead of it.
        {"overlap across a whole part",
         {{{day + 50, 1}, {day + 60, 2}}, {{day + 10, 3}}, {{day + 5, 4}, {day + 70, 5}}}},
        // One minute that runs on through several parts becomes one entry.
        {"one minute across parts",
         {{{day, 1}, {day + 3, 1}},
          {{day + 3, 2}, {day + 3, 2}},
          {{day + 3, 4}},
          {{day + 3, 8}},
          {{day + 4, 16}}}},
        {"negative minutes and the zero moment",
         {{{0, 0}, {day, -5}}, {{day - 1, 8}, {day + 2, -1}}, {{day + 2, 6}}}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        std::vector<SinceIndex::Part> parts(layout.parts.size());
        std::vector<Entry> all;
        std::int32_t seconds = 0;
        for (std::size_t k = 0; k < layout.parts.size(); ++k) {
            for (const Entry& entry : layout.parts[k]) {
                // Records of one minute need not share their second.
                parts[k].add(recordAt(entry.minute, entry.minutes, seconds++ % 60));
                all.push_back(entry);
            }
        }
        SinceIndex index;
        index.build(parts);
        EXPECT_TRUE(parts.empty());
        for (std::int64_t from = day - 3; from <= day + 80; ++from) {
            std::int32_t expected = 0;
            for (const Entry& entry : all) {
                expected += entry.minute > from ? entry.minutes : 0;
            }
            std::int32_t sum = -12345;
            ASSERT_TRUE(index.since(Moment::fromDayAndSecond(static_cast<std::int32_t>(from / 1440),
                                                             from % 1440 * 60 + 59),
                                    sum));
            EXPECT_EQ(sum, expected) << "after minute " << from - day;
        }
    }
}

TEST(SinceIndex, MinutesThatCouldLeaveTheRangeAreLeftToAReadingInOrder) {
    // Together the magnitudes pass the 32-bit range though the sum does not.
    std::vector<SinceIndex::Part> parts(2);
    parts[0].add(recordAt(100, 2147483000));
    parts[1].add(recordAt(50, -2000));
    SinceIndex index;
    index.build(parts);
    std::int32_t sum = 7;
    EXPECT_FALSE(index.since(Moment(), sum));
    EXPECT_EQ(sum, 7);
}

} // namespace
} // namespace hourglen
