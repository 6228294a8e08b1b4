// SPDX-License-Identifier: MIT
#pragma once

#include "core/Report.h"
#include "core/ReportCsv.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <QStringList>
#include <memory>

namespace hourglen {

// The report's table: a "Period" column, one column per project and "Total";
// one row per period and a last row "Total". Figures read as the main window
// writes minutes ("2 hrs 5 mins"), or as decimal hours.
class ReportTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReportTableModel(QObject* parent = nullptr);

    // Shows `report`, whose columns are the projects named by `titles`.
    void setReport(std::shared_ptr<const Report> report, QStringList titles);
    void setUnit(FigureUnit unit);
    void setLocale(const QLocale& locale);

    const Report* report() const { return report_.get(); }
    FigureUnit unit() const { return unit_; }
    // The text of a figure as the table shows it.
    QString figureText(std::int64_t minutes) const;
    // A period's name: a day, a week's days, or a month.
    QString periodLabel(std::size_t period) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const Report> report_;
    QStringList titles_;
    FigureUnit unit_ = FigureUnit::Minutes;
    QLocale locale_;
};

// The calendar date of a day number, and back.
QDate dateOfDay(std::int32_t day);
std::int32_t dayOfDate(const QDate& date);

} // namespace hourglen
