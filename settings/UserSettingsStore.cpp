#include "UserSettingsStore.h"

#include "SettingsLocation.h"

namespace hourglen {

namespace {

QString keyPath(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

} // namespace

UserSettingsStore::UserSettingsStore()
    : path_(SettingsLocation::path()), format_(SettingsLocation::format()) {}

UserSettingsStore::UserSettingsStore(const QString& iniFile)
    : path_(iniFile), format_(QSettings::IniFormat) {}

// Each call opens the store afresh: a read sees what another copy of the
// program stored meanwhile, and one failed write leaves no error behind for
// the next.
QString UserSettingsStore::read(const QString& section, const QString& key) {
    const QSettings settings(path_, format_);
    return settings.value(keyPath(section, key)).toString();
}

bool UserSettingsStore::write(const QString& section, const QString& key, const QString& text,
                              QString& error) {
    QSettings settings(path_, format_);
    settings.setValue(keyPath(section, key), text);
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError:
        return true;
    case QSettings::AccessError:
        error = QStringLiteral("The settings could not be saved in %1: it cannot be written.")
                    .arg(settings.fileName());
        return false;
    case QSettings::FormatError:
        error = QStringLiteral("The settings could not be saved in %1: its content is not in "
                               "the expected form.")
                    .arg(settings.fileName());
        return false;
    }
    error = QStringLiteral("The settings could not be saved in %1.").arg(settings.fileName());
    return false;
}

} // namespace hourglen
