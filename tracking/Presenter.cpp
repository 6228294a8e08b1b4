// SPDX-License-Identifier: MIT
#include "Presenter.h"

#include <utility>

namespace hourglen {

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// "Alpha", or "Alpha and 2 more".
QString firstAndMore(const std::vector<std::string>& titles) {
    return titles.size() == 1 ? text(titles.front())
                              : QStringLiteral("%1 and %2 more")
                                    .arg(text(titles.front()), QString::number(titles.size() - 1));
}

} // namespace

Presenter::Presenter(Separators separators) : separators_(std::move(separators)) {}

QString Presenter::date(Moment m) const {
    return text(formatDate(m, separators_));
}

ProjectRow Presenter::row(ProjectId id, const Project& project) const {
    return {id,
            text(project.title()),
            text(formatMinutes(project.totalMinutes())),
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
    return timing ? QStringLiteral("Time spent on currently active project:")
                  : QStringLiteral("Time spent on last active project:");
}

QStringList Presenter::activeClockCaptions() {
    return {activeClockCaption(false), activeClockCaption(true)};
}

QString Presenter::trayTip(const Project* timed, bool paused) {
    if (timed == nullptr) {
        return QStringLiteral("No project active");
    }
    return QStringLiteral("Project ") + text(timed->title()) +
           (paused ? QStringLiteral(" currently paused") : QStringLiteral(" currently active"));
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
        return QStringLiteral("Paused by hand");
    case TimingSession::Pause::ByIdle:
        return QStringLiteral("Paused: no input since %1").arg(timeOfDay(since));
    case TimingSession::Pause::None:
        break;
    }
    return {};
}

QString Presenter::idlePauseBegan(const Project& project, Moment since) const {
    return QStringLiteral("Project %1 paused: no input since %2. The idle time is not counted.")
        .arg(text(project.title()), timeOfDay(since));
}

QString Presenter::idleLeftOut(std::int64_t ms, Moment from, Moment to) const {
    const std::int64_t minutes = (ms + 30000) / 60000;
    const QString amount = ms < 60000     ? QStringLiteral("less than a minute was")
                           : minutes == 1 ? QStringLiteral("1 minute was")
                                          : QStringLiteral("%1 minutes were").arg(minutes);
    return QStringLiteral("No input from %1 to %2: %3 left out of this period.")
        .arg(timeOfDay(from), timeOfDay(to), amount);
}

QString Presenter::totalCaption(const SelectionTotals::Figure& figure) {
    QStringList notes;
    if (!figure.unreadable.empty()) {
        notes << firstAndMore(figure.unreadable) + QStringLiteral(" could not be read");
    }
    // The figure counts the other records of such a file; the lines left out
    // are named, as the files now read.
    if (figure.damaged.size() == 1) {
        notes << (figure.damagedLines == 1
                      ? QStringLiteral("1 line of %1 holds no record").arg(text(figure.damaged[0]))
                      : QStringLiteral("%1 lines of %2 hold no record")
                            .arg(QString::number(figure.damagedLines), text(figure.damaged[0])));
    } else if (figure.damaged.size() > 1) {
        notes << QStringLiteral("lines of %1 hold no record").arg(firstAndMore(figure.damaged));
    }
    QString caption = text(formatMinutes(figure.minutes));
    if (!notes.isEmpty()) {
        caption += QStringLiteral(" (%1)").arg(notes.join(QStringLiteral("; ")));
    }
    return caption;
}

QString Presenter::newProjectPrompt() {
    return QStringLiteral("Enter the name of the project:");
}

QString Presenter::activeProjectNotDeleted() {
    return QStringLiteral(
        "The currently selected project is active. Stop the project before deleting it.");
}

QString Presenter::deleteQuestion(const Project& project) {
    return QStringLiteral("Are you sure you want to delete the project ") + text(project.title()) +
           QStringLiteral("? All time information for this project will be lost.");
}

QString Presenter::trashQuestion(const Project& project) {
    return QStringLiteral("Move the project ") + text(project.title()) +
           QStringLiteral(" to the trash? Its file, with all its time information, can be "
                          "restored from the desktop's trash.");
}

QString Presenter::deletedWithoutCopy(const std::string& title) {
    return QStringLiteral("Project %1 was deleted: the desktop kept no copy of its file in the "
                          "trash.")
        .arg(text(title));
}

QString Presenter::renamePrompt() {
    return QStringLiteral("Enter the new name of the project:");
}

QString Presenter::overlapWarning(const std::vector<Overlap>& overlaps) {
    // A handful named; the rest counted.
    constexpr std::size_t named = 5;
    QStringList lines;
    for (std::size_t i = 0; i < overlaps.size() && i < named; ++i) {
        lines << text(hourglen::overlapWarning(overlaps[i]));
    }
    if (overlaps.size() > named) {
        lines << QStringLiteral("It overlaps %1 more records.").arg(overlaps.size() - named);
    }
    if (!lines.isEmpty()) {
        lines << QStringLiteral("Every total would count the shared time twice.");
    }
    return lines.join(QLatin1Char('\n'));
}

QString Presenter::period(const Project& project, std::int32_t minutes) const {
    return QStringLiteral("Period started %1, %2.")
        .arg(date(project.lastActive()), text(formatMinutes(minutes)));
}

QString Presenter::recordRetryQuestion(const Project& project, const QString& reason,
                                       const QString& period) {
    return QStringLiteral("The time of project %1 could not be recorded: %2\n\n%3\n\n"
                          "Try again? If you give up, this period's time is not recorded.")
        .arg(text(project.title()), reason, period);
}

QString Presenter::recordNotWritten(const Project& project, const QString& reason,
                                    const QString& period) {
    return QStringLiteral("The time of project %1 could not be recorded: %2 %3")
        .arg(text(project.title()), reason, period);
}

QString Presenter::recordWrittenAfterAll(const Project& project, const QString& period) {
    return QStringLiteral("The time of project %1 was recorded after all. %2")
        .arg(text(project.title()), period);
}

} // namespace hourglen
