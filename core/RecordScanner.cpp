// SPDX-License-Identifier: MIT
#include "RecordScanner.h"

#include "LineSplit.h"

#include <utility>

namespace hourglen {

namespace {

// Just past the last line end in `text` that is surely whole: an LF, or a CR
// whose LF, if it has one, is not still to come in the next piece. 0 when
// there is none.
std::size_t wholeLinesEnd(std::string_view text) {
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == '\n' || (text[i] == '\r' && !lineEndUndecided(text, i))) {
            return i + 1;
        }
    }
    return 0;
}

// Just past the first line end in `text` that is surely whole, 0 when none.
std::size_t firstLineEnd(std::string_view text) {
    const std::size_t i = lineEndFrom(text, 0);
    if (i == text.size() || lineEndUndecided(text, i)) {
        return 0;
    }
    return i + lineEndLength(text, i);
}

} // namespace

RecordScanner::RecordScanner(RecordSink sink, bool atFileStart)
    : sink_(std::move(sink)), atStart_(atFileStart) {}

bool RecordScanner::feed(std::string_view chunk) {
    if (stopped_) {
        return false;
    }
    if (chunk.empty()) {
        return true;
    }
    if (!pending_.empty() && pending_.back() == '\r') {
        // The CR that ended the last piece ends its line, with the LF that
        // may start this one.
        if (chunk.front() == '\n') {
            pending_.push_back('\n');
            chunk.remove_prefix(1);
        }
        read(pending_);
        pending_.clear();
    }
    if (skippingLongLine_) {
        const std::size_t end = lineEndFrom(chunk, 0);
        if (end == chunk.size()) {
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
    // The line's text so far, less a CR at its end that may end it.
    const bool ended = !start.empty() && start.back() == '\r';
    if (pending_.size() + start.size() - (ended ? 1 : 0) <= longestRecordLine) {
        pending_.append(start);
        return;
    }
    // No record is this long: count the line and keep none of it.
    countBadLine(reader_.line());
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
        text.remove_prefix(firstLineStart(text));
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
