// SPDX-License-Identifier: MIT
#include "RecordEditor.h"

#include "FileReplace.h"
#include "RecordWriter.h"
#include "Rounding.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace hourglen {

namespace {

// Undo keeps whole contents; past this many bytes the oldest go, but the one
// before the last change always stays.
constexpr std::size_t undoBudget = std::size_t{128} << 20;

// A moment's place in time, for ordering records by their starts.
std::int64_t startKey(const Record& record) {
    return static_cast<std::int64_t>(record.dayNumber) * 86400 + record.secondOfDay;
}

bool readsAsRecord(std::string_view text, Record& record) {
    RecordReader reader(text);
    return reader.next(record) && reader.atEnd();
}

std::string_view withoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\n') {
        line.remove_suffix(1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
    }
    return line;
}

std::string spliced(const std::string& content, std::size_t offset, std::size_t length,
                    std::string_view insert) {
    std::string next;
    next.reserve(content.size() - length + insert.size());
    next.append(content, 0, offset);
    next.append(insert);
    next.append(content, offset + length, std::string::npos);
    return next;
}

} // namespace

RecordEditor::RecordEditor(FileSystem& fileSystem) : fileSystem_(&fileSystem) {}

Status RecordEditor::open(const std::string& fileName) {
    std::string content;
    if (Status read = fileSystem_->readFile(fileName, content); !read.ok()) {
        return read;
    }
    fileName_ = fileName;
    undo_.clear();
    undoBytes_ = 0;
    lastWritten_.reset();
    adopt(std::move(content));
    return Status::success();
}

std::string_view RecordEditor::text(std::size_t index) const {
    return withoutLineEnd(std::string_view(content_).substr(lines_[index].offset, length(index)));
}

std::size_t RecordEditor::length(std::size_t index) const {
    const std::size_t end = index + 1 < lines_.size() ? lines_[index + 1].offset : content_.size();
    return end - lines_[index].offset;
}

std::optional<Moment> RecordEditor::firstStart() const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!lines_[i].damaged && creationLine_ != i) {
            return lines_[i].record.moment();
        }
    }
    return std::nullopt;
}

std::optional<Moment> RecordEditor::lastStart() const {
    for (std::size_t i = lines_.size(); i-- > 0;) {
        if (!lines_[i].damaged && creationLine_ != i) {
            return lines_[i].record.moment();
        }
    }
    return std::nullopt;
}

void RecordEditor::adopt(std::string content) {
    content_ = std::move(content);
    parse();
}

void RecordEditor::parse() {
    lines_.clear();
    creationLine_.reset();
    recordCount_ = 0;
    totalMinutes_ = 0;
    // Records are some 25 bytes long; a little more room spares a copy.
    lines_.reserve(content_.size() / 20 + 1);
    const char* const begin = content_.data();
    const char* const end = begin + content_.size();
    // One reader runs over the good lines: a record takes exactly its line,
    // line end included. After a damaged line a new one starts on the next.
    RecordReader reader(content_);
    std::optional<std::size_t> onlyRecord;
    for (const char* p = begin; p != end;) {
        const auto* newline = static_cast<const char*>(std::memchr(p, '\n', end - p));
        const char* next = newline != nullptr ? newline + 1 : end;
        Line line;
        line.offset = static_cast<std::size_t>(p - begin);
        line.damaged = !reader.next(line.record);
        if (line.damaged) {
            reader = RecordReader(std::string_view(next, static_cast<std::size_t>(end - next)));
        } else {
            ++recordCount_;
            totalMinutes_ += line.record.minutes;
            onlyRecord = lines_.size();
        }
        lines_.push_back(line);
        p = next;
    }
    if (recordCount_ == 1) {
        const Record& record = lines_[*onlyRecord].record;
        if (record.dayNumber == 0 && record.secondOfDay == 0 && record.minutes == 0) {
            creationLine_ = onlyRecord;
            recordCount_ = 0;
        }
    }
}

Status RecordEditor::recordLine(Moment start, std::int64_t minutes, std::string& line,
                                Record& record) const {
    if (!fitsInt32(minutes)) {
        return Status::failure("A record's length must lie between " +
                               std::to_string(std::numeric_limits<std::int32_t>::min()) + " and " +
                               std::to_string(std::numeric_limits<std::int32_t>::max()) +
                               " minutes.");
    }
    line.clear();
    if (!RecordWriter::append(line, start, static_cast<std::int32_t>(minutes)) ||
        !readsAsRecord(line, record)) {
        return Status::failure("A record's start must lie in the years " +
                               std::to_string(firstYear) + " to " + std::to_string(lastYear) +
                               ", the years that a project file can hold.");
    }
    return Status::success();
}

Status RecordEditor::checkTotal(std::int64_t after) const {
    // A file whose total is already out of range may still come closer to it.
    const auto distance = [](std::int64_t total) {
        return total > std::numeric_limits<std::int32_t>::max()
                   ? total - std::numeric_limits<std::int32_t>::max()
               : total < std::numeric_limits<std::int32_t>::min()
                   ? std::numeric_limits<std::int32_t>::min() - total
                   : 0;
    };
    if (distance(after) > distance(totalMinutes_)) {
        return Status::failure("The project's total would leave the range of " +
                               std::to_string(std::numeric_limits<std::int32_t>::min()) + " to " +
                               std::to_string(std::numeric_limits<std::int32_t>::max()) +
                               " minutes that it can hold.");
    }
    return Status::success();
}

Status RecordEditor::changeRecord(std::size_t index, Moment start, std::int64_t minutes) {
    if (index >= lines_.size() || lines_[index].damaged) {
        return Status::failure("There is no such record.");
    }
    std::string line;
    Record record;
    if (Status made = recordLine(start, minutes, line, record); !made.ok()) {
        return made;
    }
    if (Status total = checkTotal(totalMinutes_ - lines_[index].record.minutes + record.minutes);
        !total.ok()) {
        return total;
    }
    return commit(spliced(content_, lines_[index].offset, length(index), line), index, true);
}

Status RecordEditor::mendLine(std::size_t index, std::string_view text) {
    if (index >= lines_.size() || !lines_[index].damaged) {
        return Status::failure("There is no such damaged line.");
    }
    Record record;
    if (text.find_first_of("\r\n") != std::string_view::npos || !readsAsRecord(text, record)) {
        return Status::failure("The text is still no record. A record reads "
                               "#yyyy-mm-dd hh:mm:ss#,minutes, for instance "
                               "#2008-08-13 10:15:00#,25.");
    }
    // Written the way the program writes every record.
    std::string line;
    if (Status made = recordLine(record.moment(), record.minutes, line, record); !made.ok()) {
        return made;
    }
    if (Status total = checkTotal(totalMinutes_ + record.minutes); !total.ok()) {
        return total;
    }
    return commit(spliced(content_, lines_[index].offset, length(index), line), index, true);
}

Status RecordEditor::removeLines(std::vector<std::size_t> indexes) {
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    if (indexes.empty() || indexes.back() >= lines_.size()) {
        return Status::failure("There is no such record.");
    }
    std::int64_t total = totalMinutes_;
    std::size_t recordsLeft = recordCount_ + (creationLine_ ? 1 : 0);
    for (const std::size_t index : indexes) {
        if (!lines_[index].damaged) {
            total -= lines_[index].record.minutes;
            --recordsLeft;
        }
    }
    if (Status checked = checkTotal(total); !checked.ok()) {
        return checked;
    }
    std::string next;
    next.reserve(content_.size());
    // A file keeps at least its creation record, as a new project's does.
    if (recordsLeft == 0) {
        next.append(RecordWriter::creationRecord);
    }
    std::size_t from = 0;
    for (const std::size_t index : indexes) {
        next.append(content_, from, lines_[index].offset - from);
        from = lines_[index].offset + length(index);
    }
    next.append(content_, from, std::string::npos);
    return commit(std::move(next), std::nullopt, true);
}

Status RecordEditor::addRecord(Moment start, std::int64_t minutes) {
    std::string line;
    Record record;
    if (Status made = recordLine(start, minutes, line, record); !made.ok()) {
        return made;
    }
    if (Status total = checkTotal(totalMinutes_ + record.minutes); !total.ok()) {
        return total;
    }
    if (creationLine_) {
        return commit(
            spliced(content_, lines_[*creationLine_].offset, length(*creationLine_), line),
            *creationLine_, true);
    }
    // Searched from the end, where a forgotten period usually belongs.
    std::size_t after = lines_.size();
    for (std::size_t i = lines_.size(); i-- > 0;) {
        if (!lines_[i].damaged && startKey(lines_[i].record) <= startKey(record)) {
            after = i;
            break;
        }
    }
    if (after == lines_.size()) {
        return commit(spliced(content_, 0, 0, line), 0, true);
    }
    const std::size_t offset = lines_[after].offset + length(after);
    // A last record without its line end gets one, so the two never run
    // together.
    if (content_[offset - 1] != '\n') {
        line.insert(0, "\r\n");
    }
    return commit(spliced(content_, offset, 0, line), after + 1, true);
}

Status RecordEditor::undo() {
    if (undo_.empty()) {
        return Status::failure("There is nothing to undo.");
    }
    const Status done = commit(undo_.back(), std::nullopt, false);
    if (done.ok()) {
        undoBytes_ -= undo_.back().size();
        undo_.pop_back();
    }
    return done;
}

Status RecordEditor::commit(std::string next, std::optional<std::size_t> written,
                            bool keepForUndo) {
    // Something else may have written the file since it was read: the Stop of
    // a running period appends to it. Writing over that would lose a record.
    std::string disk;
    if (Status read = fileSystem_->readFile(fileName_, disk); !read.ok()) {
        return Status::failure(read.reason() + " Nothing was changed.");
    }
    if (disk != content_) {
        undo_.clear();
        undoBytes_ = 0;
        lastWritten_.reset();
        adopt(std::move(disk));
        return Status::failure("The file " + fileName_ +
                               " was changed meanwhile; the list now shows what it holds. Nothing "
                               "else was changed.");
    }
    const Status saved = replaceFileContent(*fileSystem_, fileName_, next);
    if (!saved.ok()) {
        // Tell the truth about what the file now holds, as far as it can be read.
        lastWritten_.reset();
        std::string after;
        if (!fileSystem_->readFile(fileName_, after).ok()) {
            return Status::failure("The change could not be saved: " + saved.reason() +
                                   " The file could not be read back.");
        }
        if (after == content_) {
            return Status::failure("The change could not be saved: " + saved.reason() +
                                   " The file is as it was.");
        }
        undo_.clear();
        undoBytes_ = 0;
        const bool holdsChange = after == next;
        adopt(std::move(after));
        return Status::failure("The change could not be saved: " + saved.reason() +
                               (holdsChange ? " The file holds the change all the same."
                                            : " The list now shows what the file holds."));
    }
    if (keepForUndo) {
        undoBytes_ += content_.size();
        undo_.push_back(std::move(content_));
        while (undo_.size() > 1 && undoBytes_ > undoBudget) {
            undoBytes_ -= undo_.front().size();
            undo_.pop_front();
        }
    }
    adopt(std::move(next));
    lastWritten_ = written;
    return Status::success();
}

} // namespace hourglen
