// SPDX-License-Identifier: MIT
#include "RecordEditor.h"

#include "FileReplace.h"
#include "LineSplit.h"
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

bool isCreationRecord(const Record& record) {
    return record.dayNumber == 0 && record.secondOfDay == 0 && record.minutes == 0;
}

// How far `total` lies outside the 32-bit range, 0 inside it.
std::int64_t outOfRange(std::int64_t total) {
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int32_t>::min();
    return total > max ? total - max : total < min ? min - total : 0;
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
    std::string_view line = std::string_view(content_).substr(lines_[index].offset, length(index));
    // A line's text holds neither CR nor LF, so its end is what trails.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

std::size_t RecordEditor::length(std::size_t index) const {
    return lines_[index].end - lines_[index].offset;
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
    Parsed parsed = parse(content);
    adopt(std::move(content), std::move(parsed));
}

void RecordEditor::adopt(std::string content, Parsed parsed) {
    content_ = std::move(content);
    lines_ = std::move(parsed.lines);
    creationLine_ = parsed.creationLine;
    recordCount_ = parsed.recordCount;
    totalMinutes_ = parsed.totalMinutes;
    straying_ = parsed.straying;
    bodyStart_ = parsed.bodyStart;
}

RecordEditor::Parsed RecordEditor::parse(std::string_view content) {
    Parsed parsed;
    // Records are some 25 bytes long; a little more room spares a copy.
    parsed.lines.reserve(content.size() / 20 + 1);
    parsed.bodyStart = firstLineStart(content);
    // One reader reads each line's text on its own, so that it knows the
    // month of the line before, as the loader's reader does.
    RecordReader reader{std::string_view()};
    std::optional<std::size_t> onlyRecord;
    std::size_t number = 0;
    for (LineCursor cursor(content, parsed.bodyStart); !cursor.atEnd();) {
        const LineSpan span = cursor.next();
        ++number;
        if (span.blank()) {
            continue;
        }
        Line line;
        line.offset = span.begin;
        line.end = span.end;
        line.number = number;
        reader.resume(content.substr(span.begin, span.textEnd - span.begin));
        line.damaged = !reader.next(line.record) || !reader.atEnd();
        if (!line.damaged) {
            ++parsed.recordCount;
            parsed.totalMinutes += line.record.minutes;
            parsed.straying = std::max(parsed.straying, outOfRange(parsed.totalMinutes));
            onlyRecord = parsed.lines.size();
        }
        parsed.lines.push_back(line);
    }
    if (parsed.recordCount == 1 && isCreationRecord(parsed.lines[*onlyRecord].record)) {
        parsed.creationLine = onlyRecord;
        parsed.recordCount = 0;
    }
    return parsed;
}

Status RecordEditor::recordLine(Moment start, std::int64_t minutes, std::string& line,
                                Record& record) const {
    if (!fitsInt32(minutes)) {
        return Status::failure(Text(
            words("RecordEditor", "A record's length must lie between %1 and %2 minutes."),
            {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}));
    }
    line.clear();
    if (!RecordWriter::append(line, start, static_cast<std::int32_t>(minutes)) ||
        !readsAsRecord(line, record)) {
        return Status::failure(Text(words("RecordEditor", "A record's start must lie in the years "
                                                          "%1 to %2, the years that a project "
                                                          "file can hold."),
                                    {firstYear, lastYear}));
    }
    return Status::success();
}

Status RecordEditor::changeRecord(std::size_t index, Moment start, std::int64_t minutes) {
    if (index >= lines_.size() || lines_[index].damaged) {
        return Status::failure(Text(words("RecordEditor", "There is no such record.")));
    }
    std::string line;
    Record record;
    if (Status made = recordLine(start, minutes, line, record); !made.ok()) {
        return made;
    }
    return commit(spliced(content_, lines_[index].offset, length(index), line), index);
}

Status RecordEditor::mendLine(std::size_t index, std::string_view text) {
    if (index >= lines_.size() || !lines_[index].damaged) {
        return Status::failure(Text(words("RecordEditor", "There is no such damaged line.")));
    }
    Record record;
    if (text.find_first_of("\r\n") != std::string_view::npos || !readsAsRecord(text, record)) {
        //: The record's form stays as it is: it is what the project file holds.
        return Status::failure(
            Text(words("RecordEditor", "The text is still no record. A record "
                                       "reads #yyyy-mm-dd hh:mm:ss#,minutes, "
                                       "for instance #2008-08-13 10:15:00#,25.")));
    }
    // Written the way the program writes every record.
    std::string line;
    if (Status made = recordLine(record.moment(), record.minutes, line, record); !made.ok()) {
        return made;
    }
    return commit(spliced(content_, lines_[index].offset, length(index), line), index);
}

Status RecordEditor::removeLines(std::vector<std::size_t> indexes) {
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    if (indexes.empty() || indexes.back() >= lines_.size()) {
        return Status::failure(Text(words("RecordEditor", "There is no such record.")));
    }
    std::size_t recordsLeft = recordCount_ + (creationLine_ ? 1 : 0);
    for (const std::size_t index : indexes) {
        if (!lines_[index].damaged) {
            --recordsLeft;
        }
    }
    std::string next;
    next.reserve(content_.size());
    next.append(content_, 0, bodyStart_);
    // A file keeps at least its creation record, as a new project's does.
    if (recordsLeft == 0) {
        next.append(RecordWriter::creationRecord);
    }
    std::size_t from = bodyStart_;
    for (const std::size_t index : indexes) {
        next.append(content_, from, lines_[index].offset - from);
        from = lines_[index].end;
    }
    next.append(content_, from, std::string::npos);
    return commit(std::move(next), std::nullopt);
}

Status RecordEditor::addRecord(Moment start, std::int64_t minutes) {
    std::string line;
    Record record;
    if (Status made = recordLine(start, minutes, line, record); !made.ok()) {
        return made;
    }
    if (creationLine_) {
        return commit(
            spliced(content_, lines_[*creationLine_].offset, length(*creationLine_), line),
            *creationLine_);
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
        return commit(spliced(content_, bodyStart_, 0, line), 0);
    }
    const Line& before = lines_[after];
    // A last record without its line end gets one, so the two never run
    // together.
    if (before.end == before.offset + text(after).size()) {
        line.insert(0, "\r\n");
    }
    return commit(spliced(content_, before.end, 0, line), after + 1);
}

Status RecordEditor::undo() {
    if (undo_.empty()) {
        return Status::failure(Text(words("RecordEditor", "There is nothing to undo.")));
    }
    const Status done = commit(undo_.back(), std::nullopt, true);
    if (done.ok()) {
        undoBytes_ -= undo_.back().size();
        undo_.pop_back();
    }
    return done;
}

Status RecordEditor::commit(std::string next, std::optional<std::size_t> written, bool undoing) {
    Parsed parsed = parse(next);
    // The loader counts the records in file order and gives up where the
    // running total leaves the 32-bit range; a file that loaded must go on
    // loading, and one that did not may still come closer to it.
    if (!undoing && parsed.straying > straying_) {
        if (outOfRange(parsed.totalMinutes) > 0) {
            return Status::failure(Text(words("RecordEditor", "The project's total would leave "
                                                              "the range of %1 to %2 minutes that "
                                                              "it can hold."),
                                        {std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()}));
        }
        return Status::failure(Text(
            words("RecordEditor", "On the way through the records, in the order of the file, the "
                                  "project's total would leave the range of %1 to %2 minutes that "
                                  "it can hold, and the project could not be counted at its next "
                                  "start."),
            {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}));
    }
    // Something else may have written the file since it was read: the Stop of
    // a running period appends to it. Writing over that would lose a record,
    // so the file is compared once more while no append can come (under the
    // lock that appends take), up to the moment the new content replaces it.
    std::string disk;
    Status looked = Status::success();
    bool changedMeanwhile = false;
    const Status saved = replaceFileContent(*fileSystem_, fileName_, next, [&] {
        looked = fileSystem_->readFile(fileName_, disk);
        changedMeanwhile = looked.ok() && disk != content_;
        return looked.ok() && !changedMeanwhile;
    });
    if (!looked.ok()) {
        return Status::failure(
            Text(words("RecordEditor", "%1 Nothing was changed."), {looked.text()}));
    }
    if (changedMeanwhile) {
        undo_.clear();
        undoBytes_ = 0;
        lastWritten_.reset();
        adopt(std::move(disk));
        return Status::failure(Text(words("RecordEditor", "The file %1 was changed meanwhile; the "
                                                          "list now shows what it holds. Nothing "
                                                          "else was changed."),
                                    {fileName_}));
    }
    if (!saved.ok()) {
        // Tell the truth about what the file now holds, as far as it can be read.
        lastWritten_.reset();
        std::string after;
        if (!fileSystem_->readFile(fileName_, after).ok()) {
            return Status::failure(Text(words("RecordEditor", "The change could not be saved: %1 "
                                                              "The file could not be read back."),
                                        {saved.text()}));
        }
        if (after == content_) {
            return Status::failure(Text(words("RecordEditor", "The change could not be saved: %1 "
                                                              "The file is as it was."),
                                        {saved.text()}));
        }
        undo_.clear();
        undoBytes_ = 0;
        const bool holdsChange = after == next;
        adopt(std::move(after));
        return Status::failure(
            holdsChange ? Text(words("RecordEditor", "The change could not be saved: %1 The file "
                                                     "holds the change all the same."),
                               {saved.text()})
                        : Text(words("RecordEditor", "The change could not be saved: %1 The list "
                                                     "now shows what the file holds."),
                               {saved.text()}));
    }
    if (!undoing) {
        undoBytes_ += content_.size();
        undo_.push_back(std::move(content_));
        while (undo_.size() > 1 && undoBytes_ > undoBudget) {
            undoBytes_ -= undo_.front().size();
            undo_.pop_front();
        }
    }
    adopt(std::move(next), std::move(parsed));
    lastWritten_ = written;
    return Status::success();
}

} // namespace hourglen
