// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace hourglen {

// The key of a text for the user: the group it belongs to and its English
// words, with %1 to %9 where names, numbers or other texts go and, in a
// counted pattern, %n where the count goes that picks the plural form. The
// program's window looks a pattern up in the user's language by this key;
// the translation tools find the patterns by these two functions' names, so
// every pattern is written out where it is used.
struct Pattern {
    const char* group;
    const char* english;
    bool counted;
};

constexpr Pattern words(const char* group, const char* english) {
    return {group, english, false};
}

constexpr Pattern countedWords(const char* group, const char* english) {
    return {group, english, true};
}

class Text;

// What fills one place of a pattern: a name shown as it is (a project's
// title, a path), a number, or a text of its own.
struct TextPart {
    TextPart(std::string name) : value(std::move(name)) {}
    TextPart(const char* name) : value(std::string(name)) {}
    template <typename Number, std::enable_if_t<std::is_integral_v<Number>, int> = 0>
    TextPart(Number number) : value(static_cast<std::int64_t>(number)) {}
    TextPart(Text text);

    std::variant<std::string, std::int64_t, std::shared_ptr<const Text>> value;
};

// Words for the user made here, where no translation system is at hand: a
// pattern and what fills its places, kept apart until the words are shown.
// english() is the text in English; the window's own layer words the same
// text in the user's language.
class Text {
public:
    Text() = default;
    explicit Text(Pattern pattern, std::vector<TextPart> parts = {})
        : pattern_(pattern), parts_(std::move(parts)) {}
    Text(Pattern pattern, std::int64_t count, std::vector<TextPart> parts = {})
        : pattern_(pattern), count_(count), parts_(std::move(parts)) {}
    // Words shown as they stand: what the system itself said (in the user's
    // language where it has one), or words already made in the user's
    // language by the window's own layer.
    static Text asIs(std::string words);
    // A count with its noun where English has words of its own for one:
    // `one` ("1 more line") for a count of one, else `many` ("%n more
    // lines"), which a translation gives every plural form its language has.
    static Text counted(Pattern one, Pattern many, std::int64_t count,
                        std::vector<TextPart> parts = {});

    const Pattern& pattern() const { return pattern_; }
    bool isAsIs() const { return pattern_.english == nullptr; }
    const std::string& asIsWords() const { return asIs_; }
    std::int64_t count() const { return count_; }
    const std::vector<TextPart>& parts() const { return parts_; }

    std::string english() const;

private:
    Pattern pattern_{nullptr, nullptr, false};
    std::string asIs_;
    std::int64_t count_ = 0;
    std::vector<TextPart> parts_;
};

inline TextPart::TextPart(Text text) : value(std::make_shared<const Text>(std::move(text))) {}

// Fills a pattern in one pass: %1 to %9 (also written %L1, a number in the
// reader's own digits) from `place`, %n (or %Ln) from `count`; the words put
// in are not read again, so a title holding "%1" stays as it is. The pattern
// and the words are UTF-8.
template <typename Place, typename Count>
std::string fillPattern(const std::string& pattern, Place place, Count count) {
    std::string filled;
    const std::size_t size = pattern.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (pattern[i] == '%' && i + 1 < size) {
            const bool local = pattern[i + 1] == 'L' && i + 2 < size;
            const std::size_t at = local ? i + 2 : i + 1;
            const char c = pattern[at];
            if (c >= '1' && c <= '9') {
                filled += place(c - '1', local);
                i = at;
                continue;
            }
            if (c == 'n') {
                filled += count(local);
                i = at;
                continue;
            }
        }
        filled += pattern[i];
    }
    return filled;
}

} // namespace hourglen
