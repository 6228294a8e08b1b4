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

    QString read(const QString& section, const QString& key) override;
    Status write(const QString& section, const QString& key, const QString& text) override;

private:
    QString path_;
    QSettings::Format format_;
};

} // namespace hourglen
