// SPDX-License-Identifier: MIT
#pragma once

#include "Clock.h"
#include "FileSystem.h"
#include "Moment.h"
#include "SinceIndex.h"
#include "Status.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace hourglen {

// One tracked project and its file of records, one line per finished period:
// the moment the period began and its length in whole minutes.
class Project {
public:
    explicit Project(FileSystem& fileSystem);

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title) { title_ = title; }
    Moment dateStarted() const { return dateStarted_; }
    void setDateStarted(Moment moment) { dateStarted_ = moment; }
    Moment lastActive() const { return lastActive_; }
    void setLastActive(Moment moment) { lastActive_ = moment; }
    const std::string& fileName() const { return fileName_; }

    std::int32_t totalMinutes() const { return totalMinutes_; }
    // False when load could not read the file, or its total left the range
    // that can be counted: totalMinutes then is not the file's total.
    bool counted() const { return counted_; }
    // For records corrected in the file by other means than addTime.
    void setTotalMinutes(std::int32_t minutes) {
        totalMinutes_ = minutes;
        counted_ = true;
    }
    // Minutes of the records that began in a later clock minute than `from`.
    // On failure `sum` is left alone.
    Status minutesSince(Moment from, std::int32_t& sum) const;
    // Adds every record of the file to `index` in file order and finishes it;
    // `badLines` counts the lines that hold no record, which are passed over.
    // A file that cannot be read or parsed fails as in minutesSince.
    Status indexRecords(SinceIndex& index, std::size_t& badLines) const;
    // Writes one record durably; the total counts the minutes only once they
    // are on disk.
    Status addTime(std::int32_t mins);
    // The project becomes the active one now: its last activity, and its
    // first where it has none yet.
    void markActive(const Clock& clock);
    // `projectsDir` ends with the path separator.
    Status create(const std::string& projectsDir, const std::string& title);
    // Reads the records. A file that cannot be read, or that holds lines
    // without a record, is a failure; every record that can be read counts.
    Status load(const std::string& projectsDir, const std::string& projFile);
    // Removes the project's file (the project's delete).
    Status remove();
    // Gives the project's file the name of `title` in `projectsDir`, in one
    // step and only while nothing has that name: the file is never copied.
    // On failure the project keeps its title and file.
    Status rename(const std::string& projectsDir, const std::string& title);

private:
    enum class Placement { Replace, NoReplace };
    enum class Afresh { Written, Failed, TemporaryRefused, Changed };
    // Puts `content` in place of the file's whole content, atomically;
    // NoReplace only where no file has the name yet. `stillWanted`, when
    // given, is asked just before the new content replaces the file (while
    // the file system holds other writers off), and false gives Changed with
    // the file left alone. `status` tells the
    // failure of any outcome but Written.
    Afresh writeAfresh(std::string_view content, Placement placement, Status& status,
                       const std::function<bool()>& stillWanted);

    FileSystem* fileSystem_;
    std::string fileName_;
    std::string title_;
    Moment dateStarted_;
    Moment lastActive_;
    std::int32_t totalMinutes_ = 0;
    bool counted_ = true;
};

// True when `path` names an existing ordinary file.
bool fileExists(FileSystem& fileSystem, const std::string& path);

} // namespace hourglen
