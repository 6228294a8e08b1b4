// SPDX-License-Identifier: MIT
#include "RecordScanner.h"

#include <utility>

namespace hourglen {

namespace {

// Far longer than any record, even one padded with spaces by hand.
constexpr std::size_t longestLine = 4096;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Just past the last line end in `text` that is surely whole: an LF, or a CR
// that is not the last byte (that one may have its LF in the next piece).
// 0 when there is none.
std::size_t wholeLinesEnd(std::string_view text) {
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size())) {
            return i + 1;
        }
    }
    return 0;
}

// Just past the first line end in `text` that is surely whole, 0 when none.
std::size_t firstLineEnd(std::string_view text) {
    const std::size_t i = text.find_first_of("\r\n");
    if (i == std::string_view::npos || (text[i] == '\r' && i + 1 == text.size())) {
        return 0;
    }
    return text[i] == '\r' && text[i + 1] == '\n' ? i + 2 : i + 1;
}

} // namespace

RecordScanner::RecordScanner(RecordSink sink, bool atFileStart)
    : sink_(std::move(sink)), atStart_(atFileStart) {}

bool RecordScanner::feed(std::string_view chunk) {
    if (stopped_) {
        return false;
    }
    if (skippingLongLine_) {
        const std::size_t end = chunk.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            return true;
        }
        skippingLongLine_ = false;
        // The line end stays, to be read as the end of the skipped line.
        chunk.remove_prefix(end);
    }
    if (!pending_.empty()) {
        // Finish the pending line with the start of this piece and read it on
        // its own; the rest of the piece is read where it lies.
        const std::size_t end = firstLineEnd(chunk);
        if (end == 0) {
            keep(chunk);
            return true;
        }
        pending_.append(chunk.substr(0, end));
        read(pending_);
        pending_.clear();
        chunk.remove_prefix(end);
    }
    const std::size_t end = wholeLinesEnd(chunk);
    read(chunk.substr(0, end));
    keep(chunk.substr(end));
    return !stopped_;
}

void RecordScanner::keep(std::string_view start) {
    if (pending_.size() + start.size() <= longestLine) {
        pending_.append(start);
        return;
    }
    // No record is this long: count the line and keep none of it.
    countBadLine(reader_.line());
    const bool ended = start.back() == '\r';
    pending_.clear();
    if (ended) {
        pending_.push_back('\r');
    }
    skippingLongLine_ = !ended;
}

void RecordScanner::finish() {
    if (!pending_.empty()) {
        read(pending_);
        pending_.clear();
    }
}

void RecordScanner::read(std::string_view text) {
    if (stopped_ || text.empty()) {
        return;
    }
    if (atStart_) {
        atStart_ = false;
        if (text.substr(0, byteOrderMark.size()) == byteOrderMark) {
            text.remove_prefix(byteOrderMark.size());
        }
    }
    reader_.resume(text);
    Record record;
    while (!reader_.atEnd()) {
        if (reader_.next(record)) {
            if (!sink_(record)) {
                stopped_ = true;
                return;
            }
        } else {
            countBadLine(reader_.line());
            reader_.skipLine();
        }
    }
}

void RecordScanner::countBadLine(std::size_t line) {
    if (badLines_++ == 0) {
        firstBadLine_ = line;
    }
}

} // namespace hourglen
