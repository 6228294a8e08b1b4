// SPDX-License-Identifier: MIT
#include "ProjectName.h"

#include <algorithm>
#include <array>

namespace hourglen {

namespace {

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return upperAscii(x) == upperAscii(y);
           });
}

// The part of a name that Windows compares with its device names: up to the
// first dot, less trailing spaces.
std::string_view deviceBase(std::string_view name) {
    std::string_view base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ') {
        base.remove_suffix(1);
    }
    return base;
}

// A port number as Windows reads it: a digit 1 to 9, or a superscript one,
// two or three.
bool isPortDigit(std::string_view text) {
    if (text.size() == 1) {
        return text[0] >= '1' && text[0] <= '9';
    }
    static const std::array<std::string_view, 3> superscripts = {"\xC2\xB9", "\xC2\xB2",
                                                                 "\xC2\xB3"};
    return std::find(superscripts.begin(), superscripts.end(), text) != superscripts.end();
}

// Windows opens a device, not a file, for a name whose base is one of these.
bool isDeviceName(std::string_view name) {
    const std::string_view base = deviceBase(name);
    for (const std::string_view device : {"CON", "PRN", "AUX", "NUL"}) {
        if (equalsIgnoringAsciiCase(base, device)) {
            return true;
        }
    }
    if (base.size() < 4) {
        return false;
    }
    const std::string_view stem = base.substr(0, 3);
    return (equalsIgnoringAsciiCase(stem, "COM") || equalsIgnoringAsciiCase(stem, "LPT")) &&
           isPortDigit(base.substr(3));
}

// A control character in UTF-8: C0, DEL, or C1 (U+0080 to U+009F, which
// UTF-8 writes as C2 80 to C2 9F).
bool holdsControlCharacter(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x20 || byte == 0x7F) {
            return true;
        }
        if (byte == 0xC2 && i + 1 < name.size()) {
            const auto next = static_cast<unsigned char>(name[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool isProjectFileName(std::string_view fileName) {
    return fileName.size() >= projectFileEnding.size() &&
           equalsIgnoringAsciiCase(fileName.substr(fileName.size() - projectFileEnding.size()),
                                   projectFileEnding);
}

std::string projectTitleOf(std::string_view fileName) {
    return std::string(fileName.substr(0, fileName.size() - projectFileEnding.size()));
}

std::string projectFileNameFor(std::string_view title) {
    return std::string(title) + std::string(projectFileEnding);
}

std::optional<Text> projectNameProblem(std::string_view name) {
    static constexpr std::string_view forbidden = "\\/:*?\"<>|";
    for (const char c : name) {
        if (forbidden.find(c) != std::string_view::npos) {
            // Quoted, so that a colon or a slash reads as the character meant.
            return Text(words("ProjectName", "a file name cannot hold the character \"%1\"."),
                        {std::string(1, c)});
        }
    }
    if (holdsControlCharacter(name)) {
        return Text(words("ProjectName", "a file name cannot hold control characters."));
    }
    if (isDeviceName(name)) {
        return Text(words("ProjectName", "Windows keeps the name %1 for a device."),
                    {std::string(deviceBase(name))});
    }
    return std::nullopt;
}

} // namespace hourglen
