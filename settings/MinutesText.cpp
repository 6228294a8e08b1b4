// SPDX-License-Identifier: MIT
#include "MinutesText.h"

#include "core/Rounding.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <string>

namespace hourglen {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r') || c == QLatin1Char('\v') || c == QLatin1Char('\f');
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The text without its blanks, so that "1 0" reads as 10 and "- 3" as -3.
QString withoutBlanks(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isBlank(c)) {
            kept.append(c);
        }
    }
    return kept;
}

} // namespace

QString MinutesText::fromTimeout(std::int32_t timeoutMs) {
    // Integer division truncates toward zero, as the field shows it.
    return QString::number(timeoutMs / 60000);
}

double MinutesText::readMinutes(const QString& text) {
    const QString s = withoutBlanks(text);
    qsizetype i = 0;
    const qsizetype n = s.size();
    std::string number;

    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        number += static_cast<char>(s[i].unicode());
        ++i;
    }
    bool digits = false;
    while (i < n && isDigit(s[i])) {
        number += static_cast<char>(s[i].unicode());
        digits = true;
        ++i;
    }
    if (i < n && s[i] == QLatin1Char('.')) {
        number += '.';
        ++i;
        while (i < n && isDigit(s[i])) {
            number += static_cast<char>(s[i].unicode());
            digits = true;
            ++i;
        }
    }
    if (!digits) {
        return 0;
    }
    // The exponent counts only when digits follow it; "2e" is 2 and "2e+x" 2.
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) {
            exponent += static_cast<char>(s[j].unicode());
            ++j;
        }
        if (j < n && isDigit(s[j])) {
            while (j < n && isDigit(s[j])) {
                exponent += static_cast<char>(s[j].unicode());
                ++j;
            }
            number += exponent;
        }
    }
    // The C locale's reading, whatever the user's: Qt sets the process
    // locale from the environment, so strtod could take "," as the point.
    // Beyond the double range the result is an infinity (or 0 for a tiny
    // value), which toTimeout holds to the 32-bit range.
    bool ok = false;
    return QLocale::c().toDouble(QString::fromLatin1(number), &ok);
}

std::int32_t MinutesText::toTimeout(double minutes) {
    return roundToInt32(minutes * 60000.0);
}

} // namespace hourglen
