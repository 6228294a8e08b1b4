#include "Project.h"

#include "FileReplace.h"
#include "RecordReader.h"
#include "RecordWriter.h"
#include "Rounding.h"

#include <string_view>

namespace hourglen {

namespace {

// Enough of a file's end to hold any form of the creation record with room to
// spare: a tail shorter than this is the whole file.
constexpr std::size_t probeBytes = 64;

// True for a whole file that is empty or holds the creation record alone, in
// any form the reader accepts.
bool holdsOnlyCreationRecord(std::string_view content) {
    if (content.size() >= probeBytes) {
        return false;
    }
    RecordReader reader(content);
    if (reader.atEnd()) {
        return true;
    }
    Record record;
    return reader.next(record) && reader.atEnd() && record.dayNumber == 0 &&
           record.secondOfDay == 0 && record.minutes == 0;
}

// What must come before a record appended to a file that ends with `tail`, so
// that a last line left without its line end (torn by a crash, or written by
// someone else) is ended and never runs into the new record.
std::string_view lineEndBefore(std::string_view tail) {
    if (tail.empty() || tail.back() == '\n') {
        return {};
    }
    return tail.back() == '\r' ? std::string_view("\n") : std::string_view("\r\n");
}

} // namespace

Project::Project(FileSystem& fileSystem) : fileSystem_(&fileSystem) {}

Status Project::getTimeSince(Moment from, std::int32_t& sum) const {
    std::string content;
    if (Status read = fileSystem_->readFile(fileName_, content); !read.ok()) {
        return read;
    }
    // unitsBetween("n", from, moment) > 0, worked out once for `from` and in
    // 64 bits, so that a record thousands of years away keeps its sign.
    const std::int64_t fromMinute = minuteNumber(from.dayNumber(), from.secondOfDay());
    RecordReader reader(content);
    Record record;
    std::int64_t total = 0;
    while (!reader.atEnd()) {
        if (!reader.next(record)) {
            return Status::failure("The project file " + fileName_ + " is damaged at line " +
                                   std::to_string(reader.line()) + ".");
        }
        if (minuteNumber(record.dayNumber, record.secondOfDay) > fromMinute) {
            total += record.minutes;
            if (!fitsInt32(total)) {
                return Status::failure("The time recorded in " + fileName_ +
                                       " is too large to add up.");
            }
        }
    }
    sum = static_cast<std::int32_t>(total);
    return Status::success();
}

Status Project::indexRecords(SinceIndex& index) const {
    std::string content;
    if (Status read = fileSystem_->readFile(fileName_, content); !read.ok()) {
        return read;
    }
    // Room for a file of typical lines at once; finish() gives back the rest.
    index.reserve(content.size() / 24);
    RecordReader reader(content);
    Record record;
    while (!reader.atEnd()) {
        if (!reader.next(record)) {
            return Status::failure("The project file " + fileName_ + " is damaged at line " +
                                   std::to_string(reader.line()) + ".");
        }
        index.add(record);
    }
    index.finish();
    return Status::success();
}

Status Project::addTime(std::int32_t mins) {
    const std::int64_t total = static_cast<std::int64_t>(totalMinutes_) + mins;
    if (!fitsInt32(total)) {
        return Status::failure("The total time of project " + title_ +
                               " cannot grow any further; the period was not recorded.");
    }
    std::string record;
    if (!RecordWriter::append(record, lastActive_, mins)) {
        return Status::failure("The period of project " + title_ +
                               " began on a date that cannot be recorded.");
    }

    // The file decides, not the two moments alone: they are also equal after a
    // clock set back or a foreign file, and then the file holds real records.
    std::string tail;
    const Status probed = fileSystem_->readTail(fileName_, probeBytes, tail);
    if (!probed.ok() && fileSystem_->isOrdinaryFile(fileName_)) {
        return probed;
    }
    // A file that is missing gets created by the append below.
    const bool afresh = probed.ok() && dateStarted_ == lastActive_ && holdsOnlyCreationRecord(tail);
    const Status written = afresh ? writeAfresh(record) : append(lineEndBefore(tail), record);
    if (!written.ok()) {
        return written;
    }
    totalMinutes_ = static_cast<std::int32_t>(total);
    return Status::success();
}

void Project::active(const Clock& clock) {
    lastActive_ = now(clock);
    if (isUnset(dateStarted_)) {
        dateStarted_ = lastActive_;
    }
}

Status Project::create(const std::string& projectsDir, const std::string& title) {
    fileName_ = projectsDir + title + ".csv";
    // Beyond the ordinary files that fileExists sees, a hidden or system file
    // of that name is there too, and the new file must not take its place.
    std::string nothing;
    if (fileExists(*fileSystem_, fileName_) || fileSystem_->readTail(fileName_, 0, nothing).ok()) {
        return Status::failure("A project file " + fileName_ + " already exists.");
    }
    title_ = title;
    return writeAfresh(RecordWriter::creationRecord);
}

Status Project::load(const std::string& projectsDir, const std::string& projFile) {
    fileName_ = projectsDir + projFile;
    const auto fail = [&] {
        return Status::failure("Could not open project " + fileName_ + ". Project format invalid.");
    };
    if (projFile.size() < 4) {
        return fail();
    }
    title_ = projFile.substr(0, projFile.size() - 4);

    std::string content;
    if (!fileSystem_->readFile(fileName_, content).ok()) {
        return fail();
    }
    // A record takes effect whole or not at all: one that breaks off moves
    // neither moment.
    RecordReader reader(content);
    Record record;
    if (!reader.next(record)) {
        return fail();
    }
    dateStarted_ = record.moment();
    Record last = record;
    std::int64_t total = record.minutes;
    bool failed = false;
    while (!reader.atEnd()) {
        if (!reader.next(record)) {
            failed = true;
            break;
        }
        const std::int64_t sum = total + record.minutes;
        if (!fitsInt32(sum)) {
            failed = true;
            break;
        }
        total = sum;
        last = record;
    }
    // Only the last good record's moment is needed, so it is made once.
    lastActive_ = last.moment();
    totalMinutes_ = static_cast<std::int32_t>(total);
    return failed ? fail() : Status::success();
}

Status Project::remove() {
    return fileSystem_->removeFile(fileName_);
}

Status Project::writeAfresh(std::string_view content) {
    return replaceFileContent(*fileSystem_, fileName_, content);
}

Status Project::append(std::string_view lineEnd, std::string_view record) {
    std::string bytes;
    bytes.reserve(lineEnd.size() + record.size());
    bytes.append(lineEnd);
    bytes.append(record);
    return fileSystem_->writeFile(fileName_, bytes, FileSystem::WriteMode::Append);
}

bool fileExists(FileSystem& fileSystem, const std::string& path) {
    if (path.empty() || path.back() == fileSystem.separator()) {
        return false;
    }
    return fileSystem.isOrdinaryFile(path);
}

} // namespace hourglen
