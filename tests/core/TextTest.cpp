// SPDX-License-Identifier: MIT
#include "core/Text.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace hourglen
