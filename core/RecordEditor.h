// SPDX-License-Identifier: MIT
#pragma once

#include "FileSystem.h"
#include "Moment.h"
#include "RecordReader.h"
#include "Status.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hourglen {

// The records of one project file, to look at and to correct. The file is
// cut into lines as every reader cuts it (LineSplit.h), and every line that
// is not blank is kept with its exact place in the file: a line that reads as
// a record, or a damaged one that does not. Blank lines, which no reader
// counts, are no lines here, but their bytes stay where they are. Each change
// rewrites the whole file at once, durably and atomically, and leaves every
// byte outside the lines it changes as it was. What each change replaced
// stays in memory for undo.
//
// Besides the file's bytes the editor keeps four bytes a line: where the
// line starts. The rest of a line (its end, its number, its record) is read
// from the bytes when asked for, and the minutes are summed by stretches of
// lines, a stretch read again when one of its lines changes.
class RecordEditor {
public:
    struct Line {
        // The line's bytes in content(), its line end included.
        std::size_t offset = 0;
        std::size_t end = 0;
        // Its number in the file, counted from 1 as the loader counts lines.
        std::size_t number = 0;
        // What the line says, when it is no damaged line.
        Record record;
        bool damaged = false;
    };

    // The years that a record's start may lie in: those the file format holds.
    static constexpr int firstYear = 100;
    static constexpr int lastYear = 9999;

    explicit RecordEditor(FileSystem& fileSystem);

    // Reads and parses the file; on failure the editor stays as it was.
    Status open(const std::string& fileName);

    const std::string& fileName() const { return fileName_; }
    // The file was renamed: the same file, by its new name.
    void followRename(const std::string& fileName) { fileName_ = fileName; }
    const std::string& content() const { return content_; }
    std::size_t lineCount() const { return lines_.count; }
    // Counted from 0, blank lines left out.
    Line line(std::size_t index) const;
    // The line's bytes without its line end.
    std::string_view text(std::size_t index) const;
    // The line's length, its line end included.
    std::size_t length(std::size_t index) const;
    // The creation record, while it is the file's only record: it stands for
    // no record at all.
    std::optional<std::size_t> creationLine() const { return creationLine_; }
    // Records other than the creation record, and their minutes.
    std::size_t recordCount() const { return recordCount_; }
    std::int64_t totalMinutes() const { return totalMinutes_; }
    // Starts of the first and the last record in file order.
    std::optional<Moment> firstStart() const;
    std::optional<Moment> lastStart() const;

    // The changes. Each one checks first that the file still holds what was
    // read, and refuses, re-reading it, when something else changed it. On
    // failure the editor shows what the file holds, and the reason says so.
    Status changeRecord(std::size_t index, Moment start, std::int64_t minutes);
    // Puts a record in place of a damaged line; `text` must read as one.
    Status mendLine(std::size_t index, std::string_view text);
    // Records and damaged lines alike.
    Status removeLines(std::vector<std::size_t> indexes);
    // Goes after the last record whose start is not later, or first when
    // there is none; it takes the creation record's place.
    Status addRecord(Moment start, std::int64_t minutes);
    // The line that the last successful change wrote; none after an undo or
    // a removal.
    std::optional<std::size_t> lastWritten() const { return lastWritten_; }

    bool canUndo() const { return !undo_.empty(); }
    // Writes back the content from before the last change not yet undone.
    Status undo();

private:
    // Bytes [offset, offset + length) of a content give way to `bytes`.
    struct Splice {
        std::size_t offset = 0;
        std::size_t length = 0;
        std::string bytes;
    };
    // Splices in the order of their offsets, none overlapping another, each
    // given on the content before any of them.
    using Edit = std::vector<Splice>;
    // Makes `edit` in `content`: in place where it is one splice.
    static void apply(std::string& content, const Edit& edit);
    // The edit that takes what `edit` makes of `content` back to `content`.
    static Edit inverseOf(const std::string& content, const Edit& edit);
    // True when `bytes` are what `edit` makes of `content`, told without
    // making it.
    static bool holdsEdited(std::string_view bytes, std::string_view content, const Edit& edit);
    static std::size_t bytesOf(const Edit& edit);

    // Lines whose starts lie within 4 GiB of one place in the content, so
    // that each start takes four bytes.
    struct Stretch {
        std::size_t firstLine = 0;
        std::uint64_t base = 0;
        std::vector<std::uint32_t> starts;
        // The minutes of its records, and the lowest and the highest that
        // their running total comes to on the way from 0.
        std::int64_t sum = 0;
        std::int64_t lowest = 0;
        std::int64_t highest = 0;
    };
    // The lines of a content.
    struct Lines {
        std::size_t count = 0;
        // In order, none empty.
        std::vector<Stretch> stretches;
        // The damaged lines, in order.
        std::vector<std::size_t> damaged;
        // Each line that blank lines come before, and how many blank lines
        // come before it in all.
        std::vector<std::pair<std::size_t, std::size_t>> blanks;
    };
    // What a content holds, line by line.
    struct Parsed {
        Lines lines;
        std::optional<std::size_t> creationLine;
        std::size_t recordCount = 0;
        std::int64_t totalMinutes = 0;
        // How far the running total, record by record in file order, strays
        // at most outside the 32-bit range that the loader counts in: 0 for a
        // file that loads.
        std::int64_t straying = 0;
        // Where the first line starts: past a byte order mark.
        std::size_t bodyStart = 0;
    };
    // Cuts and reads the content's lines, in stretches on every core.
    static Parsed parse(std::string_view content);

    const Stretch& stretchOf(std::size_t index) const;
    std::size_t start(std::size_t index) const;
    bool damaged(std::size_t index) const;
    // The record a line that is not damaged holds.
    Record recordOf(std::size_t index) const;
    // The straying of the records with line `index` holding `minutes`.
    std::int64_t strayingWith(std::size_t index, std::int32_t minutes) const;
    // A stretch's bytes in content_, up to the next stretch.
    std::string_view stretchBytes(const Stretch& stretch) const;
    // Sets the stretch's sum and extremes from `bytes`, its lines, with
    // line `changed` holding `minutes` where it is given.
    static void sumUp(Stretch& stretch, std::string_view bytes, std::optional<std::size_t> changed,
                      std::int32_t minutes);

    // A record line as the writer makes it, or the reason it cannot be one.
    Status recordLine(Moment start, std::int64_t minutes, std::string& line, Record& record) const;
    // Writes the content that `edit` makes in place of the file; `written`
    // is the line it changes. `record`, when given, is what the one line
    // `written` holds after an edit that puts a record line in place of that
    // line alone, which then needs no new reading of the lines. Unless
    // `undoing`, refuses a content that loads worse than the one now.
    Status commit(Edit edit, std::optional<std::size_t> written,
                  std::optional<Record> record = std::nullopt, bool undoing = false);
    // Takes into the lines that line `index` now holds a record line, its
    // bytes in content_ `grown` bytes longer than before, and the straying it
    // gives.
    void takeRecordLine(std::size_t index, std::ptrdiff_t grown, std::int64_t straying);
    void adopt(std::string content);
    void adopt(Parsed parsed);
    void forgetUndo();

    FileSystem* fileSystem_;
    std::string fileName_;
    std::string content_;
    Lines lines_;
    std::optional<std::size_t> creationLine_;
    std::size_t recordCount_ = 0;
    std::int64_t totalMinutes_ = 0;
    std::int64_t straying_ = 0;
    std::size_t bodyStart_ = 0;
    std::optional<std::size_t> lastWritten_;
    // The file's stamp, where it vouches that the file holds content_: the
    // file had lain unwritten long enough when it was read that no later
    // write can have kept that stamp.
    std::optional<FileStamp> vouched_;
    // Each edit's inverse, the latest last.
    std::deque<Edit> undo_;
    std::size_t undoBytes_ = 0;
};

} // namespace hourglen
