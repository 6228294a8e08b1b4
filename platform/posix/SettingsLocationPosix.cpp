// SPDX-License-Identifier: MIT
#include "platform/SettingsLocation.h"

#include <QStandardPaths>

namespace hourglen {

QSettings::Format SettingsLocation::format() {
    return QSettings::IniFormat;
}

// Hourglen/Hourglen.ini in the user's configuration folder, where QSettings
// keeps an INI store of the user's scope. Made up here rather than asked of a
// QSettings, which would read the file first, whatever it is.
QString SettingsLocation::path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Hourglen/Hourglen.ini");
}

} // namespace hourglen
