// SPDX-License-Identifier: MIT
#include "Presenter.h"

#include "language/Wording.h"

#include <utility>

namespace hourglen {

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// "Alpha", or "Alpha and 2 more".
QString firstAndMore(const std::vector<std::string>& titles) {
    if (titles.size() == 1) {
        return text(titles.front());
    }
    //: Projects named in a note beside the total: the first project's title,
    //: and how many more there are.
    return countedTranslation("Presenter", QT_TRANSLATE_N_NOOP("Presenter", "%1 and %n more"),
                              static_cast<std::int64_t>(titles.size() - 1))
        .arg(text(titles.front()));
}

} // namespace

Presenter::Presenter(Separators separators) : separators_(std::move(separators)) {}

QString Presenter::date(Moment m) const {
    return text(formatDate(m, separators_));
}

ProjectRow Presenter::row(ProjectId id, const Project& project) const {
    return {id,
            text(project.title()),
            minutesText(project.totalMinutes()),
            date(project.dateStarted()),
            date(project.lastActive()),
            project.totalMinutes(),
            project.dateStarted(),
            project.lastActive()};
}

QString Presenter::clock(std::int32_t seconds) const {
    return text(formatClock(seconds, separators_));
}

QString Presenter::activeClockCaption(bool timing) {
    return timing ? tr("Time spent on currently active project:")
                  : tr("Time spent on last active project:");
}

QStringList Presenter::activeClockCaptions() {
    return {activeClockCaption(false), activeClockCaption(true)};
}

QString Presenter::trayTip(const Project* timed, bool paused) {
    if (timed == nullptr) {
        return tr("No project active");
    }
    return (paused ? tr("Project %1 currently paused") : tr("Project %1 currently active"))
        .arg(text(timed->title()));
}

QString Presenter::timeOfDay(Moment m) const {
    const CivilTime civil = m.toCivil();
    return QStringLiteral("%1%2%3")
        .arg(civil.hour, 2, 10, QLatin1Char('0'))
        .arg(text(separators_.time))
        .arg(civil.minute, 2, 10, QLatin1Char('0'));
}

QString Presenter::pauseNote(TimingSession::Pause pause, Moment since) const {
    switch (pause) {
    case TimingSession::Pause::ByHand:
        return tr("Paused by hand");
    case TimingSession::Pause::ByIdle:
        //: %1 is the time of day the last input came.
        return tr("Paused: no input since %1").arg(timeOfDay(since));
    case TimingSession::Pause::None:
        break;
    }
    return {};
}

QString Presenter::idlePauseBegan(const Project& project, Moment since) const {
    //: A desktop notification: %1 is the project, %2 the time of day the last input came.
    return tr("Project %1 paused: no input since %2. The idle time is not counted.")
        .arg(text(project.title()), timeOfDay(since));
}

QString Presenter::idleLeftOut(std::int64_t ms, Moment from, Moment to) const {
    const std::int64_t minutes = (ms + 30000) / 60000;
    //: %1 and %2 are the times of day the idle time began and ended.
    return ms < 60000
               ? tr("No input from %1 to %2: less than a minute was left out of this period.")
                     .arg(timeOfDay(from), timeOfDay(to))
               : countedText("Presenter",
                             QT_TRANSLATE_NOOP("Presenter",
                                               "No input from %1 to %2: 1 minute was left out of "
                                               "this period."),
                             QT_TRANSLATE_N_NOOP("Presenter",
                                                 "No input from %1 to %2: %n minutes were left "
                                                 "out of this period."),
                             minutes)
                     .arg(timeOfDay(from), timeOfDay(to));
}

QString Presenter::totalCaption(const SelectionTotals::Figure& figure) {
    QStringList notes;
    if (!figure.unreadable.empty()) {
        //: %1 names one project, or one and how many more.
        notes << tr("%1 could not be read").arg(firstAndMore(figure.unreadable));
    }
    // The figure counts the other records of such a file; the lines left out
    // are named, as the files now read.
    if (figure.damaged.size() == 1) {
        const QString title = text(figure.damaged[0]);
        notes << (figure.damagedLines == 1
                      ? tr("1 line of %1 holds no record").arg(title)
                      : countedTranslation(
                            "Presenter",
                            QT_TRANSLATE_N_NOOP("Presenter", "%n lines of %1 hold no record"),
                            static_cast<std::int64_t>(figure.damagedLines))
                            .arg(title));
    } else if (figure.damaged.size() > 1) {
        //: %1 names one project and how many more.
        notes << tr("lines of %1 hold no record").arg(firstAndMore(figure.damaged));
    }
    const QString caption = minutesText(figure.minutes);
    if (notes.isEmpty()) {
        return caption;
    }
    //: Between two notes beside the total.
    const QString separator = tr("; ");
    //: The total (%1) and the notes about what it could not count (%2).
    return tr("%1 (%2)").arg(caption, notes.join(separator));
}

QString Presenter::totalBeingRead() {
    //: Beside the total while the files it counts are being read.
    return tr("Reading files…");
}

QString Presenter::newProjectPrompt() {
    return tr("Enter the name of the project:");
}

QString Presenter::activeProjectNotDeleted() {
    return tr("The currently selected project is active. Stop the project before deleting it.");
}

QString Presenter::deleteQuestion(const Project& project) {
    return tr("Are you sure you want to delete the project %1? All time information for this "
              "project will be lost.")
        .arg(text(project.title()));
}

QString Presenter::trashQuestion(const Project& project) {
    return tr("Move the project %1 to the trash? Its file, with all its time information, can "
              "be restored from the desktop's trash.")
        .arg(text(project.title()));
}

QString Presenter::deletedWithoutCopy(const std::string& title) {
    return tr("Project %1 was deleted: the desktop kept no copy of its file in the trash.")
        .arg(text(title));
}

QString Presenter::renamePrompt() {
    return tr("Enter the new name of the project:");
}

QString Presenter::overlapWarning(const std::vector<Overlap>& overlaps) {
    // A handful named; the rest counted.
    constexpr std::size_t named = 5;
    QStringList lines;
    for (std::size_t i = 0; i < overlaps.size() && i < named; ++i) {
        lines << worded(hourglen::overlapWarning(overlaps[i]));
    }
    if (overlaps.size() > named) {
        lines << countedText("Presenter",
                             QT_TRANSLATE_NOOP("Presenter", "It overlaps 1 more record."),
                             QT_TRANSLATE_N_NOOP("Presenter", "It overlaps %n more records."),
                             static_cast<std::int64_t>(overlaps.size() - named));
    }
    if (!lines.isEmpty()) {
        lines << tr("Every total would count the shared time twice.");
    }
    return lines.join(QLatin1Char('\n'));
}

QString Presenter::period(const Project& project, std::int32_t minutes) const {
    //: %1 is the date and time the period began, %2 its length ("2 hrs 5 mins").
    return tr("Period started %1, %2.").arg(date(project.lastActive()), minutesText(minutes));
}

QString Presenter::recordRetryQuestion(const Project& project, const QString& reason,
                                       const QString& period) {
    //: %1 is the project, %2 why the record could not be written, %3 the period.
    return tr("The time of project %1 could not be recorded: %2\n\n%3\n\n"
              "Try again? If you give up, this period's time is not recorded.")
        .arg(text(project.title()), reason, period);
}

QString Presenter::recordNotWritten(const Project& project, const QString& reason,
                                    const QString& period) {
    //: %1 is the project, %2 why the record could not be written, %3 the period.
    return tr("The time of project %1 could not be recorded: %2 %3")
        .arg(text(project.title()), reason, period);
}

QString Presenter::recordWrittenAfterAll(const Project& project, const QString& period) {
    return tr("The time of project %1 was recorded after all. %2")
        .arg(text(project.title()), period);
}

} // namespace hourglen
