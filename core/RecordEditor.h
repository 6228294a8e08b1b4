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
#include <vector>

namespace hourglen {

// The records of one project file, to look at and to correct. The file is
// cut into lines as every reader cuts it (LineSplit.h), and every line that
// is not blank is kept with its exact place in the file: a line that reads as
// a record, or a damaged one that does not. Blank lines, which no reader
// counts, are no lines here, but their bytes stay where they are. Each change
// rewrites the whole file at once, durably and atomically, and leaves every
// byte outside the line it changes as it was. The contents before each change
// stay in memory for undo.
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
    std::size_t lineCount() const { return lines_.size(); }
    // Counted from 0, blank lines left out.
    const Line& line(std::size_t index) const { return lines_[index]; }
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
    // What a content holds, line by line.
    struct Parsed {
        std::vector<Line> lines;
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
    static Parsed parse(std::string_view content);

    // A record line as the writer makes it, or the reason it cannot be one.
    Status recordLine(Moment start, std::int64_t minutes, std::string& line, Record& record) const;
    // Writes `next` in place of the file; `written` is the line it changes.
    // Unless `undoing`, refuses a content that loads worse than the one now.
    Status commit(std::string next, std::optional<std::size_t> written, bool undoing = false);
    void adopt(std::string content);
    void adopt(std::string content, Parsed parsed);

    FileSystem* fileSystem_;
    std::string fileName_;
    std::string content_;
    std::vector<Line> lines_;
    std::optional<std::size_t> creationLine_;
    std::size_t recordCount_ = 0;
    std::int64_t totalMinutes_ = 0;
    std::int64_t straying_ = 0;
    std::size_t bodyStart_ = 0;
    std::optional<std::size_t> lastWritten_;
    std::deque<std::string> undo_;
    std::size_t undoBytes_ = 0;
};

} // namespace hourglen
