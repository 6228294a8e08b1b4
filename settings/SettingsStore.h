// SPDX-License-Identifier: MIT
#pragma once

#include "core/Status.h"

#include <QString>

namespace hourglen {

// A per-user store of text values addressed by section and key, under the
// program's own name.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // A missing key reads as the empty text.
    virtual QString read(const QString& section, const QString& key) = 0;
    // A failure says in plain words why the store cannot be written.
    virtual Status write(const QString& section, const QString& key, const QString& text) = 0;
};

} // namespace hourglen
