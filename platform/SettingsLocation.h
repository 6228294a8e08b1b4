// SPDX-License-Identifier: MIT
#pragma once

#include <QSettings>
#include <QString>

namespace hourglen {

// Where the user's settings of the program live on this platform.
class SettingsLocation {
public:
    static QSettings::Format format();
    // The path that QSettings opens with format().
    static QString path();
};

} // namespace hourglen
