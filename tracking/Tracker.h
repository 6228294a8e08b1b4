#pragma once

#include "MainView.h"
#include "TrayView.h"
#include "core/Clock.h"
#include "core/FileSystem.h"
#include "core/Moment.h"
#include "core/Project.h"
#include "platform/IdleInput.h"
#include "settings/TimingSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hourglen {

// The catalogue of projects and the active timing, bound to the window and the
// tray only through MainView and TrayView. Every handler of the program's
// controls lands in one of these members.
class Tracker {
public:
    Tracker(MainView& view, TrayView& tray, FileSystem& fileSystem, const Clock& clock,
            IdleInput& idle, const TimingSettings& settings, Separators separators = {});

    // Set once, before loadProjects; ends with the path separator.
    void setProjectsDir(const std::string& dir);
    const std::string& projectsDir() const;

    // Catalogue.
    void loadProjects();
    void newProject();
    void deleteProject();
    const std::vector<Project>& projects() const;
    std::int16_t activeIndex() const;

    // Active timing.
    void setActive();
    void stopTiming();
    void markActiveRow(std::int16_t position);
    void pauseTiming(bool manual);
    void resumeTiming();
    void tick();
    std::uint32_t lastInputTick();
    bool paused() const;
    // The tray's middle button: pause by hand, or end any pause.
    void toggleManualPause();
    // A pick of tray-menu project entry k.
    void menuProjectClick(int k);
    // The program is ending: records a running period, once.
    void unload();

    // Selection totals and their events.
    void updateTotal();
    void listClick();
    void listKeyUp();
    void optionClick(int index);
    void datePickerChange();

private:
    // Defined by the implementation.
};

} // namespace hourglen
