#include "FakeSettingsStore.h"

namespace hourglen {

QString FakeSettingsStore::read(const QString& section, const QString& key) {
    return values.value(section + QLatin1Char('/') + key);
}

bool FakeSettingsStore::write(const QString& section, const QString& key, const QString& text,
                              QString& error) {
    if (failWrites) {
        error = QStringLiteral("The settings file cannot be written.");
        return false;
    }
    const QString path = section + QLatin1Char('/') + key;
    values[path] = text;
    writes << path + QLatin1Char('=') + text;
    return true;
}

} // namespace hourglen
