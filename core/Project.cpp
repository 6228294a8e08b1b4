// SPDX-License-Identifier: MIT
#include "Project.h"

#include "FileReplace.h"
#include "ProjectName.h"
#include "RecordScanner.h"
#include "RecordWriter.h"
#include "RegionRead.h"
#include "Rounding.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace hourglen {

namespace {

// Enough of a file's end to hold any form of the creation record with room to
// spare: a tail shorter than this is the whole file.
constexpr std::size_t probeBytes = 64;

bool isCreationRecord(const Record& record) {
    return record.dayNumber == 0 && record.secondOfDay == 0 && record.minutes == 0;
}

// A region's scanner, on cache lines of its own: the regions' threads each
// change theirs at every line.
struct alignas(64) RegionScanner {
    RegionScanner(RecordScanner::RecordSink sink, bool atFileStart)
        : scanner(std::move(sink), atFileStart) {}
    RecordScanner scanner;
};

// Feeds the whole file to `scanner`, piece by piece.
Status scanFile(FileSystem& fileSystem, const std::string& path, RecordScanner& scanner) {
    const Status read =
        fileSystem.readChunks(path, [&](std::string_view chunk) { return scanner.feed(chunk); });
    if (read.ok()) {
        scanner.finish();
    }
    return read;
}

// True for a whole file that is empty or holds the creation record alone, in
// any form the reader accepts.
bool holdsOnlyCreationRecord(std::string_view content) {
    if (content.size() >= probeBytes) {
        return false;
    }
    int records = 0;
    bool creation = true;
    RecordScanner scanner([&](const Record& record) {
        ++records;
        creation = isCreationRecord(record);
        return records == 1;
    });
    scanner.feed(content);
    scanner.finish();
    return scanner.badLines() == 0 && records <= 1 && creation;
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

// The last probeBytes of `before` followed by `added`.
std::string tailAfter(std::string_view before, std::string_view added) {
    std::string joined(before);
    joined.append(added);
    return joined.size() > probeBytes ? joined.substr(joined.size() - probeBytes) : joined;
}

} // namespace

Project::Project(FileSystem& fileSystem) : fileSystem_(&fileSystem) {}

Status Project::minutesSince(Moment from, std::int32_t& sum) const {
    // unitsBetween(Unit::Minute, from, moment) > 0, worked out once for `from` and in
    // 64 bits, so that a record thousands of years away keeps its sign.
    const std::int64_t fromMinute = minuteNumber(from.dayNumber(), from.secondOfDay());
    std::int64_t total = 0;
    bool overflow = false;
    RecordScanner scanner([&](const Record& record) {
        if (minuteNumber(record.dayNumber, record.secondOfDay) > fromMinute) {
            total += record.minutes;
            overflow = !fitsInt32(total);
        }
        return !overflow;
    });
    if (Status read = scanFile(*fileSystem_, fileName_, scanner); !read.ok()) {
        return read;
    }
    if (overflow) {
        return Status::failure(
            Text(words("Project", "The time recorded in %1 is too large to add up."), {fileName_}));
    }
    // Lines that hold no record are passed over, as at start-up, which has
    // already warned about them.
    sum = static_cast<std::int32_t>(total);
    return Status::success();
}

Status Project::indexRecords(SinceIndex& index, std::size_t& badLines) const {
    // The same records as minutesSince reads: lines that hold none are passed
    // over. A long file is read in regions at once, as load reads it.
    std::vector<SinceIndex::Part> parts;
    std::size_t skipped = 0;
    const Status read = fileSystem_->readOpen(fileName_, [&](const FileSystem::OpenFile& file) {
        const std::size_t regions = loadRegionsOf(file.size());
        const std::uint64_t regionBytes = file.size() / regions + 1;
        parts.assign(regions, SinceIndex::Part());
        // Whether a region's room has been set aside yet; a byte each, as
        // each is written by its own thread.
        std::vector<unsigned char> reserved(regions, 0);
        std::vector<std::unique_ptr<RegionScanner>> scanners;
        for (std::size_t k = 0; k < regions; ++k) {
            scanners.push_back(std::make_unique<RegionScanner>(
                [&part = parts[k]](const Record& record) {
                    part.add(record);
                    return true;
                },
                k == 0));
        }
        const Status regionsRead =
            readInRegions(file, regions, [&](std::size_t k, std::string_view piece) {
                if (reserved[k] == 0) {
                    // Room for the records that the region holds if the rest
                    // of it is like its first piece, and some over.
                    reserved[k] = 1;
                    const auto lines =
                        static_cast<std::uint64_t>(std::count(piece.begin(), piece.end(), '\n'));
                    parts[k].reserve(
                        static_cast<std::size_t>(regionBytes * lines /
                                                 std::max<std::size_t>(piece.size(), 1) * 11 / 10) +
                        64);
                }
                return scanners[k]->scanner.feed(piece);
            });
        if (!regionsRead.ok()) {
            return regionsRead;
        }
        for (const auto& region : scanners) {
            region->scanner.finish();
            skipped += region->scanner.badLines();
        }
        return Status::success();
    });
    if (!read.ok()) {
        return read;
    }
    index.build(parts);
    badLines = skipped;
    return Status::success();
}

Status Project::addTime(std::int32_t mins) {
    const std::int64_t total = static_cast<std::int64_t>(totalMinutes_) + mins;
    if (!fitsInt32(total)) {
        return Status::failure(Text(words("Project", "The total time of project %1 cannot grow "
                                                     "any further; the period was not recorded."),
                                    {title_}));
    }
    std::string record;
    if (!RecordWriter::append(record, lastActive_, mins)) {
        return Status::failure(
            Text(words("Project", "The period of project %1 began on a date that cannot be "
                                  "recorded."),
                 {title_}));
    }

    // The file decides, not the two moments alone: they are also equal after a
    // clock set back or a foreign file, and then the file holds real records.
    std::string tail;
    const Status probed = fileSystem_->readTail(fileName_, probeBytes, tail);
    const bool missing = !probed.ok() && !fileSystem_->isOrdinaryFile(fileName_);
    if (!probed.ok() && !missing) {
        return probed;
    }
    Status written = Status::success();
    bool append = true;
    if (!missing && dateStarted_ == lastActive_ && holdsOnlyCreationRecord(tail)) {
        // Another writer may have recorded a period while the new file was
        // being written: the file is looked at again just before it is
        // replaced, and then the record is appended after all.
        const Afresh outcome = writeAfresh(record, Placement::Replace, written, [&] {
            std::string again;
            if (fileSystem_->readTail(fileName_, probeBytes, again).ok() &&
                holdsOnlyCreationRecord(again)) {
                return true;
            }
            tail = std::move(again);
            return false;
        });
        // A folder that takes no new file (read-only, its files writable)
        // still takes the record at the file's end, where it loses nothing:
        // the file held the creation record alone, which reading passes over.
        append = outcome == Afresh::Changed || outcome == Afresh::TemporaryRefused;
    }
    if (append) {
        const std::string_view lineEnd = lineEndBefore(tail);
        std::string bytes(lineEnd);
        bytes.append(record);
        written = fileSystem_->writeFile(fileName_, bytes, FileSystem::WriteMode::Append);
        if (!written.ok()) {
            // The append may have reached the file and failed only after: then
            // the record is there, once, and must not be written again.
            std::string after;
            if (fileSystem_->readTail(fileName_, probeBytes, after).ok() &&
                after == tailAfter(missing ? std::string_view() : std::string_view(tail), bytes)) {
                written = Status::success();
            }
        }
    }
    if (!written.ok()) {
        return written;
    }
    if (missing) {
        // The file was deleted meanwhile and now holds this record alone, so
        // the project counts nothing else either.
        totalMinutes_ = mins;
        dateStarted_ = lastActive_;
    } else {
        totalMinutes_ = static_cast<std::int32_t>(total);
    }
    return Status::success();
}

void Project::markActive(const Clock& clock) {
    lastActive_ = now(clock);
    if (isUnset(dateStarted_)) {
        dateStarted_ = lastActive_;
    }
}

Status Project::create(const std::string& projectsDir, const std::string& title) {
    fileName_ = projectsDir + projectFileNameFor(title);
    // Beyond the ordinary files that fileExists sees, a hidden or system file
    // of that name is there too, and the new file must not take its place.
    std::string nothing;
    if (fileExists(*fileSystem_, fileName_) || fileSystem_->readTail(fileName_, 0, nothing).ok()) {
        return Status::failure(
            Text(words("Project", "A project file %1 already exists."), {fileName_}));
    }
    title_ = title;
    // The new file takes the name only while nothing else holds it, so that
    // neither a file that has turned up since nor a pipe or link is replaced.
    Status status = Status::success();
    writeAfresh(RecordWriter::creationRecord, Placement::NoReplace, status, nullptr);
    return status;
}

namespace {

// What load takes from a file's records, as they come in file order.
struct LoadTally {
    std::size_t records = 0;
    std::int64_t total = 0;
    bool overflow = false;
    Record first;
    Record last;
    std::size_t badLines = 0;
    std::size_t firstBadLine = 0;
};

// Takes a file's records in order into `tally`, as a reading of the whole file
// in order does. The total stops at the first record that would take it out
// of range.
RecordScanner::RecordSink inOrderSink(LoadTally& tally) {
    return [&tally](const Record& record) {
        // A creation record that real records follow (the file of a folder
        // that took no new file) stands for no period.
        if (tally.records == 1 && isCreationRecord(tally.first)) {
            tally.records = 0;
        }
        const std::int64_t sum = tally.total + record.minutes;
        if (!fitsInt32(sum)) {
            tally.overflow = true;
            return false;
        }
        tally.total = sum;
        if (tally.records++ == 0) {
            tally.first = record;
        }
        tally.last = record;
        return true;
    };
}

// Reads the whole file in order.
Status tallyInOrder(const FileSystem::OpenFile& file, LoadTally& tally) {
    tally = LoadTally();
    RecordScanner scanner(inOrderSink(tally));
    const Status read =
        file.readFrom(0, [&](std::string_view chunk) { return scanner.feed(chunk); });
    if (read.ok()) {
        scanner.finish();
    }
    tally.badLines = scanner.badLines();
    tally.firstBadLine = scanner.firstBadLine();
    return read;
}

// One region's records, read on its own thread. Each on its own cache lines,
// so that no thread's counting makes another's wait.
struct alignas(64) RegionTally {
    explicit RegionTally(bool atFileStart)
        : scanner(
              [this](const Record& record) {
                  sum += record.minutes;
                  lowest = std::min(lowest, sum);
                  highest = std::max(highest, sum);
                  if (records++ == 0) {
                      first = record;
                  }
                  if (!firstReal && !isCreationRecord(record)) {
                      firstReal = record;
                  }
                  last = record;
                  // No total in range can come of a region that strays this
                  // far, and the sum stays far from its own limit.
                  return std::abs(sum) <= 2 * std::int64_t{INT32_MAX} + 2;
              },
              atFileStart) {}

    RecordScanner scanner;
    std::size_t records = 0;
    // The running sum of the region's minutes, and its lowest and highest.
    std::int64_t sum = 0;
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    Record first;
    std::optional<Record> firstReal;
    Record last;
};

// Reads a long file in regions at once and makes of them what tallyInOrder
// would. False where only a reading of the whole file in order tells it all:
// a read failed.
bool tallyInRegions(const FileSystem::OpenFile& file, std::size_t regions, LoadTally& tally) {
    std::vector<std::unique_ptr<RegionTally>> parts;
    for (std::size_t k = 0; k < regions; ++k) {
        parts.push_back(std::make_unique<RegionTally>(k == 0));
    }
    const Status read = readInRegions(file, regions, [&](std::size_t k, std::string_view piece) {
        return parts[k]->scanner.feed(piece);
    });
    if (!read.ok()) {
        return false;
    }
    tally = LoadTally();
    std::optional<Record> firstReal;
    std::size_t linesBefore = 0;
    for (std::size_t k = 0; k < regions; ++k) {
        RegionTally& part = *parts[k];
        part.scanner.finish();
        if (part.scanner.stopped() || tally.total + part.lowest < INT32_MIN ||
            tally.total + part.highest > INT32_MAX) {
            // The total leaves its range within this region, so a reading in
            // order stops in it: the regions before are as that reading left
            // them, and this one is read again in order from there.
            if (tally.records > 0) {
                tally.first = firstReal ? *firstReal : tally.last;
                // Only creation records so far: the reading in order keeps
                // the last of them, which a real record would undo.
                tally.records = firstReal ? tally.records : 1;
            }
            LoadTally inOrder = tally;
            RecordScanner again(inOrderSink(inOrder), k == 0);
            if (!readOneRegion(file, regions, k, [&](std::string_view piece) {
                     return again.feed(piece);
                 }).ok()) {
                return false;
            }
            if (!again.stopped()) {
                again.finish();
            }
            if (again.badLines() > 0 && inOrder.badLines == 0) {
                inOrder.firstBadLine = linesBefore + again.firstBadLine();
            }
            inOrder.badLines += again.badLines();
            tally = inOrder;
            return true;
        }
        tally.total += part.sum;
        if (part.records > 0) {
            if (tally.records == 0) {
                tally.first = part.first;
            }
            tally.records += part.records;
            tally.last = part.last;
        }
        if (!firstReal) {
            firstReal = part.firstReal;
        }
        if (part.scanner.badLines() > 0 && tally.badLines == 0) {
            tally.firstBadLine = linesBefore + part.scanner.firstBadLine();
        }
        tally.badLines += part.scanner.badLines();
        linesBefore += part.scanner.lineEnds();
    }
    // Creation records ahead of the first real one stand for no period; all
    // of them alone leave the last.
    if (tally.records > 0) {
        tally.first = firstReal ? *firstReal : tally.last;
    }
    return true;
}

} // namespace

Status Project::load(const std::string& projectsDir, const std::string& projFile) {
    fileName_ = projectsDir + projFile;
    const auto invalid = [&] {
        return Status::failure(Text(
            words("Project", "Could not open project %1. Project format invalid."), {fileName_}));
    };
    if (projFile.size() < projectFileEnding.size()) {
        return invalid();
    }
    title_ = projectTitleOf(projFile);

    // Every readable record counts, also after a line that holds none, so that
    // no record on disk is hidden. A record takes effect whole or not at all.
    LoadTally tally;
    const Status read = fileSystem_->readOpen(fileName_, [&](const FileSystem::OpenFile& file) {
        // The regions follow from the file's length alone; the threads that
        // read them, from the machine's cores.
        const std::size_t regions = loadRegionsOf(file.size());
        if (regions > 1 && tallyInRegions(file, regions, tally)) {
            return Status::success();
        }
        return tallyInOrder(file, tally);
    });
    counted_ = read.ok() && !tally.overflow;
    if (tally.records > 0) {
        // Only the two moments are needed, so each is made once.
        dateStarted_ = tally.first.moment();
        lastActive_ = tally.last.moment();
        totalMinutes_ = static_cast<std::int32_t>(tally.total);
    }
    if (!read.ok()) {
        return Status::failure(
            Text(words("Project", "Could not open project %1. Project format invalid. %2."),
                 {fileName_, read.text()}));
    }
    if (tally.overflow) {
        return Status::failure(
            Text(words("Project", "Could not open project %1. Project format invalid. The total "
                                  "time leaves the range that can be counted."),
                 {fileName_}));
    }
    if (tally.records == 0 && tally.badLines == 0) {
        return Status::failure(
            Text(words("Project", "Could not open project %1. Project format invalid. It holds no "
                                  "record."),
                 {fileName_}));
    }
    const auto firstBad = static_cast<std::int64_t>(tally.firstBadLine);
    const auto moreBad = static_cast<std::int64_t>(tally.badLines) - 1;
    if (tally.records == 0) {
        return Status::failure(
            tally.badLines == 1
                ? Text(words("Project", "Could not open project %1. Project format invalid. Line "
                                        "%2 could not be read; it holds no record."),
                       {fileName_, firstBad})
                : Text::counted(words("Project", "Could not open project %1. Project format "
                                                 "invalid. Line %2 and 1 more line could not be "
                                                 "read; it holds no record."),
                                countedWords("Project", "Could not open project %1. Project "
                                                        "format invalid. Line %2 and %n more "
                                                        "lines could not be read; it holds no "
                                                        "record."),
                                moreBad, {fileName_, firstBad}));
    }
    if (tally.badLines > 0) {
        // The project is listed with what the file's records hold: the
        // warning names what was left out, not a failure to open.
        return Status::failure(
            tally.badLines == 1
                ? Text(words("Project", "Line %1 of project file %2 could not be read and is left "
                                        "out; the other records of the project are counted."),
                       {firstBad, fileName_})
                : Text::counted(words("Project", "Line %1 and 1 more line of project file %2 "
                                                 "could not be read and are left out; the other "
                                                 "records of the project are counted."),
                                countedWords("Project", "Line %1 and %n more lines of project file "
                                                        "%2 could not be read and are left out; "
                                                        "the other records of the project are "
                                                        "counted."),
                                moreBad, {firstBad, fileName_}));
    }
    return Status::success();
}

Status Project::remove() {
    return fileSystem_->removeFile(fileName_);
}

Status Project::rename(const std::string& projectsDir, const std::string& title) {
    const std::string path = projectsDir + projectFileNameFor(title);
    if (Status moved = fileSystem_->moveFileNoReplace(fileName_, path); !moved.ok()) {
        return moved;
    }
    fileName_ = path;
    title_ = title;
    return Status::success();
}

Project::Afresh Project::writeAfresh(std::string_view content, Placement placement, Status& status,
                                     const std::function<bool()>& stillWanted) {
    // A synced file beside the real one, put in its place: a crash at any
    // point leaves either the old file or the new one, whole. Its name is
    // created exclusively, so no other writer can share it.
    const std::string temporary = temporaryNameBeside(fileName_, fileSystem_->separator());
    status = fileSystem_->writeFile(temporary, content, FileSystem::WriteMode::CreateNew);
    if (!status.ok()) {
        // A temporary file that was never made whole holds nothing to keep.
        ignoreFailure(fileSystem_->removeFile(temporary));
        return Afresh::TemporaryRefused;
    }
    bool changed = false;
    if (placement == Placement::Replace) {
        FileSystem::Condition unchanged;
        if (stillWanted) {
            unchanged = [&] {
                changed = !stillWanted();
                return !changed;
            };
        }
        status = fileSystem_->replaceFile(temporary, fileName_, unchanged);
    } else {
        status = fileSystem_->moveFileNoReplace(temporary, fileName_);
    }
    if (status.ok()) {
        return Afresh::Written;
    }
    if (changed) {
        // The file changed under the rewrite, which is given up; its
        // temporary copy holds nothing the file needs.
        ignoreFailure(fileSystem_->removeFile(temporary));
        return Afresh::Changed;
    }
    // Tidying up only; the failure that matters is the one returned.
    ignoreFailure(fileSystem_->removeFile(temporary));
    // The move may have gone through and failed only to make itself durable:
    // then the file holds the content, and saying otherwise would be false.
    std::string now;
    if (fileSystem_->readTail(fileName_, content.size() + 1, now).ok() && now == content) {
        status = Status::success();
        return Afresh::Written;
    }
    return Afresh::Failed;
}

bool fileExists(FileSystem& fileSystem, const std::string& path) {
    if (path.empty() || path.back() == fileSystem.separator()) {
        return false;
    }
    return fileSystem.isOrdinaryFile(path);
}

} // namespace hourglen
