// SPDX-License-Identifier: MIT
// Random project files under random edits of the records editor. After every
// edit the file must hold exactly what the same edit makes of a plain model
// of the file's lines, the editor must show those lines, and it must refuse
// exactly the edits that the model refuses. The model cuts lines with its own
// loop, byte by byte, and keeps each line as its text and its line end.

#include "core/FileSystem.h"
#include "core/RecordEditor.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace hourglen;

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// Files held in memory: what the editor needs of a file system.
class MemoryFileSystem final : public FileSystem {
public:
    std::map<std::string, std::string> files;

    Status readFile(const std::string& path, std::string& content) override {
        const auto found = files.find(path);
        if (found == files.end()) {
            return Status::failure(Text::asIs("no file " + path));
        }
        content = found->second;
        return Status::success();
    }
    Status readOpen(const std::string&, const OpenFileWork&) override {
        return Status::failure(Text::asIs("not used"));
    }
    Status readTail(const std::string& path, std::size_t count, std::string& tail) override {
        std::string content;
        if (Status read = readFile(path, content); !read.ok()) {
            return read;
        }
        tail = content.substr(content.size() > count ? content.size() - count : 0);
        return Status::success();
    }
    Status writeFile(const std::string& path, std::string_view bytes, WriteMode mode) override {
        if (mode == WriteMode::CreateNew && files.count(path) != 0) {
            return Status::failure(Text::asIs("exists"));
        }
        if (mode == WriteMode::Append) {
            files[path].append(bytes);
        } else {
            files[path] = std::string(bytes);
        }
        return Status::success();
    }
    Status stampFile(const std::string&, FileStamp&) override {
        return Status::failure(Text::asIs("not used"));
    }
    Status replaceFile(const std::string& from, const std::string& to,
                       const Condition& stillWanted) override {
        if (stillWanted && !stillWanted()) {
            return Status::failure(Text::asIs("changed meanwhile"));
        }
        files[to] = files[from];
        files.erase(from);
        return Status::success();
    }
    Status moveFileNoReplace(const std::string&, const std::string&) override {
        return Status::failure(Text::asIs("not used"));
    }
    Status removeFile(const std::string& path) override {
        files.erase(path);
        return Status::success();
    }
    Status createDirectory(const std::string&) override { return Status::success(); }
    bool directoryExists(const std::string&) override { return true; }
    bool isOrdinaryFile(const std::string& path) override { return files.count(path) != 0; }
    std::vector<std::string> listOrdinaryFiles(const std::string&) override { return {}; }
    char separator() const override { return '/'; }
};

const std::string fileName = "/p.csv";

// The file as lines: a byte order mark, then each line's text and end.
struct ModelLine {
    std::string text;
    std::string end;
    std::optional<Record> record;
};

struct Model {
    std::string mark;
    std::vector<ModelLine> lines;

    static Model of(std::string_view bytes) {
        Model model;
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
            model.mark = bytes.substr(0, 3);
            bytes.remove_prefix(3);
        }
        std::size_t i = 0;
        while (i < bytes.size()) {
            ModelLine line;
            while (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') {
                line.text += bytes[i++];
            }
            if (i < bytes.size() && bytes[i] == '\r') {
                line.end += bytes[i++];
            }
            if (i < bytes.size() && bytes[i] == '\n' && (line.end.empty() || line.end == "\r")) {
                line.end += bytes[i++];
            }
            model.lines.push_back(std::move(line));
        }
        for (ModelLine& line : model.lines) {
            line.record = recordOf(line.text);
        }
        return model;
    }

    static std::optional<Record> recordOf(std::string_view text) {
        RecordReader reader(text);
        Record record;
        if (!text.empty() && reader.next(record) && reader.atEnd()) {
            return record;
        }
        return std::nullopt;
    }

    std::string bytes() const {
        std::string out = mark;
        for (const ModelLine& line : lines) {
            out += line.text + line.end;
        }
        return out;
    }

    // The rows: lines that are not blank, as indexes into `lines`.
    std::vector<std::size_t> rows() const {
        std::vector<std::size_t> rows;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!lines[i].text.empty()) {
                rows.push_back(i);
            }
        }
        return rows;
    }

    std::vector<std::size_t> recordLines() const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].record) {
                found.push_back(i);
            }
        }
        return found;
    }

    // The line that holds the creation record alone, if it does.
    std::optional<std::size_t> creation() const {
        const std::vector<std::size_t> found = recordLines();
        if (found.size() == 1) {
            const Record& r = *lines[found[0]].record;
            if (r.dayNumber == 0 && r.secondOfDay == 0 && r.minutes == 0) {
                return found[0];
            }
        }
        return std::nullopt;
    }

    // How far the running total strays outside 32 bits.
    std::int64_t straying() const {
        std::int64_t total = 0;
        std::int64_t most = 0;
        for (const ModelLine& line : lines) {
            if (line.record) {
                total += line.record->minutes;
                const std::int64_t out =
                    std::max<std::int64_t>({total - std::numeric_limits<std::int32_t>::max(),
                                            std::numeric_limits<std::int32_t>::min() - total, 0});
                most = std::max(most, out);
            }
        }
        return most;
    }

    std::int64_t total() const {
        std::int64_t total = 0;
        for (const ModelLine& line : lines) {
            total += line.record ? line.record->minutes : 0;
        }
        return total;
    }
};

// A record line as the program writes it, without its line end.
std::optional<ModelLine> written(Moment start, std::int32_t minutes) {
    std::string line;
    if (!RecordWriter::append(line, start, minutes)) {
        return std::nullopt;
    }
    line.resize(line.size() - 2);
    ModelLine result{line, "\r\n", Model::recordOf(line)};
    if (!result.record) {
        return std::nullopt;
    }
    return result;
}

std::int64_t startKey(const Record& r) {
    return static_cast<std::int64_t>(r.dayNumber) * 86400 + r.secondOfDay;
}

// Builds a file out of pieces that are mostly lines of records.
std::string makeFile(FuzzedDataProvider& data) {
    std::string bytes;
    if (data.ConsumeBool()) {
        bytes += "\xEF\xBB\xBF";
    }
    const int pieces = data.ConsumeIntegralInRange(0, 24);
    const char* const ends[] = {"\r\n", "\n", "\r", ""};
    for (int i = 0; i < pieces; ++i) {
        switch (data.ConsumeIntegralInRange(0, 5)) {
        case 0:
        case 1: {
            std::string line;
            RecordWriter::append(
                line,
                Moment::fromDayAndSecond(data.ConsumeIntegralInRange(-600000, 3000000),
                                         data.ConsumeIntegralInRange(0, 86399)),
                data.ConsumeIntegral<std::int32_t>());
            if (!line.empty()) {
                line.resize(line.size() - 2);
            }
            bytes += line;
            break;
        }
        case 2:
            bytes +=
                RecordWriter::creationRecord.substr(0, RecordWriter::creationRecord.size() - 2);
            break;
        case 3:
            bytes += data.ConsumeRandomLengthString(40);
            break;
        default:
            break;
        }
        bytes += ends[data.ConsumeIntegralInRange(0, 3)];
    }
    return bytes;
}

Moment someMoment(FuzzedDataProvider& data) {
    // Mostly within the years the file holds, now and then outside them.
    return Moment::fromDayAndSecond(data.ConsumeIntegralInRange(-700000, 3100000),
                                    data.ConsumeIntegralInRange(0, 86399));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    FuzzedDataProvider data(input, size);
    MemoryFileSystem files;
    files.files[fileName] = makeFile(data);
    RecordEditor editor(files);
    require(editor.open(fileName).ok());
    Model model = Model::of(files.files[fileName]);
    std::vector<Model> history;

    for (int step = 0; step < 8 && data.remaining_bytes() > 0; ++step) {
        const std::vector<std::size_t> rows = model.rows();
        require(editor.lineCount() == rows.size());
        Model next = model;
        bool allowed = true;
        bool undoing = false;
        Status status = Status::success();
        const int kind = data.ConsumeIntegralInRange(0, 4);
        if (kind == 0 && !rows.empty()) {
            // Change a record.
            const std::size_t row = data.ConsumeIntegralInRange<std::size_t>(0, rows.size() - 1);
            const Moment start = someMoment(data);
            const auto minutes = data.ConsumeIntegral<std::int32_t>();
            ModelLine& line = next.lines[rows[row]];
            const std::optional<ModelLine> made = written(start, minutes);
            allowed = line.record.has_value() && made.has_value();
            if (allowed) {
                line = *made;
            }
            status = editor.changeRecord(row, start, minutes);
        } else if (kind == 1 && !rows.empty()) {
            // Mend a line with text that may or may not be a record.
            const std::size_t row = data.ConsumeIntegralInRange<std::size_t>(0, rows.size() - 1);
            std::string text;
            if (data.ConsumeBool()) {
                std::string line;
                RecordWriter::append(line, someMoment(data), data.ConsumeIntegral<std::int32_t>());
                text = line.substr(0, line.size() >= 2 ? line.size() - 2 : 0);
                text += std::string(data.ConsumeIntegralInRange(0, 2), ' ');
            } else {
                text = data.ConsumeRandomLengthString(30);
            }
            ModelLine& line = next.lines[rows[row]];
            const bool oneLine = text.find_first_of("\r\n") == std::string::npos;
            const std::optional<Record> record = oneLine ? Model::recordOf(text) : std::nullopt;
            std::optional<ModelLine> made;
            if (record) {
                made = written(record->moment(), record->minutes);
            }
            allowed = !line.record.has_value() && made.has_value();
            if (allowed) {
                line = *made;
            }
            status = editor.mendLine(row, text);
        } else if (kind == 2 && !rows.empty()) {
            // Delete some rows.
            std::vector<std::size_t> chosen;
            const int count = data.ConsumeIntegralInRange(1, 4);
            for (int i = 0; i < count; ++i) {
                chosen.push_back(data.ConsumeIntegralInRange<std::size_t>(0, rows.size() - 1));
            }
            std::vector<std::size_t> sorted = chosen;
            std::sort(sorted.begin(), sorted.end());
            sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
            for (std::size_t k = sorted.size(); k-- > 0;) {
                next.lines.erase(next.lines.begin() + static_cast<std::ptrdiff_t>(rows[sorted[k]]));
            }
            if (next.recordLines().empty()) {
                std::string creation(RecordWriter::creationRecord);
                creation.resize(creation.size() - 2);
                next.lines.insert(next.lines.begin(),
                                  ModelLine{creation, "\r\n", Model::recordOf(creation)});
            }
            status = editor.removeLines(chosen);
        } else if (kind == 3) {
            // Add a record.
            const Moment start = someMoment(data);
            const auto minutes = data.ConsumeIntegral<std::int32_t>();
            const std::optional<ModelLine> made = written(start, minutes);
            allowed = made.has_value();
            if (allowed) {
                if (const auto creation = model.creation()) {
                    next.lines[*creation] = *made;
                } else {
                    std::optional<std::size_t> after;
                    for (std::size_t i = next.lines.size(); i-- > 0;) {
                        if (next.lines[i].record &&
                            startKey(*next.lines[i].record) <= startKey(*made->record)) {
                            after = i;
                            break;
                        }
                    }
                    if (!after) {
                        next.lines.insert(next.lines.begin(), *made);
                    } else {
                        if (next.lines[*after].end.empty()) {
                            next.lines[*after].end = "\r\n";
                        }
                        next.lines.insert(
                            next.lines.begin() + static_cast<std::ptrdiff_t>(*after + 1), *made);
                    }
                }
            }
            status = editor.addRecord(start, minutes);
        } else {
            undoing = true;
            allowed = !history.empty();
            if (allowed) {
                next = history.back();
            }
            require(editor.canUndo() == allowed);
            status = editor.undo();
        }
        // A change that the loader could no longer count, or counts worse, is
        // refused; going back is always allowed.
        if (allowed && !undoing) {
            allowed = next.straying() <= model.straying();
        }
        require(status.ok() == allowed);
        if (allowed) {
            if (undoing) {
                history.pop_back();
            } else {
                history.push_back(model);
            }
            // Model lines are cut again, as a line that lost its CR's partner
            // may now end with CR LF.
            model = Model::of(next.bytes());
        }
        require(files.files[fileName] == model.bytes());
        require(editor.content() == model.bytes());
        require(editor.totalMinutes() == model.total());
        require(files.files.size() == 1);
    }
    return 0;
}
