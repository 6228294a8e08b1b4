// SPDX-License-Identifier: MIT
#pragma once

#include "core/FileSystem.h"
#include "core/Moment.h"
#include "core/Project.h"
#include "core/SinceIndex.h"
#include "core/Status.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace hourglen {

// The since-date minutes of project files, kept from one total to the next. A
// file is read again only when its stamp (which file, its size, when it was
// written) differs from the one it had when it was last read, so every answer
// is that of the file's content as it is now. Any thread may ask, and several
// at once.
class SinceTotals {
public:
    // `nowNs` reads the system clock as file stamps count time.
    explicit SinceTotals(FileSystem& fileSystem, std::function<std::int64_t()> nowNs = systemNowNs);

    struct Minutes {
        Status read = Status::success();
        std::int32_t sum = 0;
        // Lines of the file that hold no record and are left out of `sum`.
        std::size_t badLines = 0;
    };
    // For each project, what project.minutesSince(from, sum) gives: from the
    // kept minutes where the file has not changed; the files that did are
    // read side by side.
    std::vector<Minutes> since(const std::vector<const Project*>& projects, Moment from);
    // The project's file is gone from the catalogue.
    void forget(const std::string& fileName);

    static std::int64_t systemNowNs();

private:
    struct Entry {
        FileStamp stamp;
        // Written long enough before it was read that a later write within
        // the same tick of the file system's clock cannot share its stamp.
        bool settled = false;
        Status read = Status::success();
        SinceIndex index;
        std::size_t badLines = 0;
    };

    FileSystem& fileSystem_;
    std::function<std::int64_t()> nowNs_;
    // Held only to look entries up and to put them in; an entry, once made,
    // is never changed, so an asker keeps its own share of it.
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const Entry>> entries_;
};

} // namespace hourglen
