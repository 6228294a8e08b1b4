// SPDX-License-Identifier: MIT
#include "TimingSettings.h"

#include "core/Rounding.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

namespace hourglen {

namespace {

const QString section = QStringLiteral("Timing");
const QString enableKey = QStringLiteral("EnableTimeout");
const QString timeoutKey = QStringLiteral("Timeout");
const QString noticesKey = QStringLiteral("IdleNotices");
constexpr std::int32_t defaultTimeoutMs = 300000;

// An optional sign, decimal digits with an optional decimal point, and an
// optional exponent; ASCII digits only, nothing around them.
bool parseNumber(const QString& text, double& value) {
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!number.match(text).hasMatch()) {
        return false;
    }
    // The C locale, whatever the user's: the stored text always uses a point.
    // A value beyond the double range comes back as an infinity, one too
    // small for it as 0; both are still numbers here.
    value = QLocale::c().toDouble(text);
    return true;
}

} // namespace

void TimingSettings::loadSettings(SettingsStore& store) {
    // Loading turns the switch on but never off.
    if (store.read(section, enableKey) == QLatin1String("True")) {
        enableTimeout = true;
    }
    double value = 0;
    timeoutMs = parseNumber(store.read(section, timeoutKey), value) ? roundToInt32(value)
                                                                    : defaultTimeoutMs;
    // No input can ever have come less than no time ago: a negative timeout
    // would pause for good. It means the shortest one, 0.
    timeoutMs = std::max(timeoutMs, 0);
    // On unless the user turned the notices off.
    idleNotices = store.read(section, noticesKey) != QLatin1String("False");
}

// Every value is tried even when one before it fails; the first failure is
// the one reported.
Status TimingSettings::saveSettings(SettingsStore& store) const {
    const Status enableWritten = store.write(
        section, enableKey, enableTimeout ? QStringLiteral("True") : QStringLiteral("False"));
    const Status timeoutWritten = store.write(section, timeoutKey, QString::number(timeoutMs));
    const Status noticesWritten = store.write(
        section, noticesKey, idleNotices ? QStringLiteral("True") : QStringLiteral("False"));
    for (const Status* written : {&enableWritten, &timeoutWritten}) {
        if (!written->ok()) {
            return *written;
        }
    }
    return noticesWritten;
}

} // namespace hourglen
