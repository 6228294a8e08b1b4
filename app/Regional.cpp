// SPDX-License-Identifier: MIT
#include "app/Regional.h"

#include <QLocale>
#include <QString>

namespace hourglen {

namespace {

// The first character of a date or time format that is no field letter: the
// user's regional separator.
std::string separatorOf(const QString& format, const char* fallback) {
    for (const QChar c : format) {
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\'')) {
            return QString(c).toStdString();
        }
    }
    return fallback;
}

} // namespace

Separators regionalSeparators() {
    const QLocale locale;
    return {separatorOf(locale.dateFormat(QLocale::ShortFormat), "/"),
            separatorOf(locale.timeFormat(QLocale::ShortFormat), ":")};
}

} // namespace hourglen
