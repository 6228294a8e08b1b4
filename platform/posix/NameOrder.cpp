// SPDX-License-Identifier: MIT
#include "NameOrder.h"

#include <algorithm>
#include <cwctype>
#include <locale.h>

namespace hourglen {

namespace {

// Code points beyond Unicode's range stand for bytes that are not UTF-8.
constexpr char32_t strayByteBase = 0x110000;

// Decodes the next character of `text` at `at`, moving `at` past it.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    }
    if (length == 0 || at + length > text.size()) {
        ++at;
        return strayByteBase + lead;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return strayByteBase + lead;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    if (overlong || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
        ++at;
        return strayByteBase + lead;
    }
    at += length;
    return value;
}

// Unicode's simple upper-case mapping, from the C library's UTF-8 tables; the
// program's own locale may be any, so a locale of its own is used.
char32_t upper(char32_t c) {
    // ASCII, which most names are, maps the same without the tables' cost.
    if (c < 0x80) {
        return c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c;
    }
    static const locale_t unicode = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (c >= strayByteBase) {
        return c;
    }
    if (unicode == locale_t{}) {
        return c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c;
    }
    return static_cast<char32_t>(::towupper_l(static_cast<wint_t>(c), unicode));
}

int compareIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = upper(nextCodePoint(a, i));
        const char32_t y = upper(nextCodePoint(b, j));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    if (i < a.size()) {
        return 1;
    }
    return j < b.size() ? -1 : 0;
}

} // namespace

bool listsBefore(std::string_view a, std::string_view b) {
    const int order = compareIgnoringCase(a, b);
    return order != 0 ? order < 0 : a < b;
}

void sortInListingOrder(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return listsBefore(a, b); });
}

} // namespace hourglen
