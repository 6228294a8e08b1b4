// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace hourglen {

// How every reader of a project file cuts its text into lines: CR LF, LF and
// CR alone each end one line, and the last line may have no end. A UTF-8 byte
// order mark may come before the first line. The record reader, the readers
// in pieces and in regions, and the records editor all go by these functions,
// so that a line is the same line to each of them.

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Where the first line starts: after a byte order mark, if there is one.
inline std::size_t firstLineStart(std::string_view text) {
    return text.substr(0, byteOrderMark.size()) == byteOrderMark ? byteOrderMark.size() : 0;
}

// The length of the line end that starts at `at`: 2 for CR LF, 1 for LF or a
// CR alone, 0 where no line ends there (or at the text's end).
inline std::size_t lineEndLength(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return 0;
    }
    if (text[at] == '\n') {
        return 1;
    }
    if (text[at] != '\r') {
        return 0;
    }
    return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

// True for a CR that is the last byte of a piece of text that goes on in a
// next piece: whether it ends its line alone or with an LF is not known yet.
inline bool lineEndUndecided(std::string_view piece, std::size_t at) {
    return at + 1 == piece.size() && piece[at] == '\r';
}

// The first byte at or after `from` that ends a line or starts a line end
// (an LF, or a CR), or the text's size.
inline std::size_t lineEndFrom(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            return i;
        }
    }
    return text.size();
}

// One line: [begin, textEnd) is its text, [textEnd, end) its line end, empty
// for a last line without one.
struct LineSpan {
    std::size_t begin = 0;
    std::size_t textEnd = 0;
    std::size_t end = 0;

    bool ended() const { return end > textEnd; }
    bool blank() const { return textEnd == begin; }
};

// The lines of a whole text, one after another, from a line's start on. It
// looks for CR and LF each with memchr and remembers the next of each, so a
// text that holds only one kind of line end is searched once for the other.
class LineCursor {
public:
    explicit LineCursor(std::string_view text, std::size_t from = 0)
        : text_(text), position_(from), nextLf_(find('\n')), nextCr_(find('\r')) {}

    bool atEnd() const { return position_ >= text_.size(); }
    std::size_t position() const { return position_; }

    // The line at the position; moves past it.
    LineSpan next() {
        LineSpan line;
        line.begin = position_;
        if (nextLf_ < position_) {
            nextLf_ = find('\n');
        }
        if (nextCr_ < position_) {
            nextCr_ = find('\r');
        }
        line.textEnd = nextLf_ < nextCr_ ? nextLf_ : nextCr_;
        line.end = line.textEnd + lineEndLength(text_, line.textEnd);
        position_ = line.end;
        return line;
    }

private:
    std::size_t find(char c) const {
        const void* found = std::memchr(text_.data() + position_, c, text_.size() - position_);
        return found == nullptr
                   ? text_.size()
                   : static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
    }

    std::string_view text_;
    std::size_t position_;
    // The first LF and CR at or after the position, or the text's size.
    std::size_t nextLf_;
    std::size_t nextCr_;
};

} // namespace hourglen
