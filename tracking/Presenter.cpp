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

QString Presenter::trayTip(const Project* timed) {
    return timed == nullptr ? tr("No project active")
                            : tr("Project %1 currently active").arg(text(timed->title()));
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
