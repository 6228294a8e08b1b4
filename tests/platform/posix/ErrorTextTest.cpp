// SPDX-License-Identifier: MIT
#include "platform/posix/ErrorText.h"

#include <gtest/gtest.h>

#include <system_error>

namespace hourglen {
namespace {

// The errors with patterns of their own read in English as the C library
// words them, and so does every other: a reason reads the same as before it
// could be translated.
TEST(ErrorTextTest, EveryErrorReadsAsTheCLibraryWordsIt) {
    for (int error = 1; error < 140; ++error) {
        EXPECT_EQ(errorText(error).english(), std::generic_category().message(error)) << error;
    }
}

} // namespace
} // namespace hourglen
