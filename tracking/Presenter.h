// SPDX-License-Identifier: MIT
#pragma once

#include "MainView.h"
#include "SelectionTotals.h"
#include "TimingSession.h"
#include "core/Moment.h"
#include "core/Overlaps.h"
#include "core/Project.h"
#include "core/ProjectId.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace hourglen {

// The texts the window, the tray and the questions show, made from the state
// of the catalogue and the timing. It keeps nothing but the user's regional
// separators.
class Presenter {
    Q_DECLARE_TR_FUNCTIONS(Presenter)

public:
    explicit Presenter(Separators separators = {});

    ProjectRow row(ProjectId id, const Project& project) const;
    QString clock(std::int32_t seconds) const;
    static QString activeClockCaption(bool timing);
    // Both captions, the idle one first.
    static QStringList activeClockCaptions();
    // The tray's tip: the timed project, paused or not, or none.
    static QString trayTip(const Project* timed, bool paused);
    // That the timing is paused, and why: by hand, or no input since `since`.
    QString pauseNote(TimingSession::Pause pause, Moment since) const;
    // The desktop notification as a pause of the idle rule begins.
    QString idlePauseBegan(const Project& project, Moment since) const;
    // The idle time a pause of the idle rule left out of the running period,
    // from `from` to `to`, `ms` long.
    QString idleLeftOut(std::int64_t ms, Moment from, Moment to) const;
    // The selection total: its figure, held to the 32-bit range the window
    // counts in, and what it could not count.
    static QString totalCaption(const SelectionTotals::Figure& figure);
    // The selection total while its files are still being read.
    static QString totalBeingRead();

    static QString newProjectPrompt();
    static QString activeProjectNotDeleted();
    static QString deleteQuestion(const Project& project);
    // The same where the file goes to the desktop's trash.
    static QString trashQuestion(const Project& project);
    static QString deletedWithoutCopy(const std::string& title);
    static QString renamePrompt();
    // What the records dialog says of the records that share time with one
    // added or changed, each as the command line tells it; empty when there
    // are none.
    static QString overlapWarning(const std::vector<Overlap>& overlaps);
    // The period a Stop records: when it began and how long it was.
    QString period(const Project& project, std::int32_t minutes) const;
    static QString recordRetryQuestion(const Project& project, const QString& reason,
                                       const QString& period);
    // The same, where no one may answer: the program is ending.
    static QString recordNotWritten(const Project& project, const QString& reason,
                                    const QString& period);
    static QString recordWrittenAfterAll(const Project& project, const QString& period);

private:
    QString date(Moment m) const;
    // Hours and minutes of the moment.
    QString timeOfDay(Moment m) const;

    Separators separators_;
};

} // namespace hourglen
