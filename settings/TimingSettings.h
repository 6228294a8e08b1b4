// SPDX-License-Identifier: MIT
#pragma once

#include "SettingsStore.h"

#include <cstdint>

namespace hourglen {

// The idle-pause switch and the idle timeout, one copy for the program, and
// whether the user is told when a pause of the idle rule begins and ends.
class TimingSettings {
public:
    std::int32_t timeoutMs = 0;
    bool enableTimeout = false;
    bool idleNotices = true;

    void loadSettings(SettingsStore& store);
    // False, with `error` in plain words, when the store could not be written.
    Status saveSettings(SettingsStore& store) const;
};

} // namespace hourglen
