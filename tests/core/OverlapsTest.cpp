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

// Checks how time shared between periods is found and reported. A table of periods is first
// compared with one fixed record through periodsOverlap, with no files involved. Then findOverlaps
// searches real project files in a temporary folder, and overlapWarning turns each result into the
// text a user reads. Periods come from at(), which places them in October 2027 and takes the
// length in minutes before the optional second.
TimedPeriod at(int day, int hour, int minute, std::int64_t minutes, int second = 0) {
    const Moment m = Moment::fromCivil({2027, 10, day, hour, minute, second});
    return {m.dayNumber(), m.secondOfDay(), minutes};
}

struct OverlapCase {
    const char* what;
    TimedPeriod period;
    bool overlaps;
};

// GoogleTest finds this function through the namespace of OverlapCase, so it must stay beside the
// struct; without it a failing case would be shown as raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.what;
}

class PeriodsOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

// Against a record of 23 October from 09:00 for 120 minutes: only time that
// both share counts, to the second, whichever comes first.
TEST_P(PeriodsOverlapTest, AgainstNineToEleven) {
    // The record runs from 09:00 to 11:00. Both argument orders are checked because the answer
    // must not depend on which period is given first.
    const TimedPeriod existing = at(23, 9, 0, 120);
    EXPECT_EQ(periodsOverlap(GetParam().period, existing), GetParam().overlaps);
    EXPECT_EQ(periodsOverlap(existing, GetParam().period), GetParam().overlaps);
}

// A period's end does not belong to it: 08:00 plus 60 minutes ends at 09:00 and shares nothing,
// while 08:30 plus 31 minutes shares one. The last case runs 660 minutes from 23:00 to 10:00 the
// next day, so comparing day numbers alone would miss it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PeriodsOverlapTest,
    ::testing::Values(OverlapCase{"inside", at(23, 9, 30, 60), true},
                      OverlapCase{"around", at(23, 8, 0, 240), true},
                      OverlapCase{"the same", at(23, 9, 0, 120), true},
                      OverlapCase{"over the start by a minute", at(23, 8, 30, 31), true},
                      OverlapCase{"over the end by a second", at(23, 10, 59, 5, 59), true},
                      OverlapCase{"touching the start", at(23, 8, 0, 60), false},
                      OverlapCase{"touching the end", at(23, 11, 0, 30), false},
                      OverlapCase{"a day later", at(24, 9, 30, 60), false},
                      OverlapCase{"no minutes, inside", at(23, 10, 0, 0), false},
                      OverlapCase{"negative minutes, inside", at(23, 10, 0, -30), false},
                      OverlapCase{"from the day before past midnight", at(22, 23, 0, 660), true}));

// Every file is looked through, damaged lines passed over, and each record
// found is named with its project and its line in the file.
TEST(FindOverlaps, NamesEachRecordThatSharesTimeWithItsProjectAndLine) {
    const TempDir dir;
    LocalFileSystem files;
    const auto write = [&](const std::string& name, const std::string& content) {
        // The temporary stream closes at the end of this statement, so the content is in the file
        // before the search reads it. Binary mode keeps the CR LF line ends as given.
        std::ofstream(nativePath(dir.path() + name), std::ios::binary) << content;
        return dir.path() + name;
    };
    const std::string alpha = write("Alpha.csv", "#2027-10-23 08:00:00#,30\r\n"
                                                 "#2027-10-23 09:00:00#,120\r\n"
                                                 "damaged\r\n"
                                                 "#2027-10-23 10:30:00#,15\r\n");
    const std::string beta = write("Beta.csv", "#2027-10-23 10:00:00#,60\r\n"
                                               "#2027-10-23 11:00:00#,60\r\n");
    // The period runs from 09:30 to 10:40. Alpha's 10:30 record would overlap, but the 4 passed
    // with Alpha leaves that line out. Gone.csv does not exist, and the search still goes on to
    // Beta, whose 11:00 record starts too late.
    const std::vector<Overlap> found = findOverlaps(
        files, {{"Alpha", alpha, 4}, {"Gone", dir.path() + "Gone.csv"}, {"Beta", beta}},
        at(23, 9, 30, 70));
    std::vector<std::string> told;
    for (const Overlap& overlap : found) {
        told.push_back(overlapWarning(overlap).english());
    }
    // Alpha's line 4 is the record looked at itself.
    EXPECT_EQ(told, (std::vector<std::string>{
                        "The record overlaps the record of 2027-10-23 09:00, 120 minutes, on "
                        "line 2 of project Alpha.",
                        "The record overlaps the record of 2027-10-23 10:00, 60 minutes, on "
                        "line 1 of project Beta."}));
    EXPECT_EQ(overlapWarning({"Beta", at(23, 9, 0, 5), 0}).english(),
              "The record overlaps the period of project Beta being timed since 2027-10-23 "
              "09:00.");
}

} // namespace
} // namespace hourglen
