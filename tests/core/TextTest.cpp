// SPDX-License-Identifier: MIT
#include "core/Text.h"
#include "core/Catalogue.h"
#include "core/Report.h"

#include <gtest/gtest.h>

#include <utility>

namespace hourglen {
namespace {

struct FillCase {
    const char* pattern;
    const char* filled;
};

// One pass over the pattern: what goes in is never read as a place again, a
// place with nothing to fill it is left empty, and a percent sign that starts
// no place stays.
TEST(TextTest, APatternIsFilledInOnePass) {
    const FillCase cases[] = {
        {"Project %1 already exists.", "Project [%2] already exists."},
        {"%2 before %1", "two before [%2]"},
        {"%L1 and %n", "[%2] and 7"},
        {"%Ln lines", "7 lines"},
        {"100% sure, %3", "100% sure, "},
        {"%", "%"},
        {"%L", "%L"},
        {"%%1", "%[%2]"},
    };
    const Text nested(words("Test", "two"));
    for (const FillCase& c : cases) {
        const Text text(words("Test", c.pattern), {"[%2]", nested});
        const Text counted(countedWords("Test", c.pattern), 7, {"[%2]", nested});
        EXPECT_EQ(counted.english(), c.filled) << c.pattern;
        if (std::string(c.pattern).find('n') == std::string::npos) {
            EXPECT_EQ(text.english(), c.filled) << c.pattern;
        }
    }
}

TEST(TextTest, NumbersAndNestedTextsReadInEnglish) {
    const Text inner(countedWords("Test", "%n more lines of %1"), 2, {"a.csv"});
    const Text outer(words("Test", "Line %1 and %2: %3"),
                     {std::int64_t{-2147483648}, inner, Text::asIs("Permission denied")});
    EXPECT_EQ(outer.english(), "Line -2147483648 and 2 more lines of a.csv: Permission denied");
    EXPECT_EQ(Text().english(), "");
}

struct CountCase {
    std::int64_t count;
    const char* english;
};

// English says "1 more line", never "1 more lines"; other counts, zero and
// negative ones too, take the plural.
TEST(TextTest, EnglishGivesACountOfOneItsSingular) {
    const CountCase cases[] = {
        {1, "Line 3 and 1 more line of a.csv"},    {2, "Line 3 and 2 more lines of a.csv"},
        {0, "Line 3 and 0 more lines of a.csv"},   {-1, "Line 3 and -1 more lines of a.csv"},
        {11, "Line 3 and 11 more lines of a.csv"},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(Text::counted(words("Test", "Line %1 and 1 more line of %2"),
                                countedWords("Test", "Line %1 and %n more lines of %2"), c.count,
                                {3, "a.csv"})
                      .english(),
                  c.english)
            << c.count;
    }
}

// The warnings that count what they left out, for one and for two.
TEST(TextTest, WarningsThatCountSayOneInTheSingular) {
    DayTotals twoBad;
    twoBad.addRecords("#2026-12-01 10:00:00#,5\r\nbad\r\nbad\r\n");
    DayTotals threeBad;
    threeBad.addRecords("#2026-12-01 10:00:00#,5\r\nbad\r\nbad\r\nbad\r\n");
    const std::pair<Text, const char*> cases[] = {
        {Catalogue::leftOutWarning(1, "dir/"), "Only the first 32767 projects could be loaded; 1 "
                                               "more project file in dir/ was left out."},
        {Catalogue::leftOutWarning(2, "dir/"),
         "Only the first 32767 projects could be loaded; 2 more project files in dir/ were left "
         "out."},
        {twoBad.badLinesNote("A.csv"), "In A.csv, line 2 and 1 more line could not be read and "
                                       "are not counted; the other records are."},
        {threeBad.badLinesNote("A.csv"), "In A.csv, line 2 and 2 more lines could not be read and "
                                         "are not counted; the other records are."},
    };
    for (const auto& [text, english] : cases) {
        EXPECT_EQ(text.english(), english);
    }
}

} // namespace
} // namespace hourglen
