// SPDX-License-Identifier: MIT
#include "platform/SettingsLocation.h"

namespace hourglen {

QSettings::Format SettingsLocation::format() {
    return QSettings::IniFormat;
}

// Hourglen/Hourglen.ini in the user's configuration folder.
QString SettingsLocation::path() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Hourglen"),
                     QStringLiteral("Hourglen"))
        .fileName();
}

} // namespace hourglen
