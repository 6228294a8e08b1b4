// SPDX-License-Identifier: MIT
#pragma once

#include "SettingsStore.h"

#include <QSettings>
#include <QString>

namespace hourglen {

// The user's own settings store: the registry under
// HKEY_CURRENT_USER\Software\Hourglen on Windows, an INI file in the user's
// configuration folder elsewhere. Values are kept as text.
class UserSettingsStore final : public SettingsStore {
public:
    UserSettingsStore();
    // An INI file of the caller's choosing.
    explicit UserSettingsStore(const QString& iniFile);

    // A file in the place of the settings that is no ordinary file (a named
    // pipe, a device, a folder) is never opened, since reading one can wait
    // for ever: it reads as no settings at all, and problem() says why.
    QString read(const QString& section, const QString& key) override;
    Status write(const QString& section, const QString& key, const QString& text) override;
    // Why the last read found no settings to read, in plain words; empty
    // when it found the store, or none at all.
    const QString& problem() const { return problem_; }

private:
    // Empty when the store may be opened.
    QString whyNotOpened() const;

    QString path_;
    QSettings::Format format_;
    QString problem_;
};

} // namespace hourglen
