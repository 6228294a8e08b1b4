// SPDX-License-Identifier: MIT
#include "TrackerFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace hourglen {

namespace {
// Sets up a Tracker on fakes for its view, clocks and background work, while its project files are
// real ones in a temporary directory. A test writes its files and sets the time first, then calls
// startTracker, which loads what is on disk. Until then tracker_ is null, so clicks, picks and
// steps with the timer on must come later. The clock and the idle counter move together only in
// stepTo, which also fires the tracker's tick.
constexpr CivilTime testDay{2026, 3, 2, 0, 0, 0};
}

TrackerFixture::TrackerFixture() : projectsDir_(temp_.path() + "projects/") {
    settings_.timeoutMs = 300000;
    settings_.enableTimeout = true;
    setTime(9, 0, 0);
    idle_.start(100000);
}

void TrackerFixture::startTracker() {
    tracker_ = std::make_unique<Tracker>(view_, view_, ticker_, background_, fileSystem_, clock_,
                                         idle_, settings_, projectsDir_);
    tracker_->loadProjects();
    tracker_->updateTotal();
}

void TrackerFixture::setTime(int hour, int minute, int second) {
    CivilTime time = testDay;
    time.hour = hour;
    time.minute = minute;
    time.second = second;
    clock_.set(time);
}

int TrackerFixture::secondOfDay() const {
    const CivilTime time = clock_.localNow();
    return time.hour * 3600 + time.minute * 60 + time.second;
}

void TrackerFixture::stepTo(int hour, int minute, int second,
                            const std::function<void(int)>& afterTick) {
    const int target = hour * 3600 + minute * 60 + second;
    // Both sides are seconds since midnight, 10:07:30 being 36450, so a run of steps cannot cross
    // midnight.
    ASSERT_GE(target, secondOfDay());
    while (secondOfDay() < target) {
        clock_.advance(1);
        idle_.advance(1000);
        if (ticker_.ticking) {
            tracker_->tick();
        }
        if (afterTick) {
            // Input reported here comes after this second's tick, so the tracker can see it one
            // tick later at the earliest.
            afterTick(secondOfDay());
        }
    }
}

void TrackerFixture::writeProjectFile(const std::string& fileName, const std::string& content) {
    std::filesystem::create_directories(nativePath(projectsDir_));
    // Binary mode keeps the "\r\n" of the records as written on every platform, and opening the
    // file drops what it held before.
    std::ofstream out(nativePath(projectsDir_ + fileName), std::ios::binary);
    out << content;
}

std::string TrackerFixture::projectFile(const std::string& fileName) const {
    std::ifstream in(nativePath(projectsDir_ + fileName), std::ios::binary);
    // A file that is missing reads as an empty string, just as an empty file does;
    // projectFileExists tells the two apart.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TrackerFixture::projectFileExists(const std::string& fileName) const {
    return std::filesystem::is_regular_file(nativePath(projectsDir_ + fileName));
}

int TrackerFixture::positionOf(const QString& title) const {
    for (int k = 1; k <= view_.rowCount(); ++k) {
        if (view_.rowText(k, FakeView::Column::Project) == title) {
            return k;
        }
    }
    return 0;
}

void TrackerFixture::clickProject(const QString& title) {
    const int position = positionOf(title);
    ASSERT_NE(position, 0) << title.toStdString();
    view_.clickRow(position);
    tracker_->selectionClicked();
}

int TrackerFixture::activePosition() const {
    const std::optional<ProjectId> active = tracker_->activeProject();
    return active ? view_.positionOf(*active) : 0;
}

void TrackerFixture::pickInTray(int position) {
    const bool listed = position >= 1 && position <= static_cast<int>(view_.menu.size());
    tracker_->trayProjectPicked(listed ? view_.menu[position - 1].id : ProjectId{1000000});
}

void TrackerFixture::newProjectNamed(const QString& name) {
    view_.names.push_back(name);
    tracker_->newProject();
}

} // namespace hourglen
