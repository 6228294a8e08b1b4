#pragma once

#include <QString>

namespace hourglen {

// A per-user store of text values addressed by section and key, under the
// program's own name.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // A missing key reads as the empty text.
    virtual QString read(const QString& section, const QString& key) = 0;
    // False, with `error` in plain words, when the store cannot be written.
    virtual bool write(const QString& section, const QString& key, const QString& text,
                       QString& error) = 0;
};

} // namespace hourglen
