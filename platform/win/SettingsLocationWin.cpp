// SPDX-License-Identifier: MIT
#include "platform/SettingsLocation.h"

namespace hourglen {

QSettings::Format SettingsLocation::format() {
    return QSettings::NativeFormat;
}

QString SettingsLocation::path() {
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Hourglen");
}

} // namespace hourglen
