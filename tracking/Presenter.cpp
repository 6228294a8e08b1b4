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

QString Presenter::trayTip(const Project* timed) {
    return timed == nullptr ? QStringLiteral("No project active")
                            : QStringLiteral("Project ") + text(timed->title()) +
                                  QStringLiteral(" currently active");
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
