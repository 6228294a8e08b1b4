// SPDX-License-Identifier: MIT
#include "LanguageSetting.h"

namespace hourglen {

namespace {

const QString section = QStringLiteral("Interface");
const QString key = QStringLiteral("Language");

} // namespace

QString LanguageSetting::load(SettingsStore& store) {
    // Trimmed, so a value of only blanks counts as empty, just like a missing key.
    return store.read(section, key).trimmed();
}

Status LanguageSetting::save(SettingsStore& store, const QString& code) {
    // An empty code is written too, replacing any earlier choice.
    return store.write(section, key, code);
}

} // namespace hourglen
