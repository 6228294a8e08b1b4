// SPDX-License-Identifier: MIT
#pragma once

#include "MainView.h"
#include "Presenter.h"
#include "core/FileSystem.h"
#include "core/Project.h"
#include "core/RecordEditor.h"

#include <cstdint>
#include <string>

namespace hourglen {

// The records that reach a project's file from the timing: a stopped
// period's record, written durably or told to the user as lost.
class PeriodRecorder {
public:
    PeriodRecorder(MainView& view, FileSystem& fileSystem, const Presenter& presenter);

    // Writes the record of a period of `minutes`, offering to try again for
    // as long as it fails. While `ending`, no one may see the question (the
    // display may be gone): the record also goes to standard error, where
    // the desktop's journal keeps it.
    void record(Project& project, const std::string& projectsDir, std::int32_t minutes,
                bool ending);

private:
    MainView& view_;
    FileSystem& fileSystem_;
    const Presenter& presenter_;
};

// The project follows the records corrected in its file: its total and its
// dates. `running`: the project is being timed, and its running period is
// not in the file.
void takeCorrectedRecords(Project& project, const RecordEditor& records, bool running);

} // namespace hourglen
