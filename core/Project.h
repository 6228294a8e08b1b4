#pragma once

#include "Clock.h"
#include "FileSystem.h"
#include "Moment.h"
#include "SinceIndex.h"
#include "Status.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace hourglen {

// One tracked project and its file of records, one line per finished period:
// the moment the period began and its length in whole minutes.
class Project {
public:
    explicit Project(FileSystem& fileSystem);

    const std::string& title() const { return title_; }
    void setTitle(const std::string& vTitle) { title_ = vTitle; }
    Moment dateStarted() const { return dateStarted_; }
    void setDateStarted(Moment vDate) { dateStarted_ = vDate; }
    Moment lastActive() const { return lastActive_; }
    void setLastActive(Moment vDate) { lastActive_ = vDate; }
    const std::string& fileName() const { return fileName_; }

    std::int32_t getTime() const { return totalMinutes_; }
    // For records corrected in the file by other means than addTime.
    void setTime(std::int32_t minutes) { totalMinutes_ = minutes; }
    // Minutes of the records that began in a later clock minute than `from`.
    // On failure `sum` is left alone.
    Status getTimeSince(Moment from, std::int32_t& sum) const;
    // Adds every record of the file to `index` in file order and finishes it.
    // A file that cannot be read or parsed fails as in getTimeSince.
    Status indexRecords(SinceIndex& index) const;
    // Writes one record durably; the total counts the minutes only once they
    // are on disk.
    Status addTime(std::int32_t mins);
    void active(const Clock& clock);
    // `projectsDir` ends with the path separator.
    Status create(const std::string& projectsDir, const std::string& title);
    // Reads the records. A file that cannot be read or parsed is a failure,
    // and the project keeps what was read before the fault.
    Status load(const std::string& projectsDir, const std::string& projFile);
    // Removes the project's file (the project's delete).
    Status remove();

private:
    // Puts `content` in place of the file's whole content, atomically.
    Status writeAfresh(std::string_view content);
    Status append(std::string_view lineEnd, std::string_view record);

    FileSystem* fileSystem_;
    std::string fileName_;
    std::string title_;
    Moment dateStarted_;
    Moment lastActive_;
    std::int32_t totalMinutes_ = 0;
};

// True when `path` names an existing ordinary file.
bool fileExists(FileSystem& fileSystem, const std::string& path);

} // namespace hourglen
