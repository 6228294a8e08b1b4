// SPDX-License-Identifier: MIT
#include "platform/posix/NameOrder.h"
#include "platform/LocalFileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace hourglen {
namespace {

// In the order NTFS lists them: upper-cased code points first, then the exact
// bytes for names that differ only in case.
const std::vector<std::string> byName = {
    "10.csv",               // digits before letters, compared character by character
    "2.csv",                //
    "a.b.csv",              // "." before letters
    "ab.csv",               //
    "APPLE.csv",            // three names equal but for case: by their bytes
    "Apple.csv",            //
    "apple.csv",            //
    "banana split.csv",     // a space before "."
    "Banana.csv",           //
    "Client ACME.csv",      //
    "Email & chat.csv",     //
    "Reading.csv",          //
    "Website.csv",          //
    "zebra.csv",            //
    "Z\xC3\xBCrich.csv",    // "Zürich": U+00DC after "E"
    "_x.csv",               // "_" after the upper-case letters
    "\xC3\x84rger.csv",     // "Ärger"
    "\xC3\x89mile.csv",     // "Émile" before "émile"
    "\xC3\xA9mile.csv",     //
    "\xCE\xA9mega.csv",     // "Ωmega" before "ωmega"
    "\xCF\x89mega.csv",     //
    "\xF0\x9F\x98\x80.csv", // U+1F600, beyond the BMP
    "\xFF.csv",             // not UTF-8: above every character
};

TEST(NameOrder, SortsByUpperCasedCodePointsThenBytes) {
    for (std::size_t shift = 0; shift < byName.size(); shift += 5) {
        std::vector<std::string> names = byName;
        std::reverse(names.begin(), names.end());
        std::rotate(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(shift), names.end());
        sortInListingOrder(names);
        EXPECT_EQ(names, byName) << "starting from rotation " << shift;
    }
    for (std::size_t i = 0; i + 1 < byName.size(); ++i) {
        EXPECT_TRUE(listsBefore(byName[i], byName[i + 1])) << byName[i] << " / " << byName[i + 1];
        EXPECT_FALSE(listsBefore(byName[i + 1], byName[i])) << byName[i] << " / " << byName[i + 1];
    }
    EXPECT_FALSE(listsBefore("same.csv", "same.csv"));
    // A name before every longer name that begins with it.
    EXPECT_TRUE(listsBefore("Abc", "abcd"));
    EXPECT_TRUE(listsBefore("abc", "ABCD"));
}

TEST(NameOrder, TornUtf8ComparesByItsBytes) {
    // A lead byte without its continuation, and an overlong form of "A".
    std::vector<std::string> names = {"b.csv", "\xC3.csv", "\xC1\x81.csv", "a.csv"};
    sortInListingOrder(names);
    EXPECT_EQ(names, (std::vector<std::string>{"a.csv", "b.csv", "\xC1\x81.csv", "\xC3.csv"}));
}

TEST(NameOrder, TheFolderIsListedInThatOrderWhateverTheOrderOfCreation) {
    TempDir dir;
    std::vector<std::string> made = byName;
    std::reverse(made.begin(), made.end());
    std::rotate(made.begin(), made.begin() + 7, made.end());
    for (const std::string& name : made) {
        std::ofstream(dir.path() + name, std::ios::binary) << "x";
    }
    LocalFileSystem files;
    EXPECT_EQ(files.listOrdinaryFiles(dir.path()), byName);
}

} // namespace
} // namespace hourglen
