// SPDX-License-Identifier: MIT
#include "RecordEditor.h"

#include "FileReplace.h"
#include "LineSplit.h"
#include "ParallelFor.h"
#include "RecordWriter.h"
#include "RegionRead.h"
#include "Rounding.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>

namespace hourglen {

namespace {

// Undo keeps the bytes each change replaced; past this many bytes the oldest
// go, but the last change's always stay.
constexpr std::size_t undoBudget = std::size_t{128} << 20;

// Room kept beyond a content that had to grow, so that the next few changes
// that lengthen a line grow it in place.
constexpr std::size_t growthRoom = std::size_t{64} << 10;

// The lines of a stretch start within this of its first line's start.
constexpr std::uint64_t mostStretchBytes = std::uint64_t{1} << 31;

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

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// What `content` becomes when `splice` is made in it, in place: a content
// that must grow past its room moves once, with room for more.
void spliceInPlace(std::string& content, std::size_t offset, std::size_t length,
                   std::string_view bytes) {
    const std::size_t size = content.size() - length + bytes.size();
    if (size <= content.capacity()) {
        content.replace(offset, length, bytes);
        return;
    }
    std::string grown;
    grown.reserve(size + growthRoom);
    grown.append(content, 0, offset);
    grown.append(bytes);
    grown.append(content, offset + length, std::string::npos);
    content.swap(grown);
}

} // namespace

RecordEditor::RecordEditor(FileSystem& fileSystem) : fileSystem_(&fileSystem) {}

Status RecordEditor::open(const std::string& fileName) {
    // A stamp that stays the same across the read, of a file that had lain
    // unwritten for a while, vouches for what was read until it changes.
    FileStamp before;
    const bool stamped = fileSystem_->stampFile(fileName, before).ok();
    std::string content;
    if (Status read = fileSystem_->readFile(fileName, content); !read.ok()) {
        return read;
    }
    FileStamp after;
    const bool vouched = stamped && fileSystem_->stampFile(fileName, after).ok() &&
                         after == before && stampSettled(before, nowNs());
    fileName_ = fileName;
    forgetUndo();
    lastWritten_.reset();
    adopt(std::move(content));
    vouched_ = vouched ? std::optional(before) : std::nullopt;
    return Status::success();
}

// ---- The lines ----

const RecordEditor::Stretch& RecordEditor::stretchOf(std::size_t index) const {
    const auto after = std::upper_bound(
        lines_.stretches.begin(), lines_.stretches.end(), index,
        [](std::size_t line, const Stretch& stretch) { return line < stretch.firstLine; });
    return *(after - 1);
}

std::size_t RecordEditor::start(std::size_t index) const {
    const Stretch& stretch = stretchOf(index);
    return static_cast<std::size_t>(stretch.base + stretch.starts[index - stretch.firstLine]);
}

bool RecordEditor::damaged(std::size_t index) const {
    return std::binary_search(lines_.damaged.begin(), lines_.damaged.end(), index);
}

Record RecordEditor::recordOf(std::size_t index) const {
    Record record;
    readsAsRecord(text(index), record);
    return record;
}

RecordEditor::Line RecordEditor::line(std::size_t index) const {
    Line line;
    line.offset = start(index);
    line.end = line.offset + length(index);
    const auto blanks = std::upper_bound(
        lines_.blanks.begin(), lines_.blanks.end(), index,
        [](std::size_t i, const std::pair<std::size_t, std::size_t>& b) { return i < b.first; });
    line.number = index + 1 + (blanks == lines_.blanks.begin() ? 0 : (blanks - 1)->second);
    line.damaged = damaged(index);
    if (!line.damaged) {
        line.record = recordOf(index);
    }
    return line;
}

std::string_view RecordEditor::text(std::size_t index) const {
    const std::size_t begin = start(index);
    return std::string_view(content_).substr(begin, lineEndFrom(content_, begin) - begin);
}

std::size_t RecordEditor::length(std::size_t index) const {
    const std::size_t begin = start(index);
    const std::size_t textEnd = lineEndFrom(content_, begin);
    return textEnd + lineEndLength(content_, textEnd) - begin;
}

std::optional<Moment> RecordEditor::firstStart() const {
    for (std::size_t i = 0; i < lines_.count; ++i) {
        if (!damaged(i) && creationLine_ != i) {
            return recordOf(i).moment();
        }
    }
    return std::nullopt;
}

std::optional<Moment> RecordEditor::lastStart() const {
    for (std::size_t i = lines_.count; i-- > 0;) {
        if (!damaged(i) && creationLine_ != i) {
            return recordOf(i).moment();
        }
    }
    return std::nullopt;
}

void RecordEditor::adopt(std::string content) {
    content_ = std::move(content);
    adopt(parse(content_));
}

void RecordEditor::adopt(Parsed parsed) {
    lines_ = std::move(parsed.lines);
    creationLine_ = parsed.creationLine;
    recordCount_ = parsed.recordCount;
    totalMinutes_ = parsed.totalMinutes;
    straying_ = parsed.straying;
    bodyStart_ = parsed.bodyStart;
}

RecordEditor::Parsed RecordEditor::parse(std::string_view content) {
    Parsed parsed;
    parsed.bodyStart = firstLineStart(content);
    // Stretches of whole lines, each ending just after the first line end at
    // or after its nominal end: a CR LF whole, or a CR or LF alone, so that a
    // file of CR line ends is cut as finely as one of LFs.
    const std::uint64_t body = content.size() - parsed.bodyStart;
    const std::size_t count = std::max<std::size_t>(
        loadRegionsOf(body), static_cast<std::size_t>(body / mostStretchBytes) + 1);
    std::vector<std::size_t> bounds(count + 1, content.size());
    bounds[0] = parsed.bodyStart;
    for (std::size_t k = 1; k < count; ++k) {
        const std::size_t nominal = parsed.bodyStart + static_cast<std::size_t>(body * k / count);
        std::size_t cut = content.size();
        if (nominal > bounds[k - 1] && content[nominal - 1] == '\n') {
            cut = nominal;
        } else if (const std::size_t end = lineEndFrom(content, nominal); end < content.size()) {
            cut = end + lineEndLength(content, end);
        }
        bounds[k] = std::max(bounds[k - 1], cut);
    }

    struct Part {
        Lines lines;
        std::size_t blankLines = 0;
        std::size_t records = 0;
        std::optional<std::size_t> firstRecord;
        std::int64_t sum = 0;
        std::int64_t lowest = 0;
        std::int64_t highest = 0;
    };
    std::vector<Part> parts(count);
    forEachInParallel(count, [&](std::size_t k) {
        Part& part = parts[k];
        const std::string_view text = content.substr(bounds[k], bounds[k + 1] - bounds[k]);
        Stretch stretch;
        stretch.base = bounds[k];
        const auto expected = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        stretch.starts.reserve(expected + 1);
        // One reader reads the stretch from one line to the next, as the
        // loader's reader reads a region: a line that is no record is passed
        // over whole, and so are blank lines, which it counts.
        RecordReader reader(text);
        std::size_t blanksSoFar = 0;
        std::size_t lastNumber = 0;
        while (!reader.atEnd()) {
            const std::size_t index = stretch.starts.size();
            lastNumber = reader.line();
            if (const std::size_t blanks = lastNumber - 1 - index; blanks > blanksSoFar) {
                part.lines.blanks.emplace_back(index, blanks);
                blanksSoFar = blanks;
            }
            stretch.starts.push_back(static_cast<std::uint32_t>(reader.position()));
            Record record;
            if (reader.next(record)) {
                ++part.records;
                if (!part.firstRecord) {
                    part.firstRecord = index;
                }
                part.sum += record.minutes;
                part.lowest = std::min(part.lowest, part.sum);
                part.highest = std::max(part.highest, part.sum);
            } else {
                part.lines.damaged.push_back(index);
                reader.skipLine();
            }
        }
        // The reader has counted the lines it passed, blank ones after the
        // last line too; a last line without its line end it leaves uncounted.
        const std::size_t linesPassed = reader.line() - 1;
        part.blankLines = blanksSoFar + std::max(linesPassed, lastNumber) - lastNumber;
        part.lines.count = stretch.starts.size();
        stretch.sum = part.sum;
        stretch.lowest = part.lowest;
        stretch.highest = part.highest;
        if (part.lines.count > 0) {
            part.lines.stretches.push_back(std::move(stretch));
        }
    });

    // The parts, one after another.
    Lines& lines = parsed.lines;
    std::size_t blanksBefore = 0;
    std::optional<std::size_t> onlyRecord;
    for (Part& part : parts) {
        const std::size_t first = lines.count;
        for (Stretch& stretch : part.lines.stretches) {
            stretch.firstLine = first;
            lines.stretches.push_back(std::move(stretch));
        }
        for (const std::size_t index : part.lines.damaged) {
            lines.damaged.push_back(first + index);
        }
        // Blank lines at the end of the parts before count for this part's
        // first line too.
        const std::size_t counted = lines.blanks.empty() ? 0 : lines.blanks.back().second;
        if (part.lines.count > 0 && blanksBefore > counted &&
            (part.lines.blanks.empty() || part.lines.blanks.front().first != 0)) {
            lines.blanks.emplace_back(first, blanksBefore);
        }
        for (const auto& [index, blanks] : part.lines.blanks) {
            lines.blanks.emplace_back(first + index, blanksBefore + blanks);
        }
        if (part.firstRecord && !onlyRecord) {
            onlyRecord = first + *part.firstRecord;
        }
        // The running total at its farthest from the range within the part
        // lies at one of the part's extremes.
        parsed.straying = std::max({parsed.straying, outOfRange(parsed.totalMinutes + part.lowest),
                                    outOfRange(parsed.totalMinutes + part.highest)});
        parsed.totalMinutes += part.sum;
        parsed.recordCount += part.records;
        lines.count += part.lines.count;
        blanksBefore += part.blankLines;
    }
    if (parsed.recordCount == 1) {
        const Stretch& stretch = *std::prev(std::upper_bound(
            lines.stretches.begin(), lines.stretches.end(), *onlyRecord,
            [](std::size_t line, const Stretch& s) { return line < s.firstLine; }));
        const auto at = static_cast<std::size_t>(stretch.base +
                                                 stretch.starts[*onlyRecord - stretch.firstLine]);
        Record record;
        readsAsRecord(content.substr(at, lineEndFrom(content, at) - at), record);
        if (isCreationRecord(record)) {
            parsed.creationLine = onlyRecord;
            parsed.recordCount = 0;
        }
    }
    return parsed;
}

std::string_view RecordEditor::stretchBytes(const Stretch& stretch) const {
    const auto next = std::next(lines_.stretches.begin(), &stretch - lines_.stretches.data() + 1);
    const std::size_t end =
        next == lines_.stretches.end() ? content_.size() : static_cast<std::size_t>(next->base);
    const auto base = static_cast<std::size_t>(stretch.base);
    return std::string_view(content_).substr(base, end - base);
}

void RecordEditor::sumUp(Stretch& stretch, std::string_view bytes,
                         std::optional<std::size_t> changed, std::int32_t minutes) {
    stretch.sum = 0;
    stretch.lowest = 0;
    stretch.highest = 0;
    // The stretch's lines read as parse() reads them.
    RecordReader reader(bytes);
    for (std::size_t i = stretch.firstLine; !reader.atEnd(); ++i) {
        Record record;
        const bool isRecord = reader.next(record);
        if (!isRecord) {
            reader.skipLine();
        }
        if (i == changed) {
            stretch.sum += minutes;
        } else if (isRecord) {
            stretch.sum += record.minutes;
        } else {
            continue;
        }
        stretch.lowest = std::min(stretch.lowest, stretch.sum);
        stretch.highest = std::max(stretch.highest, stretch.sum);
    }
}

std::int64_t RecordEditor::strayingWith(std::size_t index, std::int32_t minutes) const {
    std::int64_t total = 0;
    std::int64_t most = 0;
    for (const Stretch& stretch : lines_.stretches) {
        Stretch changed;
        const Stretch* summed = &stretch;
        if (index >= stretch.firstLine && index < stretch.firstLine + stretch.starts.size()) {
            changed.firstLine = stretch.firstLine;
            changed.base = stretch.base;
            sumUp(changed, stretchBytes(stretch), index, minutes);
            summed = &changed;
        }
        // The running total at its farthest from the range within the
        // stretch lies at one of the stretch's extremes.
        most = std::max(
            {most, outOfRange(total + summed->lowest), outOfRange(total + summed->highest)});
        total += summed->sum;
    }
    return most;
}

void RecordEditor::takeRecordLine(std::size_t index, std::ptrdiff_t grown, std::int64_t straying) {
    const auto found = std::prev(
        std::upper_bound(lines_.stretches.begin(), lines_.stretches.end(), index,
                         [](std::size_t line, const Stretch& s) { return line < s.firstLine; }));
    Stretch& stretch = *found;
    const std::size_t local = index - stretch.firstLine;
    // The lines after it move by as much as it grew.
    if (grown != 0) {
        for (std::size_t i = local + 1; i < stretch.starts.size(); ++i) {
            stretch.starts[i] =
                static_cast<std::uint32_t>(static_cast<std::int64_t>(stretch.starts[i]) + grown);
        }
        for (auto later = std::next(found); later != lines_.stretches.end(); ++later) {
            later->base =
                static_cast<std::uint64_t>(static_cast<std::int64_t>(later->base) + grown);
        }
    }
    const std::int64_t before = stretch.sum;
    sumUp(stretch, stretchBytes(stretch), std::nullopt, 0);
    totalMinutes_ += stretch.sum - before;
    const auto wasDamaged = std::lower_bound(lines_.damaged.begin(), lines_.damaged.end(), index);
    if (wasDamaged != lines_.damaged.end() && *wasDamaged == index) {
        lines_.damaged.erase(wasDamaged);
    }
    straying_ = straying;
    recordCount_ = lines_.count - lines_.damaged.size();
    creationLine_.reset();
    if (recordCount_ == 1) {
        // The one line that is not damaged: the first that the damaged ones
        // leave free.
        std::size_t only = 0;
        while (only < lines_.damaged.size() && lines_.damaged[only] == only) {
            ++only;
        }
        if (isCreationRecord(recordOf(only))) {
            creationLine_ = only;
            recordCount_ = 0;
        }
    }
}

// ---- Edits ----

void RecordEditor::apply(std::string& content, const Edit& edit) {
    if (edit.size() == 1) {
        spliceInPlace(content, edit[0].offset, edit[0].length, edit[0].bytes);
        return;
    }
    std::size_t size = content.size();
    for (const Splice& splice : edit) {
        size = size - splice.length + splice.bytes.size();
    }
    std::string next;
    next.reserve(size + growthRoom);
    std::size_t from = 0;
    for (const Splice& splice : edit) {
        next.append(content, from, splice.offset - from);
        next.append(splice.bytes);
        from = splice.offset + splice.length;
    }
    next.append(content, from, std::string::npos);
    content.swap(next);
}

RecordEditor::Edit RecordEditor::inverseOf(const std::string& content, const Edit& edit) {
    Edit inverse;
    inverse.reserve(edit.size());
    std::ptrdiff_t moved = 0;
    for (const Splice& splice : edit) {
        inverse.push_back(
            {static_cast<std::size_t>(static_cast<std::ptrdiff_t>(splice.offset) + moved),
             splice.bytes.size(), content.substr(splice.offset, splice.length)});
        moved += static_cast<std::ptrdiff_t>(splice.bytes.size()) -
                 static_cast<std::ptrdiff_t>(splice.length);
    }
    return inverse;
}

bool RecordEditor::holdsEdited(std::string_view bytes, std::string_view content, const Edit& edit) {
    std::size_t at = 0;
    std::size_t from = 0;
    const auto takes = [&](std::string_view piece) {
        if (bytes.substr(at, piece.size()) != piece) {
            return false;
        }
        at += piece.size();
        return true;
    };
    for (const Splice& splice : edit) {
        if (!takes(content.substr(from, splice.offset - from)) || !takes(splice.bytes)) {
            return false;
        }
        from = splice.offset + splice.length;
    }
    return takes(content.substr(from)) && at == bytes.size();
}

std::size_t RecordEditor::bytesOf(const Edit& edit) {
    std::size_t bytes = 0;
    for (const Splice& splice : edit) {
        bytes += sizeof(Splice) + splice.bytes.size();
    }
    return bytes;
}

void RecordEditor::forgetUndo() {
    undo_.clear();
    undoBytes_ = 0;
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
    if (index >= lines_.count || damaged(index)) {
        return Status::failure(Text(words("RecordEditor", "There is no such record.")));
    }
    std::string line;
    Record record;
    if (Status made = recordLine(start, minutes, line, record); !made.ok()) {
        return made;
    }
    return commit({{this->start(index), length(index), std::move(line)}}, index, record);
}

Status RecordEditor::mendLine(std::size_t index, std::string_view text) {
    if (index >= lines_.count || !damaged(index)) {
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
    return commit({{start(index), length(index), std::move(line)}}, index, record);
}

Status RecordEditor::removeLines(std::vector<std::size_t> indexes) {
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    if (indexes.empty() || indexes.back() >= lines_.count) {
        return Status::failure(Text(words("RecordEditor", "There is no such record.")));
    }
    std::size_t recordsLeft = recordCount_ + (creationLine_ ? 1 : 0);
    for (const std::size_t index : indexes) {
        if (!damaged(index)) {
            --recordsLeft;
        }
    }
    Edit edit;
    edit.reserve(indexes.size() + 1);
    // A file keeps at least its creation record, as a new project's does.
    if (recordsLeft == 0) {
        edit.push_back({bodyStart_, 0, std::string(RecordWriter::creationRecord)});
    }
    for (const std::size_t index : indexes) {
        edit.push_back({start(index), length(index), {}});
    }
    return commit(std::move(edit), std::nullopt);
}

Status RecordEditor::addRecord(Moment start, std::int64_t minutes) {
    std::string line;
    Record record;
    if (Status made = recordLine(start, minutes, line, record); !made.ok()) {
        return made;
    }
    if (creationLine_) {
        return commit({{this->start(*creationLine_), length(*creationLine_), std::move(line)}},
                      *creationLine_, record);
    }
    // Searched from the end, where a forgotten period usually belongs.
    std::size_t after = lines_.count;
    for (std::size_t i = lines_.count; i-- > 0;) {
        if (!damaged(i) && startKey(recordOf(i)) <= startKey(record)) {
            after = i;
            break;
        }
    }
    if (after == lines_.count) {
        return commit({{bodyStart_, 0, std::move(line)}}, 0);
    }
    // A last record without its line end gets one, so the two never run
    // together.
    if (length(after) == text(after).size()) {
        line.insert(0, "\r\n");
    }
    return commit({{this->start(after) + length(after), 0, std::move(line)}}, after + 1);
}

Status RecordEditor::undo() {
    if (undo_.empty()) {
        return Status::failure(Text(words("RecordEditor", "There is nothing to undo.")));
    }
    const Status done = commit(undo_.back(), std::nullopt, std::nullopt, true);
    if (done.ok()) {
        undoBytes_ -= bytesOf(undo_.back());
        undo_.pop_back();
    }
    return done;
}

Status RecordEditor::commit(Edit edit, std::optional<std::size_t> written,
                            std::optional<Record> record, bool undoing) {
    // A record line in place of one line leaves every other line as it was:
    // the lines need no new reading, only the ones after it move.
    std::optional<std::ptrdiff_t> grown;
    std::int64_t straying = 0;
    std::int64_t total = 0;
    if (record && written) {
        const std::ptrdiff_t by = static_cast<std::ptrdiff_t>(edit.front().bytes.size()) -
                                  static_cast<std::ptrdiff_t>(edit.front().length);
        const Stretch& stretch = stretchOf(*written);
        if (by <= 0 || stretch.starts.back() + static_cast<std::uint64_t>(by) <=
                           std::numeric_limits<std::uint32_t>::max()) {
            grown = by;
            straying = strayingWith(*written, record->minutes);
            total = totalMinutes_ + record->minutes -
                    (damaged(*written) ? 0 : recordOf(*written).minutes);
        }
    }
    // The edit is made in content_ from here on; `inverse` takes it back.
    Edit inverse = inverseOf(content_, edit);
    apply(content_, edit);
    std::optional<Parsed> parsed;
    if (!grown) {
        parsed = parse(content_);
        straying = parsed->straying;
        total = parsed->totalMinutes;
    }
    // The loader counts the records in file order and gives up where the
    // running total leaves the 32-bit range; a file that loaded must go on
    // loading, and one that did not may still come closer to it.
    if (!undoing && straying > straying_) {
        apply(content_, inverse);
        if (outOfRange(total) > 0) {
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
    // so the file is looked at once more while no append can come (under the
    // lock that appends take), up to the moment the new content replaces it:
    // its stamp where that vouches for it, else its bytes.
    std::string disk;
    Status looked = Status::success();
    bool changedMeanwhile = false;
    const Status saved = replaceFileContent(*fileSystem_, fileName_, content_, [&] {
        FileStamp now;
        if (vouched_ && fileSystem_->stampFile(fileName_, now).ok() && now == *vouched_) {
            return true;
        }
        looked = fileSystem_->readFile(fileName_, disk);
        changedMeanwhile = looked.ok() && !holdsEdited(disk, content_, inverse);
        return looked.ok() && !changedMeanwhile;
    });
    if (!looked.ok()) {
        apply(content_, inverse);
        return Status::failure(
            Text(words("RecordEditor", "%1 Nothing was changed."), {looked.text()}));
    }
    if (changedMeanwhile) {
        forgetUndo();
        lastWritten_.reset();
        vouched_.reset();
        adopt(std::move(disk));
        return Status::failure(Text(words("RecordEditor", "The file %1 was changed meanwhile; the "
                                                          "list now shows what it holds. Nothing "
                                                          "else was changed."),
                                    {fileName_}));
    }
    if (!saved.ok()) {
        // Tell the truth about what the file now holds, as far as it can be read.
        apply(content_, inverse);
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
        forgetUndo();
        vouched_.reset();
        const bool holdsChange = holdsEdited(after, content_, edit);
        adopt(std::move(after));
        return Status::failure(
            holdsChange ? Text(words("RecordEditor", "The change could not be saved: %1 The file "
                                                     "holds the change all the same."),
                               {saved.text()})
                        : Text(words("RecordEditor", "The change could not be saved: %1 The list "
                                                     "now shows what the file holds."),
                               {saved.text()}));
    }
    // Written just now: a later write may keep its stamp.
    vouched_.reset();
    if (!undoing) {
        undoBytes_ += bytesOf(inverse);
        undo_.push_back(std::move(inverse));
        while (undo_.size() > 1 && undoBytes_ > undoBudget) {
            undoBytes_ -= bytesOf(undo_.front());
            undo_.pop_front();
        }
    }
    if (grown) {
        takeRecordLine(*written, *grown, straying);
    } else {
        adopt(std::move(*parsed));
    }
    lastWritten_ = written;
    return Status::success();
}

} // namespace hourglen
