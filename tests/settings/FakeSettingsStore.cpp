// SPDX-License-Identifier: MIT
#include "FakeSettingsStore.h"

namespace hourglen {

QString FakeSettingsStore::read(const QString& section, const QString& key) {
    return values.value(section + QLatin1Char('/') + key);
}

Status FakeSettingsStore::write(const QString& section, const QString& key, const QString& text) {
    if (failWrites) {
        return Status::failure(Text::asIs("The settings file cannot be written."));
    }
    const QString path = section + QLatin1Char('/') + key;
    values[path] = text;
    writes << path + QLatin1Char('=') + text;
    return Status::success();
}

} // namespace hourglen
