// SPDX-License-Identifier: MIT
#include "app/ReportCommand.h"

#include "app/CommandLine.h"
#include "app/TextTable.h"
#include "core/Catalogue.h"
#include "core/ProjectName.h"
#include "core/Report.h"
#include "core/ReportCsv.h"
#include "language/Wording.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace hourglen {

namespace {

// The most figures (rows times the projects' and the total's columns) that a
// report prints; a hundred years by day for a dozen projects.
constexpr std::int64_t mostFigures = 500000;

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

QString reportText(const Report& report, const QStringList& titles) {
    // Names to the left, figures to the right, as in the window.
    QList<TextTable::Align> columns{TextTable::Align::Left};
    for (qsizetype c = 0; c <= titles.size(); ++c) {
        columns << TextTable::Align::Right;
    }
    TextTable table(columns);
    const QString total = QCoreApplication::translate("ReportCommand", "Total");
    table.addRow(QStringList{QCoreApplication::translate("ReportCommand", "Period")} + titles +
                 QStringList{total});
    for (std::size_t i = 0; i < report.periodCount(); ++i) {
        QStringList row{periodText(report, i)};
        for (std::size_t p = 0; p < report.projectCount(); ++p) {
            row << minutesText(report.minutes(i, p));
        }
        row << minutesText(report.periodTotal(i));
        table.addRow(row);
    }
    QStringList totals{total};
    for (std::size_t p = 0; p < report.projectCount(); ++p) {
        totals << minutesText(report.projectTotal(p));
    }
    totals << minutesText(report.total());
    table.addRow(totals);
    return table.text() + QLatin1Char('\n') +
           QCoreApplication::translate("ReportCommand",
                                       "Each period counts in the day it began; "
                                       "one that runs past midnight is not split.") +
           QLatin1Char('\n') +
           QCoreApplication::translate("ReportCommand", "A period being timed now is not in the "
                                                        "files yet and is not counted.") +
           QLatin1Char('\n');
}

QString reportJson(const Report& report, const QStringList& titles, const QString& by) {
    QJsonObject root;
    root[QStringLiteral("version")] = answerShapeVersion;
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
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

const QStringList groupings{QStringLiteral("day"), QStringLiteral("week"), QStringLiteral("month")};
const QStringList formats{QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")};

std::optional<std::int32_t> dateOption(const QCommandLineParser& parser, const QString& name,
                                       QString& usage) {
    if (!parser.isSet(name)) {
        return std::nullopt;
    }
    std::int32_t day = 0;
    const QString text = parser.value(name);
    if (!parseIsoDate(text.toStdString(), day)) {
        usage += QCoreApplication::translate("ReportCommand",
                                             "--%1 %2 is no date; write it as YYYY-MM-DD.")
                     .arg(name, text) +
                 QLatin1Char('\n');
        return std::nullopt;
    }
    return day;
}

} // namespace

ReportRequest parseReport(const QStringList& words, bool json) {
    ReportRequest request;
    QCommandLineParser parser;
    // The options of the command's table, which --help lists.
    for (const CommandOption& option : findCommand(QStringLiteral("report"))->options) {
        parser.addOption(
            option.valueName.isEmpty()
                ? QCommandLineOption(option.name, option.description)
                : QCommandLineOption(option.name, option.description, option.valueName));
    }
    if (!parser.parse(QStringList{QStringLiteral("hourglen report")} + words)) {
        request.usage = parser.errorText() + QLatin1Char('\n');
        return request;
    }
    const QString byText =
        parser.isSet(QStringLiteral("by")) ? parser.value(QStringLiteral("by")) : groupings[2];
    if (!groupings.contains(byText)) {
        request.usage +=
            QCoreApplication::translate("ReportCommand", "--by %1 is not one of day, week, month.")
                .arg(byText) +
            QLatin1Char('\n');
    } else {
        request.grouping = static_cast<Grouping>(groupings.indexOf(byText));
    }
    // --json asks for JSON where --format does not say otherwise.
    const bool formatSet = parser.isSet(QStringLiteral("format"));
    const QString formatText = formatSet ? parser.value(QStringLiteral("format"))
                               : json || parser.isSet(QStringLiteral("json"))
                                   ? QStringLiteral("json")
                                   : formats[0];
    if (!formats.contains(formatText)) {
        request.usage += QCoreApplication::translate("ReportCommand",
                                                     "--format %1 is not one of text, csv, json.")
                             .arg(formatText) +
                         QLatin1Char('\n');
    } else {
        request.format = static_cast<ReportRequest::Format>(formats.indexOf(formatText));
    }
    request.from = dateOption(parser, QStringLiteral("from"), request.usage);
    request.to = dateOption(parser, QStringLiteral("to"), request.usage);
    if (request.from && request.to && *request.to < *request.from) {
        request.usage +=
            QCoreApplication::translate("ReportCommand", "--from %1 lies after --to %2.")
                .arg(parser.value(QStringLiteral("from")), parser.value(QStringLiteral("to"))) +
            QLatin1Char('\n');
    }
    request.titles = parser.positionalArguments();
    return request;
}

CommandReply runReport(const ReportRequest& request, FileSystem& fileSystem,
                       const std::string& projectsDir, int firstDayOfWeek) {
    CommandReply reply;
    if (!request.usage.isEmpty()) {
        return {ExitCode::Usage, {}, request.usage};
    }

    // The projects as the catalogue finds them, in its order.
    const Catalogue::Listing listing = Catalogue::listFolder(fileSystem, projectsDir);
    QStringList listed;
    for (const std::string& name : listing.names) {
        listed << QString::fromStdString(projectTitleOf(name));
    }
    std::vector<std::size_t> wanted;
    if (request.titles.isEmpty()) {
        for (std::size_t i = 0; i < listing.names.size(); ++i) {
            wanted.push_back(i);
        }
    }
    for (const QString& title : request.titles) {
        const qsizetype found = listed.indexOf(title);
        if (found < 0) {
            reply.err +=
                QCoreApplication::translate("ReportCommand", "There is no project named \"%1\".")
                    .arg(title) +
                QLatin1Char('\n');
            reply.exitCode = ExitCode::Refused;
        } else if (std::find(wanted.begin(), wanted.end(), static_cast<std::size_t>(found)) ==
                   wanted.end()) {
            wanted.push_back(static_cast<std::size_t>(found));
        }
    }
    if (reply.exitCode != ExitCode::Done) {
        return reply;
    }
    if (listing.leftOut > 0) {
        reply.err +=
            worded(Catalogue::leftOutWarning(listing.leftOut, projectsDir)) + QLatin1Char('\n');
        if (request.titles.isEmpty()) {
            reply.exitCode = ExitCode::Refused;
        }
    }

    // Each file on a thread of its own, as the window reads them.
    std::vector<std::string> fileNames;
    for (const std::size_t i : wanted) {
        fileNames.push_back(projectsDir + listing.names[i]);
    }
    std::vector<DayTotals> read;
    const std::vector<Status> statuses = readAllDayTotals(fileSystem, fileNames, read);
    std::vector<const DayTotals*> totals;
    QStringList titles;
    DayRange span;
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        if (!statuses[k].ok()) {
            //: %1 says which file could not be read, and why.
            reply.err += QCoreApplication::translate("ReportCommand", "Not counted: %1")
                             .arg(worded(statuses[k])) +
                         QLatin1Char('\n');
            reply.exitCode = ExitCode::Refused;
            continue;
        }
        if (read[k].badLines() > 0) {
            reply.err += worded(read[k].badLinesNote(fileNames[k])) + QLatin1Char('\n');
        }
        totals.push_back(&read[k]);
        titles << listed[static_cast<qsizetype>(wanted[k])];
        const DayRange days = read[k].span();
        if (!days.empty()) {
            span = span.empty()
                       ? days
                       : DayRange{std::min(span.first, days.first), std::max(span.last, days.last)};
        }
    }
    // A missing end comes from the records, or from the other end when there
    // are none; with neither, the range holds no day.
    DayRange range = span;
    if (request.from) {
        range.first = *request.from;
        range.last = request.to ? *request.to : span.empty() ? *request.from : span.last;
    } else if (request.to) {
        range.first = span.empty() ? *request.to : span.first;
        range.last = *request.to;
    }
    // Each figure of the table takes a few hundred bytes on its way out, the
    // more as JSON: a table of every day of the years 100 to 9999 would take
    // gigabytes. One that large is refused before anything is made of it.
    const std::int64_t rows = periodCount(range, request.grouping, firstDayOfWeek);
    const auto columns = static_cast<std::int64_t>(totals.size()) + 1;
    if (rows * columns > mostFigures) {
        reply.exitCode = ExitCode::Usage;
        //: %1 and %2 are the first and last day, %3 the grouping (day, week or month, as
        //: typed), %4 the rows, %5 the figures of each row, %6 the most figures printed.
        const QString tooLarge =
            columns == 1
                ? QCoreApplication::translate(
                      "ReportCommand", "From %1 to %2 by %3 the table has %4 rows of %5 figure, "
                                       "more than the %6 figures a report prints. Choose a "
                                       "shorter range (--from, --to) or longer periods (--by "
                                       "week or month).")
                : QCoreApplication::translate(
                      "ReportCommand", "From %1 to %2 by %3 the table has %4 rows of %5 figures, "
                                       "more than the %6 figures a report prints. Choose a "
                                       "shorter range (--from, --to) or longer periods (--by "
                                       "week or month).");
        reply.err += tooLarge
                         .arg(iso(range.first), iso(range.last),
                              groupings[static_cast<int>(request.grouping)])
                         .arg(rows)
                         .arg(columns)
                         .arg(mostFigures) +
                     QLatin1Char('\n');
        return reply;
    }
    const Report report(totals, range, request.grouping, firstDayOfWeek);

    switch (request.format) {
    case ReportRequest::Format::Csv: {
        std::vector<std::string> names;
        for (const QString& title : titles) {
            names.push_back(title.toStdString());
        }
        reply.out = QString::fromStdString(reportCsv(report, names, FigureUnit::Minutes));
        break;
    }
    case ReportRequest::Format::Json:
        reply.out = reportJson(report, titles, groupings[static_cast<int>(request.grouping)]);
        break;
    case ReportRequest::Format::Text:
        reply.out = reportText(report, titles);
        break;
    }
    return reply;
}

} // namespace hourglen
