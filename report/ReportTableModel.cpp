// SPDX-License-Identifier: MIT
#include "report/ReportTableModel.h"

#include "core/Moment.h"
#include "language/Wording.h"

#include <QDate>
#include <QFont>

namespace hourglen {

QDate dateOfDay(std::int32_t day) {
    const CivilTime civil = Moment(day).toCivil();
    return QDate(civil.year, civil.month, civil.day);
}

std::int32_t dayOfDate(const QDate& date) {
    return Moment::fromCivil({date.year(), date.month(), date.day(), 0, 0, 0}).dayNumber();
}

ReportTableModel::ReportTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ReportTableModel::setReport(std::shared_ptr<const Report> report, QStringList titles) {
    beginResetModel();
    report_ = std::move(report);
    titles_ = std::move(titles);
    endResetModel();
}

void ReportTableModel::setUnit(FigureUnit unit) {
    if (unit == unit_) {
        return;
    }
    unit_ = unit;
    if (rowCount() > 0) {
        emit dataChanged(index(0, 1), index(rowCount() - 1, columnCount() - 1));
    }
}

void ReportTableModel::setLocale(const QLocale& locale) {
    beginResetModel();
    locale_ = locale;
    endResetModel();
}

QString ReportTableModel::figureText(std::int64_t minutes) const {
    if (unit_ == FigureUnit::Minutes) {
        return minutesText(minutes);
    }
    // The exported file always has a "." point; on screen the user's own.
    QString text = QString::fromStdString(formatDecimalHours(minutes));
    return text.replace(QLatin1Char('.'), locale_.decimalPoint());
}

QString ReportTableModel::periodLabel(std::size_t period) const {
    const Report::Period& p = report_->period(period);
    const QDate first = dateOfDay(p.first);
    const QDate last = dateOfDay(p.last);
    const auto shortDate = [this](const QDate& date) {
        return locale_.toString(date, QLocale::ShortFormat);
    };
    if (p.first == p.last && report_->grouping() != Grouping::Day) {
        return shortDate(first);
    }
    switch (report_->grouping()) {
    case Grouping::Day:
        //: A day of the report: %1 is the weekday's short name, %2 the date.
        return tr("%1 %2", "weekday and date")
            .arg(locale_.toString(first, QStringLiteral("ddd")), shortDate(first));
    case Grouping::Week:
        return shortDate(first) + QStringLiteral(" – ") + shortDate(last);
    case Grouping::Month:
        // A month cut by the range names the days it holds.
        if (first.day() == 1 && last.day() == last.daysInMonth()) {
            //: A whole month of the report: %1 is the month's name as it stands alone,
            //: %2 the year.
            return tr("%1 %2", "month and year")
                .arg(locale_.standaloneMonthName(first.month()), QString::number(first.year()));
        }
        return shortDate(first) + QStringLiteral(" – ") + shortDate(last);
    }
    return {};
}

int ReportTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !report_) {
        return 0;
    }
    return static_cast<int>(report_->periodCount()) + 1;
}

int ReportTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !report_) {
        return 0;
    }
    return static_cast<int>(report_->projectCount()) + 2;
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !report_) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    const bool totalRow = row == report_->periodCount();
    const bool totalColumn = column == report_->projectCount() + 1;
    switch (role) {
    case Qt::DisplayRole:
        if (column == 0) {
            //: The row of the report's totals.
            return totalRow ? tr("Total") : periodLabel(row);
        }
        if (totalRow) {
            return figureText(totalColumn ? report_->total() : report_->projectTotal(column - 1));
        }
        return figureText(totalColumn ? report_->periodTotal(row)
                                      : report_->minutes(row, column - 1));
    case Qt::TextAlignmentRole:
        return column == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                           : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (totalRow || totalColumn) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

QVariant ReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !report_) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (section == 0) {
        return tr("Period");
    }
    if (section == columnCount() - 1) {
        //: The column of the report's totals.
        return tr("Total");
    }
    return titles_.value(section - 1);
}

} // namespace hourglen
