// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SettingsStore.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace hourglen {

// Settings kept in memory; every write is logged, and writes can be made to fail.
class FakeSettingsStore final : public SettingsStore {
public:
    QString read(const QString& section, const QString& key) override;
    Status write(const QString& section, const QString& key, const QString& text) override;

    QMap<QString, QString> values; // "Section/Key" to text
    QStringList writes;            // "Section/Key=text", in order
    bool failWrites = false;
};

} // namespace hourglen
