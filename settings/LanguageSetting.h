// SPDX-License-Identifier: MIT
#pragma once

#include "SettingsStore.h"

#include <QString>

namespace hourglen {

// The language chosen in Settings, kept in the store beside the timing
// settings under a key of its own: a language's code, or empty to follow
// the system's languages.
class LanguageSetting {
public:
    static QString load(SettingsStore& store);
    static Status save(SettingsStore& store, const QString& code);
};

} // namespace hourglen
