// SPDX-License-Identifier: MIT
#include "platform/win/WidePath.h"

#include <gtest/gtest.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

namespace hourglen {
namespace {

TEST(WidePath, Utf8BecomesUtf16AndBack) {
    struct Case {
        std::string utf8;
        std::wstring utf16;
    };
    const Case cases[] = {
        {"", L""},
        {"Alpha.csv", L"Alpha.csv"},
        {"Zeit f\xC3\xBCr \xC3\x84pfel", L"Zeit f\u00FCr \u00C4pfel"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", L"\u65E5\u672C"},
        // Outside the Basic Multilingual Plane: a surrogate pair each.
        {"\xF0\x9F\x98\x80 \xF0\x9D\x84\x9E", L"\xD83D\xDE00 \xD834\xDD1E"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(widen(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(narrow(c.utf16), c.utf8) << c.utf8;
    }
}

// The `\\?\` form is taken as it stands, so the conversion must do what the
// system does for an ordinary path: backslashes only, "." and ".." resolved.
TEST(WidePath, FullPathsTakeTheLiteralForm) {
    struct Case {
        std::string path;
        std::wstring extended;
    };
    const Case cases[] = {
        {"C:\\Program Files\\Hourglen\\projects\\NUL.csv",
         L"\\\\?\\C:\\Program Files\\Hourglen\\projects\\NUL.csv"},
        {"C:/Users/a/./projects//x.csv", L"\\\\?\\C:\\Users\\a\\projects\\x.csv"},
        {"d:\\a\\b\\..\\..\\..\\c.csv", L"\\\\?\\d:\\c.csv"},
        {"C:\\projects\\", L"\\\\?\\C:\\projects\\"},
        {"C:\\", L"\\\\?\\C:\\"},
        {"\\\\server\\share\\projects\\x.csv", L"\\\\?\\UNC\\server\\share\\projects\\x.csv"},
        {"\\\\server\\share\\..\\..\\x.csv", L"\\\\?\\UNC\\server\\share\\x.csv"},
        // Already in one of the system's own forms.
        {"\\\\?\\C:\\a\\..\\b", L"\\\\?\\C:\\a\\..\\b"},
        {"\\\\.\\COM1", L"\\\\.\\COM1"},
        {"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(extendedPath(c.path), c.extended) << c.path;
    }
}

TEST(WidePath, RelativePathsAreMadeFullFirst) {
    wchar_t current[MAX_PATH * 4];
    const DWORD length = ::GetCurrentDirectoryW(MAX_PATH * 4, current);
    ASSERT_GT(length, 0u);
    std::wstring base(current, length);
    if (base.back() != L'\\') {
        base += L'\\';
    }
    EXPECT_EQ(extendedPath("projects\\x.csv"), L"\\\\?\\" + base + L"projects\\x.csv");
    // A device name alone stays the device: the file calls refuse what they
    // open that way.
    EXPECT_EQ(extendedPath("NUL.csv"), L"\\\\.\\NUL");
}

} // namespace
} // namespace hourglen
