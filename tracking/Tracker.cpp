// SPDX-License-Identifier: MIT
#include "Tracker.h"

#include "ProjectQueries.h"
#include "core/ParallelFor.h"

#include "core/Rounding.h"

#include <QChar>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace hourglen {

namespace {

// Positions and activeIndex are 16-bit, so the catalogue stops here.
constexpr std::size_t maxProjects = std::numeric_limits<std::int16_t>::max();

const QString lastActiveCaption = QStringLiteral("Time spent on last active project:");
const QString currentlyActiveCaption = QStringLiteral("Time spent on currently active project:");

constexpr int activeTimeLeftWhileActive = 2880;
constexpr int activeTimeLeftWhileIdle = 2520;

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Milliseconds from tick `from` to the later tick `to`, across the wrap of
// the 32-bit counter.
std::int64_t ticksElapsed(std::uint32_t from, std::uint32_t to) {
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(to - from));
}

// The part of a name that Windows compares with its device names: up to the
// first dot, less trailing spaces.
QString deviceBase(const QString& name) {
    QString base = name.section(QLatin1Char('.'), 0, 0);
    while (base.endsWith(QLatin1Char(' '))) {
        base.chop(1);
    }
    return base;
}

// Windows opens a device, not a file, for a name whose base is one of these.
bool isDeviceName(const QString& name) {
    const QString base = deviceBase(name).toUpper();
    static const std::array<QString, 4> plain = {QStringLiteral("CON"), QStringLiteral("PRN"),
                                                 QStringLiteral("AUX"), QStringLiteral("NUL")};
    if (std::find(plain.begin(), plain.end(), base) != plain.end()) {
        return true;
    }
    if (base.size() != 4 ||
        !(base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT")))) {
        return false;
    }
    const QChar digit = base.at(3);
    // Windows counts the superscript digits one to three as port numbers too.
    return (digit >= QLatin1Char('1') && digit <= QLatin1Char('9')) || digit == QChar(0x00B9) ||
           digit == QChar(0x00B2) || digit == QChar(0x00B3);
}

} // namespace

Tracker::Tracker(MainView& view, TrayView& tray, FileSystem& fileSystem, const Clock& clock,
                 IdleInput& idle, const TimingSettings& settings, Separators separators)
    : view_(view), tray_(tray), fileSystem_(fileSystem), clock_(clock), idle_(idle),
      settings_(settings), separators_(std::move(separators)), sinceTotals_(fileSystem) {
    view_.reserveCurLastRoom({lastActiveCaption, currentlyActiveCaption});
}

void Tracker::setProjectsDir(const std::string& dir) {
    projectsDir_ = dir;
}

const std::string& Tracker::projectsDir() const {
    return projectsDir_;
}

const std::vector<Project>& Tracker::projects() const {
    return projects_;
}

std::int16_t Tracker::activeIndex() const {
    return activeIndex_;
}

bool Tracker::paused() const {
    return paused_;
}

QString Tracker::formatDateText(Moment m) const {
    return fromUtf8(formatDate(m, separators_));
}

QString Tracker::formatClockText(std::int32_t seconds) const {
    return fromUtf8(formatClock(seconds, separators_));
}

// ---- Catalogue ----

void Tracker::loadProjects() {
    std::vector<std::string> names;
    std::size_t leftOut = 0;
    for (std::string& name : fileSystem_.listOrdinaryFiles(projectsDir_)) {
        if (!isProjectFileName(name)) {
            continue;
        }
        if (projects_.size() + names.size() >= maxProjects) {
            ++leftOut;
            continue;
        }
        names.push_back(std::move(name));
    }
    // Each project reads only its own file, so the files are read side by
    // side; the catalogue, the rows, the menu and the warnings then follow in
    // listing order.
    std::vector<Project> loaded(names.size(), Project(fileSystem_));
    std::vector<Status> results(names.size(), Status::success());
    forEachInParallel(names.size(),
                      [&](std::size_t i) { results[i] = loaded[i].load(projectsDir_, names[i]); });
    projects_.reserve(projects_.size() + loaded.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        projects_.push_back(std::move(loaded[i]));
        const Project& project = projects_.back();
        if (!results[i].ok()) {
            view_.warn(fromUtf8(results[i].reason()));
        }
        addProjectRow(project);
        tray_.appendMenuEntry(fromUtf8(project.title()));
        view_.setActiveEnabled(true);
        view_.setDeleteEnabled(true);
    }
    if (!projects_.empty()) {
        tray_.setMenuDashVisible(true);
    }
    if (leftOut > 0) {
        view_.warn(QStringLiteral("Only the first %1 projects could be loaded; %2 more project "
                                  "files in %3 were left out.")
                       .arg(QString::number(maxProjects), QString::number(leftOut),
                            fromUtf8(projectsDir_)));
    }
}

void Tracker::addProjectRow(const Project& project) {
    view_.appendRow({fromUtf8(project.title()), fromUtf8(formatMinutes(project.getTime())),
                     formatDateText(project.dateStarted()), formatDateText(project.lastActive())});
}

void Tracker::removeProjectRow(std::int16_t position) {
    view_.removeRow(position);
}

QString Tracker::nameProblem(const QString& name) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (const QChar c : name) {
        if (forbidden.contains(c)) {
            // Quoted, so that a colon or a slash reads as the character meant.
            return QStringLiteral("a file name cannot hold the character \"%1\".").arg(c);
        }
    }
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control) {
            return QStringLiteral("a file name cannot hold control characters.");
        }
    }
    if (isDeviceName(name)) {
        return QStringLiteral("Windows keeps the name %1 for a device.").arg(deviceBase(name));
    }
    return {};
}

void Tracker::newProject() {
    const QString name = view_.promptProjectName(QStringLiteral("Enter the name of the project:"));
    if (name.isEmpty()) {
        return;
    }
    if (const QString problem = nameProblem(name); !problem.isEmpty()) {
        view_.warn(QStringLiteral("Project %1 cannot be created: %2").arg(name, problem));
        return;
    }
    const std::string title = name.toStdString();
    if (fileExists(fileSystem_, projectsDir_ + title + ".csv")) {
        view_.warn(QStringLiteral("Project ") + name + QStringLiteral(" already exists."));
        return;
    }
    if (projects_.size() >= maxProjects) {
        view_.warn(QStringLiteral("Project %1 cannot be created: the list already holds %2 "
                                  "projects, the most it can hold.")
                       .arg(name, QString::number(maxProjects)));
        return;
    }
    if (!fileSystem_.directoryExists(projectsDir_)) {
        if (const Status made = fileSystem_.createDirectory(projectsDir_); !made.ok()) {
            view_.warn(QStringLiteral("Project %1 could not be created: %2")
                           .arg(name, fromUtf8(made.reason())));
            return;
        }
    }
    Project project(fileSystem_);
    if (const Status created = project.create(projectsDir_, title); !created.ok()) {
        view_.warn(QStringLiteral("Project %1 could not be created: %2")
                       .arg(name, fromUtf8(created.reason())));
        return;
    }
    projects_.push_back(std::move(project));
    addProjectRow(projects_.back());
    const int position = static_cast<int>(projects_.size());
    if (const int selected = view_.selectedRow(); selected != 0) {
        view_.setRowSelected(selected, false);
    }
    view_.makeSelectedRow(position);
    tray_.appendMenuEntry(fromUtf8(projects_.back().title()));
    tray_.setMenuDashVisible(true);
    view_.setActiveEnabled(true);
    view_.setDeleteEnabled(true);
}

// The position of the project in the selected row; nothing without rows or
// without a current row.
std::optional<std::int16_t> Tracker::selectedProject() const {
    if (view_.rowCount() == 0) {
        return std::nullopt;
    }
    const int selected = view_.selectedRow();
    if (selected < 1 || selected > static_cast<int>(projects_.size())) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(selected);
}

void Tracker::deleteProject() {
    const std::optional<std::int16_t> current = selectedProject();
    if (!current) {
        return;
    }
    const std::int16_t p = *current;
    const QString activeText = QStringLiteral(
        "The currently selected project is active. Stop the project before deleting it.");
    if (p == activeIndex_) {
        view_.warn(activeText);
        return;
    }
    const QString title = fromUtf8(projects_[p - 1].title());
    if (!view_.confirm(QStringLiteral("Are you sure you want to delete the project ") + title +
                       QStringLiteral("? All time information for this project will be lost."))) {
        return;
    }
    // The tray menu stays usable while the question is open and may have made
    // this project active meanwhile.
    if (p == activeIndex_) {
        view_.warn(activeText);
        return;
    }
    Project& project = projects_[p - 1];
    if (const Status removed = project.remove();
        !removed.ok() && fileExists(fileSystem_, project.fileName())) {
        view_.warn(QStringLiteral("Project %1 could not be deleted: %2")
                       .arg(title, fromUtf8(removed.reason())));
        return;
    }
    // Deleted, or the file was already gone: either way the project goes.
    sinceTotals_.forget(project.fileName());
    removeProjectRow(p);
    tray_.removeMenuEntry(p);
    projects_.erase(projects_.begin() + (p - 1));
    if (activeIndex_ > p) {
        --activeIndex_;
    }
    if (projects_.empty()) {
        view_.setActiveEnabled(false);
        view_.setStopEnabled(false);
        view_.setDeleteEnabled(false);
        tray_.setMenuDashVisible(false);
    }
}

// ---- Active timing ----

void Tracker::setActive() {
    if (stopping_ || unloaded_) {
        return;
    }
    const std::optional<std::int16_t> current = selectedProject();
    if (!current) {
        return;
    }
    const std::int16_t p = *current;
    markActiveRow(p);
    if (activeIndex_ > 0) {
        const std::int16_t previous = activeIndex_;
        stopTiming();
        if (p == previous) {
            view_.setRowMarker(p, true);
        }
    }
    activeIndex_ = p;
    tray_.setMenuCheck(p, true);
    Project& project = projects_[p - 1];
    project.active(clock_);
    view_.setRowText(p, MainView::Column::DateStarted, formatDateText(project.dateStarted()));
    view_.setRowText(p, MainView::Column::LastActive, formatDateText(project.lastActive()));
    tray_.updateTrayIcon(TrayState::trayActive, QStringLiteral("Project ") +
                                                    fromUtf8(project.title()) +
                                                    QStringLiteral(" currently active"));
    view_.setCurLastCaption(currentlyActiveCaption);
    view_.setActiveTimeLeft(activeTimeLeftWhileActive);
    view_.setActiveTimeCaption(QStringLiteral("00:00:00"));
    activeSince_ = now(clock_);
    startTick_ = idle_.tickCount();
    elapsedTick_ = startTick_;
    elapsedMs_ = 0;
    // An idle pause that comes before the first tick has followed the input
    // counts from the start of this period, not from a tick of an earlier one.
    pauseTick_ = startTick_;
    view_.setTimerEnabled(true);
    view_.setStopEnabled(true);
    view_.setActiveEnabled(false);
}

void Tracker::markActiveRow(std::int16_t position) {
    if (position < 1 || position > view_.rowCount()) {
        return;
    }
    if (activeIndex_ > 0) {
        view_.setRowMarker(activeIndex_, false);
    }
    view_.setRowMarker(position, true);
    view_.redrawList();
}

void Tracker::stopTiming() {
    if (activeIndex_ == 0 || stopping_) {
        return;
    }
    stopping_ = true;
    const std::int16_t index = activeIndex_;
    view_.setRowMarker(index, false);
    resumeTiming();
    const std::int32_t boundaries = unitsBetween(Unit::Minute, activeSince_, periodEnd());
    // Minute boundaries are counted on the clock, the pauses in real time, so
    // a short period with a pause can come out below zero: a period has no
    // negative length.
    const std::int32_t minutes =
        std::max(0, roundToInt32(static_cast<double>(boundaries) -
                                 static_cast<double>(pausedMs_) / 60000.0));
    recordPeriod(projects_[index - 1], minutes);
    view_.setRowText(index, MainView::Column::TimeSpent,
                     fromUtf8(formatMinutes(projects_[index - 1].getTime())));
    tray_.setMenuCheck(index, false);
    activeIndex_ = 0;
    updateTotal();
    pausedMs_ = 0;
    tray_.updateTrayIcon(TrayState::trayIdle, QStringLiteral("No project active"));
    view_.setCurLastCaption(lastActiveCaption);
    view_.setActiveTimeLeft(activeTimeLeftWhileIdle);
    view_.setTimerEnabled(false);
    view_.setStopEnabled(false);
    view_.setActiveEnabled(true);
    stopping_ = false;
}

void Tracker::recordPeriod(Project& project, std::int32_t minutes) {
    const auto write = [&] {
        // A projects folder deleted meanwhile is made again, as New Project
        // makes it; if that fails, the write below says why.
        if (!fileSystem_.directoryExists(projectsDir_)) {
            fileSystem_.createDirectory(projectsDir_);
        }
        return project.addTime(minutes);
    };
    const QString period =
        QStringLiteral("Period started %1, %2.")
            .arg(formatDateText(project.lastActive()), fromUtf8(formatMinutes(minutes)));
    Status written = write();
    bool toldStandardError = false;
    while (!written.ok()) {
        if (unloaded_ && !toldStandardError) {
            // The program is ending, perhaps because its display is gone, and
            // no one may see the question below: the record goes where the
            // desktop's journal keeps it.
            tellStandardError(
                QStringLiteral("The time of project %1 could not be recorded: %2 %3")
                    .arg(fromUtf8(project.title()), fromUtf8(written.reason()), period));
            toldStandardError = true;
        }
        const QString question =
            QStringLiteral("The time of project %1 could not be recorded: %2\n\n%3\n\n"
                           "Try again? If you give up, this period's time is not recorded.")
                .arg(fromUtf8(project.title()), fromUtf8(written.reason()), period);
        if (!view_.askRetry(question)) {
            return;
        }
        written = write();
    }
    if (toldStandardError) {
        tellStandardError(QStringLiteral("The time of project %1 was recorded after all. %2")
                              .arg(fromUtf8(project.title()), period));
    }
}

void Tracker::tellStandardError(const QString& text) {
    std::fprintf(stderr, "hourglen: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void Tracker::catchUpElapsed() {
    const std::uint32_t tick = idle_.tickCount();
    elapsedMs_ += ticksElapsed(elapsedTick_, tick);
    elapsedTick_ = tick;
}

Moment Tracker::periodEnd() {
    catchUpElapsed();
    const std::int64_t second = activeSince_.secondOfDay() + elapsedMs_ / 1000;
    const std::int64_t day = activeSince_.dayNumber() + second / 86400;
    const Moment counted = Moment::fromDayAndSecond(static_cast<std::int32_t>(day),
                                                    static_cast<std::int32_t>(second % 86400));
    // The start was stamped in whole seconds, so a wall clock that nobody set
    // reads the counted end or the second after it, and it decides, as it
    // always has: the minute boundaries are those the user's clock crossed.
    // A clock set during the period lies further off; the counter decides.
    constexpr std::int32_t clockSlackSeconds = 2;
    const Moment wall = now(clock_);
    const std::int32_t apart = unitsBetween(Unit::Second, counted, wall);
    const bool clockKept = apart >= -clockSlackSeconds && apart <= clockSlackSeconds &&
                           unitsBetween(Unit::Second, activeSince_, wall) >= 0;
    return clockKept ? wall : counted;
}

std::int32_t Tracker::secondsLess(std::int64_t pausedMs) {
    const std::int32_t seconds = unitsBetween(Unit::Second, activeSince_, periodEnd());
    // Seconds are counted on the clock and pauses in real time, which may
    // differ by a fraction of a second: the clock never runs below zero.
    return std::max(
        0, roundToInt32(static_cast<double>(seconds) - static_cast<double>(pausedMs) / 1000.0));
}

// Seconds of the running period so far, its pauses left out.
std::int32_t Tracker::activeSeconds() {
    return secondsLess(pausedMs_);
}

std::int32_t Tracker::secondsSoFar() {
    return secondsLess(pausedMs_ + (paused_ ? ticksElapsed(pauseTick_, idle_.tickCount()) : 0));
}

void Tracker::pauseTiming(bool manual) {
    if (activeIndex_ <= 0) {
        return;
    }
    if (!manual) {
        const std::int32_t active = activeSeconds();
        // The pause counts from the last input, or from the period's start
        // where the input came before it.
        const std::int32_t steppedBack =
            std::max(0, roundToInt32(static_cast<double>(active) -
                                     static_cast<double>(settings_.timeoutMs) / 1000.0));
        view_.setActiveTimeCaption(formatClockText(steppedBack));
    }
    tray_.updateTrayIcon(TrayState::trayPaused, std::nullopt);
    view_.setPausedShown(true);
    paused_ = true;
    manualPause_ = manual;
}

void Tracker::resumeTiming() {
    if (!paused_) {
        return;
    }
    tray_.updateTrayIcon(TrayState::trayActive, std::nullopt);
    view_.setPausedShown(false);
    pausedMs_ += ticksElapsed(pauseTick_, idle_.tickCount());
    paused_ = false;
    manualPause_ = false;
}

void Tracker::tick() {
    if (activeIndex_ <= 0) {
        view_.setTimerEnabled(false);
        return;
    }
    if (stopping_) {
        return;
    }
    // Every tick reads the counter, so that it may wrap any number of times
    // during a long period.
    catchUpElapsed();
    if (!paused_) {
        view_.setActiveTimeCaption(formatClockText(activeSeconds()));
    } else {
        const std::int64_t idleMs = ticksElapsed(pauseTick_, idle_.tickCount()) + pausedMs_;
        view_.setTimeIdleCaption(
            formatClockText(roundToInt32(static_cast<double>(idleMs) / 1000.0)));
    }
    if (manualPause_) {
        return;
    }
    // One reading of the last input serves both uses: every reading may cost
    // a round trip to the display server. Signed, so that an input landing
    // between the two counter readings counts as fresh input rather than as a
    // wrap of the counter.
    const std::uint32_t lastInput = lastInputTick();
    const auto idleMs = static_cast<std::int32_t>(idle_.tickCount() - lastInput);
    if (idleMs <= settings_.timeoutMs) {
        if (paused_) {
            resumeTiming();
        }
        // A pause never begins before its period: input from before the
        // start would count time the period never had.
        pauseTick_ = idleMs > elapsedMs_ ? startTick_ : lastInput;
    } else if (!paused_ && settings_.enableTimeout && idle_.available()) {
        pauseTiming(false);
    }
}

std::uint32_t Tracker::lastInputTick() {
    return idle_.lastInputTick();
}

void Tracker::toggleManualPause() {
    if (stopping_) {
        return;
    }
    if (paused_) {
        resumeTiming();
    } else {
        pauseTick_ = idle_.tickCount();
        pauseTiming(true);
    }
}

void Tracker::menuProjectClick(int k) {
    if (stopping_ || k < 1 || k > static_cast<int>(projects_.size())) {
        return;
    }
    if (const int selected = view_.selectedRow(); selected != k && selected != 0) {
        view_.setRowSelected(selected, false);
    }
    view_.makeSelectedRow(k);
    if (k == activeIndex_) {
        stopTiming();
    } else {
        setActive();
    }
}

int Tracker::positionOf(const QString& title) const {
    const std::optional<std::size_t> found = titleNamed(
        projects_.size(),
        [this](std::size_t i) -> const std::string& { return projects_[i].title(); }, title);
    return found ? static_cast<int>(*found) + 1 : 0;
}

void Tracker::startProject(int k) {
    if (stopping_ || k < 1 || k > static_cast<int>(projects_.size()) || k == activeIndex_) {
        return;
    }
    if (const int selected = view_.selectedRow(); selected != k && selected != 0) {
        view_.setRowSelected(selected, false);
    }
    view_.makeSelectedRow(k);
    setActive();
}

bool Tracker::pauseByHand() {
    if (activeIndex_ == 0) {
        return false;
    }
    if (!paused_) {
        toggleManualPause();
    } else if (!stopping_) {
        manualPause_ = true;
    }
    return true;
}

bool Tracker::resumeByHand() {
    if (activeIndex_ == 0) {
        return false;
    }
    if (paused_) {
        toggleManualPause();
    }
    return true;
}

void Tracker::unload() {
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    stopTiming();
}

// ---- Selection totals ----

void Tracker::updateTotal() {
    const TotalInputs inputs = totalInputs();
    std::int64_t total = 0;
    QStringList unreadable;
    QStringList damaged;
    std::size_t damagedLines = 0;
    if (inputs.option == MainView::SinceOption::AllRecords) {
        for (const int k : inputs.rows) {
            total += projects_[static_cast<std::size_t>(k - 1)].getTime();
        }
    } else {
        std::vector<const Project*> selected;
        selected.reserve(inputs.rows.size());
        for (const int k : inputs.rows) {
            selected.push_back(&projects_[static_cast<std::size_t>(k - 1)]);
        }
        const std::vector<SinceTotals::Minutes> minutes = sinceTotals_.since(selected, inputs.date);
        for (std::size_t i = 0; i < selected.size(); ++i) {
            if (!minutes[i].read.ok()) {
                unreadable << fromUtf8(selected[i]->title());
                continue;
            }
            total += minutes[i].sum;
            if (minutes[i].badLines > 0) {
                damaged << fromUtf8(selected[i]->title());
                damagedLines += minutes[i].badLines;
            }
        }
    }
    QStringList notes;
    if (unreadable.size() == 1) {
        notes << QStringLiteral("%1 could not be read").arg(unreadable.front());
    } else if (unreadable.size() > 1) {
        notes << QStringLiteral("%1 and %2 more could not be read")
                     .arg(unreadable.front(), QString::number(unreadable.size() - 1));
    }
    // The figure counts the other records of such a file; the lines left out
    // are named, as the files now read.
    if (damaged.size() == 1) {
        notes << (damagedLines == 1
                      ? QStringLiteral("1 line of %1 holds no record").arg(damaged.front())
                      : QStringLiteral("%1 lines of %2 hold no record")
                            .arg(QString::number(damagedLines), damaged.front()));
    } else if (damaged.size() > 1) {
        notes << QStringLiteral("lines of %1 and %2 more hold no record")
                     .arg(damaged.front(), QString::number(damaged.size() - 1));
    }
    QString caption = fromUtf8(formatMinutes(clampToInt32(total)));
    if (!notes.isEmpty()) {
        caption += QStringLiteral(" (%1)").arg(notes.join(QStringLiteral("; ")));
    }
    view_.setTotalCaption(caption);
}

Tracker::TotalInputs Tracker::totalInputs() const {
    TotalInputs inputs;
    inputs.option = view_.sinceOption();
    // The date counts only for the mode that reads it.
    if (inputs.option == MainView::SinceOption::SinceDate) {
        inputs.date = view_.datePickerValue();
    }
    const int rows = std::min(view_.rowCount(), static_cast<int>(projects_.size()));
    for (int k = 1; k <= rows; ++k) {
        if (view_.isRowSelected(k)) {
            inputs.rows.push_back(k);
        }
    }
    return inputs;
}

void Tracker::listClick() {
    const int p = view_.selectedRow();
    if (p == 0) {
        return;
    }
    view_.setStopEnabled(p == activeIndex_);
    view_.setActiveEnabled(p != activeIndex_);
    updateTotal();
}

void Tracker::listKeyUp() {
    updateTotal();
}

void Tracker::optionClick(int index) {
    view_.setDatePickerEnabled(index != 0);
    updateTotal();
}

void Tracker::datePickerChange() {
    updateTotal();
}

// ---- Corrected records ----

void Tracker::recordsEdited(std::int16_t position, const RecordEditor& records) {
    if (position < 1 || position > static_cast<int>(projects_.size())) {
        return;
    }
    Project& project = projects_[position - 1];
    project.setTime(clampToInt32(records.totalMinutes()));
    // The running period is not in the file: its start stays the last
    // activity, and without any record it is the first one too, as after a
    // first Set Active, so that its Stop starts the file afresh.
    const bool running = position == activeIndex_;
    if (const std::optional<Moment> first = records.firstStart()) {
        project.setDateStarted(*first);
    } else {
        project.setDateStarted(running ? project.lastActive() : Moment());
    }
    if (!running) {
        project.setLastActive(records.lastStart().value_or(Moment()));
    }
    view_.setRowText(position, MainView::Column::TimeSpent,
                     fromUtf8(formatMinutes(project.getTime())));
    view_.setRowText(position, MainView::Column::DateStarted,
                     formatDateText(project.dateStarted()));
    view_.setRowText(position, MainView::Column::LastActive, formatDateText(project.lastActive()));
    updateTotal();
}

} // namespace hourglen
