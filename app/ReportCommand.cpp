// SPDX-License-Identifier: MIT
#include "app/ReportCommand.h"

#include "core/Project.h"
#include "core/Report.h"
#include "core/ReportCsv.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <optional>
#include <vector>

namespace hourglen {

namespace {

constexpr int exitDone = 0;
constexpr int exitRefused = 1;
constexpr int exitUsage = 2;

// The most figures (rows times the projects' and the total's columns) that a
// report prints; a hundred years by day for a dozen projects.
constexpr std::int64_t mostFigures = 500000;

struct Chosen {
    QString title;
    DayTotals totals;
};

QString iso(std::int32_t day) {
    return QString::fromStdString(isoDate(day));
}

QString periodText(const Report& report, std::size_t index) {
    const Report::Period& period = report.period(index);
    if (report.grouping() == Grouping::Day) {
        return iso(period.first);
    }
    const QString first = iso(period.first);
    const QString last = iso(period.last);
    // A whole month is named by its year and month alone.
    if (report.grouping() == Grouping::Month && first.endsWith(QLatin1String("-01")) &&
        periodStart(Grouping::Month, period.last + 1, 1) == period.last + 1) {
        return first.left(7);
    }
    return first + QStringLiteral("..") + last;
}

QString minutesText(std::int64_t minutes) {
    return QString::fromStdString(formatReportMinutes(minutes));
}

void printText(const Report& report, const QStringList& titles, QTextStream& out) {
    std::vector<QStringList> rows;
    QStringList header{QStringLiteral("Period")};
    header << titles << QStringLiteral("Total");
    rows.push_back(header);
    for (std::size_t i = 0; i < report.periodCount(); ++i) {
        QStringList row{periodText(report, i)};
        for (std::size_t p = 0; p < report.projectCount(); ++p) {
            row << minutesText(report.minutes(i, p));
        }
        row << minutesText(report.periodTotal(i));
        rows.push_back(row);
    }
    QStringList totals{QStringLiteral("Total")};
    for (std::size_t p = 0; p < report.projectCount(); ++p) {
        totals << minutesText(report.projectTotal(p));
    }
    totals << minutesText(report.total());
    rows.push_back(totals);

    std::vector<qsizetype> widths(static_cast<std::size_t>(header.size()), 0);
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], row[c].size());
        }
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QString line;
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const auto width = static_cast<int>(widths[static_cast<std::size_t>(c)]);
            // Names to the left, figures to the right, as in the window.
            line += c == 0 ? rows[r][c].leftJustified(width)
                           : QStringLiteral("  ") + (r == 0 ? rows[r][c].leftJustified(width)
                                                            : rows[r][c].rightJustified(width));
        }
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
        out << line << '\n';
    }
    out << '\n'
        << "Each period counts in the day it began; one that runs past midnight is not split.\n"
        << "A period being timed now is not in the files yet and is not counted.\n";
}

void printJson(const Report& report, const QStringList& titles, const QString& by,
               QTextStream& out) {
    QJsonObject root;
    const DayRange range = report.range();
    root[QStringLiteral("from")] = range.empty() ? QJsonValue() : QJsonValue(iso(range.first));
    root[QStringLiteral("to")] = range.empty() ? QJsonValue() : QJsonValue(iso(range.last));
    root[QStringLiteral("by")] = by;
    root[QStringLiteral("projects")] = QJsonArray::fromStringList(titles);
    QJsonArray periods;
    for (std::size_t i = 0; i < report.periodCount(); ++i) {
        QJsonArray minutes;
        for (std::size_t p = 0; p < report.projectCount(); ++p) {
            minutes.append(static_cast<qint64>(report.minutes(i, p)));
        }
        periods.append(
            QJsonObject{{QStringLiteral("from"), iso(report.period(i).first)},
                        {QStringLiteral("to"), iso(report.period(i).last)},
                        {QStringLiteral("minutes"), minutes},
                        {QStringLiteral("total"), static_cast<qint64>(report.periodTotal(i))}});
    }
    root[QStringLiteral("periods")] = periods;
    QJsonArray totals;
    for (std::size_t p = 0; p < report.projectCount(); ++p) {
        totals.append(static_cast<qint64>(report.projectTotal(p)));
    }
    root[QStringLiteral("totals")] = totals;
    root[QStringLiteral("total")] = static_cast<qint64>(report.total());
    out << QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<std::int32_t> dateOption(const QCommandLineParser& parser, const QString& name,
                                       QTextStream& err, bool& bad) {
    if (!parser.isSet(name)) {
        return std::nullopt;
    }
    std::int32_t day = 0;
    const QString text = parser.value(name);
    if (!parseIsoDate(text.toStdString(), day)) {
        err << "hourglen report: --" << name << " " << text
            << " is no date; write it as YYYY-MM-DD.\n";
        bad = true;
        return std::nullopt;
    }
    return day;
}

} // namespace

int runReportCommand(const QStringList& arguments, FileSystem& fileSystem,
                     const std::string& projectsDir, int firstDayOfWeek, QTextStream& out,
                     QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints the recorded time of the named projects, or of all of them, by "
                       "day, week or month."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    const QCommandLineOption from(QStringLiteral("from"),
                                  QStringLiteral("First day, YYYY-MM-DD (default: the first "
                                                 "day with a record)."),
                                  QStringLiteral("DATE"));
    const QCommandLineOption to(QStringLiteral("to"),
                                QStringLiteral("Last day, YYYY-MM-DD (default: the last day "
                                               "with a record)."),
                                QStringLiteral("DATE"));
    const QCommandLineOption by(QStringLiteral("by"),
                                QStringLiteral("Grouping: day, week or month (default)."),
                                QStringLiteral("day|week|month"), QStringLiteral("month"));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("Output: text (default), csv or json."),
                                    QStringLiteral("text|csv|json"), QStringLiteral("text"));
    parser.addOptions({help, from, to, by, format});
    parser.addPositionalArgument(QStringLiteral("TITLE"),
                                 QStringLiteral("Projects to report (default: all)."),
                                 QStringLiteral("[TITLE...]"));

    QStringList all{QStringLiteral("hourglen report")};
    all << arguments;
    if (!parser.parse(all)) {
        err << "hourglen report: " << parser.errorText() << '\n';
        return exitUsage;
    }
    if (parser.isSet(help)) {
        // Qt's usage line names the executable alone; this one names the command.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: hourglen report [--from DATE] [--to DATE] "
                                    "[--by day|week|month] [--format text|csv|json] [TITLE...]"));
        out << text;
        return exitDone;
    }

    bool bad = false;
    const QString byText = parser.value(by);
    const QStringList groupings{QStringLiteral("day"), QStringLiteral("week"),
                                QStringLiteral("month")};
    if (!groupings.contains(byText)) {
        err << "hourglen report: --by " << byText << " is not one of day, week, month.\n";
        bad = true;
    }
    const QString formatText = parser.value(format);
    if (!QStringList{QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")}
             .contains(formatText)) {
        err << "hourglen report: --format " << formatText << " is not one of text, csv, json.\n";
        bad = true;
    }
    const std::optional<std::int32_t> first = dateOption(parser, QStringLiteral("from"), err, bad);
    const std::optional<std::int32_t> last = dateOption(parser, QStringLiteral("to"), err, bad);
    if (first && last && *last < *first) {
        err << "hourglen report: --from " << parser.value(from) << " lies after --to "
            << parser.value(to) << ".\n";
        bad = true;
    }
    if (bad) {
        return exitUsage;
    }

    // The projects as the catalogue finds them, in its order.
    std::vector<std::pair<QString, std::string>> files;
    for (const std::string& name : fileSystem.listOrdinaryFiles(projectsDir)) {
        if (isProjectFileName(name)) {
            files.emplace_back(QString::fromStdString(name.substr(0, name.size() - 4)),
                               projectsDir + name);
        }
    }
    std::vector<std::pair<QString, std::string>> wanted;
    int code = exitDone;
    if (parser.positionalArguments().isEmpty()) {
        wanted = files;
    }
    for (const QString& title : parser.positionalArguments()) {
        const auto found = std::find_if(files.begin(), files.end(),
                                        [&](const auto& file) { return file.first == title; });
        if (found == files.end()) {
            err << "hourglen report: There is no project named \"" << title << "\".\n";
            code = exitRefused;
        } else if (std::none_of(wanted.begin(), wanted.end(),
                                [&](const auto& file) { return file.first == title; })) {
            wanted.push_back(*found);
        }
    }
    if (code != exitDone) {
        return code;
    }

    std::vector<Chosen> chosen;
    for (const auto& [title, fileName] : wanted) {
        Chosen project{title, {}};
        if (Status read = readDayTotals(fileSystem, fileName, project.totals); !read.ok()) {
            err << "hourglen report: Not counted: " << QString::fromStdString(read.reason())
                << '\n';
            code = exitRefused;
            continue;
        }
        if (project.totals.badLines() > 0) {
            err << "hourglen report: "
                << QString::fromStdString(project.totals.badLinesNote(fileName)) << '\n';
        }
        chosen.push_back(std::move(project));
    }

    DayRange span;
    std::vector<const DayTotals*> totals;
    QStringList titles;
    for (const Chosen& project : chosen) {
        totals.push_back(&project.totals);
        titles << project.title;
        const DayRange days = project.totals.span();
        if (!days.empty()) {
            span = span.empty()
                       ? days
                       : DayRange{std::min(span.first, days.first), std::max(span.last, days.last)};
        }
    }
    // A missing end comes from the records, or from the other end when there
    // are none; with neither, the range holds no day.
    DayRange range = span;
    if (first) {
        range.first = *first;
        range.last = last ? *last : span.empty() ? *first : span.last;
    } else if (last) {
        range.first = span.empty() ? *last : span.first;
        range.last = *last;
    }
    const auto grouping = static_cast<Grouping>(groupings.indexOf(byText));
    // Each figure of the table takes a few hundred bytes on its way out, the
    // more as JSON: a table of every day of the years 100 to 9999 would take
    // gigabytes. One that large is refused before anything is made of it.
    const std::int64_t rows = periodCount(range, grouping, firstDayOfWeek);
    const auto columns = static_cast<std::int64_t>(chosen.size()) + 1;
    if (rows * columns > mostFigures) {
        err << "hourglen report: From " << iso(range.first) << " to " << iso(range.last) << " by "
            << byText << " the table has " << QLocale::c().toString(static_cast<qint64>(rows))
            << " rows of " << columns << (columns == 1 ? " figure" : " figures")
            << ", more than the " << QLocale::c().toString(static_cast<qint64>(mostFigures))
            << " figures a report prints. Choose a shorter range (--from, --to) or longer periods "
               "(--by week or month).\n";
        return exitUsage;
    }
    const Report report(totals, range, grouping, firstDayOfWeek);

    if (formatText == QLatin1String("csv")) {
        std::vector<std::string> names;
        for (const QString& title : titles) {
            names.push_back(title.toStdString());
        }
        out << QString::fromStdString(reportCsv(report, names, FigureUnit::Minutes));
    } else if (formatText == QLatin1String("json")) {
        printJson(report, titles, byText, out);
    } else {
        printText(report, titles, out);
    }
    out.flush();
    err.flush();
    return code;
}

} // namespace hourglen
