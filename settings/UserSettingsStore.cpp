// SPDX-License-Identifier: MIT
#include "UserSettingsStore.h"

#include "platform/SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace hourglen {

namespace {

QString keyPath(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

// The store as the user looks for it: a file in the platform's own separators
// (QSettings gives slashes on Windows too), or the registry key.
QString shownPath(const QSettings& settings) {
    return QDir::toNativeSeparators(settings.fileName());
}

// Words made in the user's language already.
Status failure(const QString& reason) {
    return Status::failure(Text::asIs(reason.toStdString()));
}

} // namespace

UserSettingsStore::UserSettingsStore()
    : path_(SettingsLocation::path()), format_(SettingsLocation::format()) {}

UserSettingsStore::UserSettingsStore(const QString& iniFile)
    : path_(iniFile), format_(QSettings::IniFormat) {}

QString UserSettingsStore::whyNotOpened() const {
    // Only a file holds an INI store; the registry is no file.
    if (format_ != QSettings::IniFormat) {
        return {};
    }
    const QFileInfo file(path_);
    if (!file.exists() || file.isFile()) {
        return {};
    }
    return QCoreApplication::translate("UserSettingsStore",
                                       "The settings file %1 is no ordinary file, so it was not "
                                       "read; the default settings hold.")
        .arg(path_);
}

// Each call opens the store afresh: a read sees what another copy of the
// program stored meanwhile, and one failed write leaves no error behind for
// the next.
QString UserSettingsStore::read(const QString& section, const QString& key) {
    problem_ = whyNotOpened();
    if (!problem_.isEmpty()) {
        return {};
    }
    const QSettings settings(path_, format_);
    return settings.value(keyPath(section, key)).toString();
}

Status UserSettingsStore::write(const QString& section, const QString& key, const QString& text) {
    if (!whyNotOpened().isEmpty()) {
        return failure(QCoreApplication::translate(
                           "UserSettingsStore", "The settings could not be saved in %1: it is no "
                                                "ordinary file.")
                           .arg(path_));
    }
    QSettings settings(path_, format_);
    settings.setValue(keyPath(section, key), text);
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError:
        return Status::success();
    case QSettings::AccessError:
        return failure(
            QCoreApplication::translate("UserSettingsStore",
                                        "The settings could not be saved in %1: it cannot be "
                                        "written.")
                .arg(shownPath(settings)));
    case QSettings::FormatError:
        return failure(QCoreApplication::translate("UserSettingsStore",
                                                   "The settings could not be saved in %1: its "
                                                   "content is not in the expected form.")
                           .arg(shownPath(settings)));
    }
    return failure(
        QCoreApplication::translate("UserSettingsStore", "The settings could not be saved in %1.")
            .arg(shownPath(settings)));
}

} // namespace hourglen
