// SPDX-License-Identifier: MIT
#include "Records.h"

#include "core/Rounding.h"
#include "language/Wording.h"

#include <cstdio>
#include <optional>

namespace hourglen {

namespace {

void tellStandardError(const QString& text) {
    std::fprintf(stderr, "hourglen: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

PeriodRecorder::PeriodRecorder(MainView& view, FileSystem& fileSystem, const Presenter& presenter)
    : view_(view), fileSystem_(fileSystem), presenter_(presenter) {}

void PeriodRecorder::record(Project& project, const std::string& projectsDir, std::int32_t minutes,
                            bool ending) {
    const auto write = [&] {
        // A projects folder deleted meanwhile is made again, as New Project
        // makes it; if that fails, the write below says why.
        if (!fileSystem_.directoryExists(projectsDir)) {
            ignoreFailure(fileSystem_.createDirectory(projectsDir));
        }
        return project.addTime(minutes);
    };
    const QString period = presenter_.period(project, minutes);
    Status written = write();
    bool toldStandardError = false;
    while (!written.ok()) {
        const QString reason = worded(written);
        if (ending && !toldStandardError) {
            tellStandardError(Presenter::recordNotWritten(project, reason, period));
            toldStandardError = true;
        }
        if (!view_.askRetry(Presenter::recordRetryQuestion(project, reason, period))) {
            return;
        }
        written = write();
    }
    if (toldStandardError) {
        tellStandardError(Presenter::recordWrittenAfterAll(project, period));
    }
}

void takeCorrectedRecords(Project& project, const RecordEditor& records, bool running) {
    project.setTotalMinutes(clampToInt32(records.totalMinutes()));
    // The running period is not in the file: its start stays the last
    // activity, and without any record it is the first one too, as after a
    // first Set Active, so that its Stop starts the file afresh.
    if (const std::optional<Moment> first = records.firstStart()) {
        project.setDateStarted(*first);
    } else {
        project.setDateStarted(running ? project.lastActive() : Moment());
    }
    if (!running) {
        project.setLastActive(records.lastStart().value_or(Moment()));
    }
}

} // namespace hourglen
