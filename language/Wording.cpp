// SPDX-License-Identifier: MIT
#include "language/Wording.h"

#include <QCoreApplication>
#include <QLocale>
#include <limits>

namespace hourglen {

namespace {

std::string utf8(const QString& text) {
    return text.toStdString();
}

} // namespace

QString countedTranslation(const char* context, const char* source, std::int64_t count,
                           const char* comment) {
    if (count >= 0 && count <= std::numeric_limits<int>::max()) {
        return QCoreApplication::translate(context, source, comment, static_cast<int>(count));
    }
    // A translation counts from 0 to the largest int, and plural rules go by
    // the size of a number alone. A stand-in of the same size, or for a count
    // past that range one with the same last six digits, picks the same
    // plural form in every language's rules; the count's own digits then take
    // its place.
    const std::uint64_t size =
        count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    const auto standIn =
        static_cast<int>(size <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                             ? size
                             : size % 1000000 + 1000000);
    QString text = QCoreApplication::translate(context, source, comment, standIn);
    const QLocale locale;
    for (const auto& [from, to] :
         {std::pair{locale.toString(standIn), locale.toString(static_cast<qlonglong>(count))},
          std::pair{QString::number(standIn), QString::number(static_cast<qlonglong>(count))}}) {
        if (const qsizetype at = text.indexOf(from); at >= 0) {
            return text.replace(at, from.size(), to);
        }
    }
    return text;
}

QString countedText(const char* context, const char* one, const char* many, std::int64_t count) {
    return count == 1 ? QCoreApplication::translate(context, one)
                      : countedTranslation(context, many, count);
}

QString worded(const Text& text) {
    if (text.isAsIs()) {
        return QString::fromStdString(text.asIsWords());
    }
    const Pattern& pattern = text.pattern();
    const QString translated =
        pattern.counted ? countedTranslation(pattern.group, pattern.english, text.count())
                        : QCoreApplication::translate(pattern.group, pattern.english);
    const std::vector<TextPart>& parts = text.parts();
    return QString::fromStdString(fillPattern(
        utf8(translated),
        [&parts](int place, bool local) -> std::string {
            if (place >= static_cast<int>(parts.size())) {
                return {};
            }
            const auto& value = parts[static_cast<std::size_t>(place)].value;
            if (const auto* name = std::get_if<std::string>(&value)) {
                return *name;
            }
            if (const auto* number = std::get_if<std::int64_t>(&value)) {
                return local ? utf8(QLocale().toString(static_cast<qlonglong>(*number)))
                             : std::to_string(*number);
            }
            return utf8(worded(*std::get<std::shared_ptr<const Text>>(value)));
        },
        // The translation has put the count in already.
        [](bool local) { return std::string(local ? "%Ln" : "%n"); }));
}

QString worded(const Status& status) {
    return worded(status.text());
}

QString minutesText(std::int64_t minutes) {
    const std::int64_t hours = minutes / 60;
    const std::int64_t rest = minutes - 60 * hours;
    //: The hours of a time figure, as in "2 hrs 5 mins".
    static const char* const hoursWords = QT_TRANSLATE_N_NOOP("Figure", "%n hrs");
    //: The minutes of a time figure, as in "2 hrs 5 mins".
    static const char* const minutesWords = QT_TRANSLATE_N_NOOP("Figure", "%n mins");
    const QString hoursText = countedTranslation("Figure", hoursWords, hours);
    const QString restText = countedTranslation("Figure", minutesWords, rest);
    //: A time figure: %1 is its hours ("2 hrs"), %2 its minutes ("5 mins").
    return QCoreApplication::translate("Figure", "%1 %2").arg(hoursText, restText);
}

} // namespace hourglen
