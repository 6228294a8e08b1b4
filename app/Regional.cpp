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
    // The user's regional settings, whatever language the program is shown in.
    const QLocale locale = QLocale::system();
    return {separatorOf(locale.dateFormat(QLocale::ShortFormat), "/"),
            separatorOf(locale.timeFormat(QLocale::ShortFormat), ":")};
}

} // namespace hourglen
