// SPDX-License-Identifier: MIT
#pragma once

#include "core/Report.h"

#include <QChartView>
#include <QStringList>
#include <memory>

class QAbstractAxis;

namespace hourglen {

// The report's figures as stacked bars, one bar per period and one colour per
// project, in hours. The projects with the most time get their own colour; the
// rest share one bar segment, so that the colours stay apart. It follows the
// palette: dark bars and text on a light window, light ones on a dark window.
class ReportChartView : public QChartView {
    Q_OBJECT
public:
    // Colours that stay distinct for the colour-blind (Okabe and Ito), one per
    // named project.
    static constexpr int namedProjects = 7;
    // More bars than this would be slivers; the chart then asks for fewer.
    static constexpr std::size_t maxPeriods = 400;
    // Up to this many periods each bar is named beneath it; beyond, every so
    // many bars are, so that sparseLabels names show.
    static constexpr qsizetype labelledPeriods = 12;
    static constexpr qsizetype sparseLabels = 6;

    explicit ReportChartView(QWidget* parent = nullptr);

    // `categories` names each period, each name once.
    void setReport(std::shared_ptr<const Report> report, QStringList titles,
                   QStringList categories);

    // The names in the legend, in order.
    QStringList legendNames() const;
    bool dark() const { return dark_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    // The periods' names stand upright where they would not fit side by
    // side, so that none is cut short.
    void fitLabels();

    std::shared_ptr<const Report> report_;
    QStringList titles_;
    QStringList categories_;
    QStringList legendNames_;
    QAbstractAxis* periods_ = nullptr;
    // The names under the bars, one every barsPerName_ bars.
    QStringList shownNames_;
    qsizetype barsPerName_ = 1;
    bool dark_ = false;
};

} // namespace hourglen
