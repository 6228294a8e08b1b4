// SPDX-License-Identifier: MIT
#include "core/Overlaps.h"
#include "platform/LocalFileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace hourglen {
namespace {

Moment at(int day, int hour, int minute, int second = 0) {
    return Moment::fromCivil({2027, 10, day, hour, minute, second});
}

struct OverlapCase {
    const char* what;
    Moment start;
    std::int64_t minutes;
    bool overlaps;
};

void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.what;
}

class StretchOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

// Against a record of 23 October from 09:00 for 120 minutes: only time that
// both share counts, to the second.
TEST_P(StretchOverlapTest, AgainstNineToEleven) {
    const Stretch existing = Stretch::of(at(23, 9, 0), 120);
    const Stretch looked = Stretch::of(GetParam().start, GetParam().minutes);
    EXPECT_EQ(looked.overlaps(existing), GetParam().overlaps);
    EXPECT_EQ(existing.overlaps(looked), GetParam().overlaps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StretchOverlapTest,
    ::testing::Values(OverlapCase{"inside", at(23, 9, 30), 60, true},
                      OverlapCase{"around", at(23, 8, 0), 240, true},
                      OverlapCase{"the same", at(23, 9, 0), 120, true},
                      OverlapCase{"over the start", at(23, 8, 30), 31, true},
                      OverlapCase{"over the end by a second", at(23, 10, 59, 59), 5, true},
                      OverlapCase{"touching the start", at(23, 8, 0), 60, false},
                      OverlapCase{"touching the end", at(23, 11, 0), 30, false},
                      OverlapCase{"a day later", at(24, 9, 30), 60, false},
                      OverlapCase{"no minutes inside", at(23, 10, 0), 0, false},
                      OverlapCase{"negative minutes inside", at(23, 10, 0), -30, false},
                      OverlapCase{"from the day before past midnight", at(22, 23, 0), 660, true}));

TEST(FindOverlaps, NamesEachOverlappingRecordOfEveryFileAndTheFilesItCouldNotRead) {
    const TempDir dir;
    LocalFileSystem files;
    const auto write = [&](const std::string& name, const std::string& content) {
        std::ofstream(nativePath(dir.path() + name), std::ios::binary) << content;
        return dir.path() + name;
    };
    const std::string alpha = write("Alpha.csv", "#2027-10-23 08:00:00#,30\r\n"
                                                 "#2027-10-23 09:00:00#,120\r\n"
                                                 "damaged\r\n"
                                                 "#2027-10-23 10:30:00#,15\r\n");
    const std::string beta = write("Beta.csv", "#2027-10-23 10:00:00#,60\r\n"
                                               "#2027-10-23 11:00:00#,60\r\n");
    const OverlapsFound found =
        findOverlaps(files, {{"Alpha", alpha}, {"Gone", dir.path() + "Gone.csv"}, {"Beta", beta}},
                     Stretch::of(at(23, 9, 30), 70));
    ASSERT_EQ(found.overlaps.size(), 3u);
    const auto check = [&](std::size_t i, const char* project, Moment start, std::int64_t minutes) {
        EXPECT_EQ(found.overlaps[i].project, project) << i;
        EXPECT_EQ(found.overlaps[i].start, start) << i;
        EXPECT_EQ(found.overlaps[i].minutes, minutes) << i;
        EXPECT_FALSE(found.overlaps[i].running) << i;
    };
    check(0, "Alpha", at(23, 9, 0), 120);
    check(1, "Alpha", at(23, 10, 30), 15);
    check(2, "Beta", at(23, 10, 0), 60);
    EXPECT_EQ(found.unread, std::vector<std::string>{"Gone"});
}

} // namespace
} // namespace hourglen
