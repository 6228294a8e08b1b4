// SPDX-License-Identifier: MIT
#include "report/ReportChartView.h"

#include "language/Wording.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QResizeEvent>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

namespace hourglen {

namespace {

constexpr std::array<QRgb, ReportChartView::namedProjects> projectColours = {
    0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442, 0x0072B2, 0xD55E00, 0xCC79A7};

bool paletteIsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

} // namespace

ReportChartView::ReportChartView(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    // The bars are made anew at every change; an index of their places would
    // cost more to keep up than it saves in drawing.
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->setAnimationOptions(QChart::NoAnimation);
    // The axis's hours in the language's digits and decimal point, without
    // the group separators that its plain figures never had.
    QLocale figures;
    figures.setNumberOptions(QLocale::OmitGroupSeparator);
    chart()->setLocale(figures);
    chart()->setLocalizeNumbers(true);
    dark_ = paletteIsDark(palette());
}

void ReportChartView::setReport(std::shared_ptr<const Report> report, QStringList titles,
                                QStringList categories) {
    report_ = std::move(report);
    titles_ = std::move(titles);
    categories_ = std::move(categories);
    rebuild();
}

QStringList ReportChartView::legendNames() const {
    return legendNames_;
}

void ReportChartView::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && paletteIsDark(palette()) != dark_) {
        dark_ = !dark_;
        rebuild();
    }
}

void ReportChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    fitLabels();
}

void ReportChartView::fitLabels() {
    if (periods_ == nullptr || categories_.isEmpty()) {
        return;
    }
    const QFontMetrics metrics(periods_->labelsFont());
    int widest = 0;
    for (const QString& name : shownNames_) {
        widest = std::max(widest, metrics.horizontalAdvance(name));
    }
    // The value axis, its title and the chart's margins take about this much
    // of the width; each period has the rest shared out, and each name the
    // room of the bars up to the next, less a gap.
    const int besideBars = metrics.horizontalAdvance(QStringLiteral("0000 ") + tr("Hours")) + 40;
    const int room = static_cast<int>((width() - besideBars) * barsPerName_ / categories_.size());
    const int angle = widest + metrics.averageCharWidth() > room ? -90 : 0;
    if (periods_->labelsAngle() != angle) {
        periods_->setLabelsAngle(angle);
    }
}

void ReportChartView::rebuild() {
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    legendNames_.clear();
    periods_ = nullptr;
    shownNames_.clear();
    // The theme first: it resets the colours of everything already there.
    c->setTheme(dark_ ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    c->setBackgroundBrush(palette().color(QPalette::Base));
    c->setTitleBrush(palette().color(QPalette::Text));
    c->legend()->setLabelColor(palette().color(QPalette::Text));
    if (!report_ || report_->periodCount() == 0 || report_->periodCount() > maxPeriods) {
        return;
    }

    // The projects with the most time, each in its own colour; projects with
    // no time in the range are left out of the legend.
    std::vector<std::size_t> order(report_->projectCount());
    std::iota(order.begin(), order.end(), 0);
    order.erase(std::remove_if(order.begin(), order.end(),
                               [this](std::size_t p) {
                                   return report_->projectTotal(p) == 0 &&
                                          report_->largestCell(p) == 0;
                               }),
                order.end());
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return std::llabs(report_->projectTotal(a)) > std::llabs(report_->projectTotal(b));
    });
    const std::size_t named = std::min<std::size_t>(order.size(), namedProjects);

    auto* series = new QStackedBarSeries;
    const auto hours = [](std::int64_t minutes) { return static_cast<double>(minutes) / 60.0; };
    double low = 0;
    double high = 0;
    std::vector<double> up(report_->periodCount(), 0);
    std::vector<double> down(report_->periodCount(), 0);
    const auto addSet = [&](const QString& name, QColor colour, auto minutesOf) {
        auto* set = new QBarSet(name);
        set->setColor(colour);
        set->setBorderColor(colour);
        for (std::size_t period = 0; period < report_->periodCount(); ++period) {
            const double value = hours(minutesOf(period));
            set->append(value);
            (value >= 0 ? up : down)[period] += value;
        }
        series->append(set);
        legendNames_ << name;
    };
    for (std::size_t i = 0; i < named; ++i) {
        const std::size_t project = order[i];
        addSet(titles_.value(static_cast<int>(project)), QColor(projectColours[i]),
               [this, project](std::size_t period) { return report_->minutes(period, project); });
    }
    if (order.size() > named) {
        // What the named projects leave of each period's total.
        const std::vector<std::size_t> shown(order.begin(),
                                             order.begin() + static_cast<std::ptrdiff_t>(named));
        //: The chart's one colour for the projects past those with colours of their own.
        addSet(countedText("hourglen::ReportChartView",
                           QT_TRANSLATE_NOOP("hourglen::ReportChartView", "1 other project"),
                           QT_TRANSLATE_N_NOOP("hourglen::ReportChartView", "%n other projects"),
                           static_cast<std::int64_t>(order.size() - named)),
               dark_ ? QColor(0x8C8C8C) : QColor(0x6E6E6E), [this, &shown](std::size_t period) {
                   std::int64_t rest = report_->periodTotal(period);
                   for (const std::size_t project : shown) {
                       rest -= report_->minutes(period, project);
                   }
                   return rest;
               });
    }
    for (std::size_t period = 0; period < report_->periodCount(); ++period) {
        high = std::max(high, up[period]);
        low = std::min(low, down[period]);
    }
    c->addSeries(series);

    QAbstractAxis* periods = nullptr;
    if (categories_.size() <= labelledPeriods) {
        auto* everyPeriod = new QBarCategoryAxis;
        everyPeriod->append(categories_);
        periods = everyPeriod;
        shownNames_ = categories_;
        barsPerName_ = 1;
    } else {
        // A name under every bar would not fit: each would be cut to an
        // ellipsis, after the chart had laid it out as rich text several
        // times over. Every so many bars take one, at the bar.
        const qsizetype step = (categories_.size() + sparseLabels - 1) / sparseLabels;
        auto* someBars = new QCategoryAxis;
        someBars->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        someBars->setStartValue(-0.5);
        for (qsizetype bar = 0; bar < categories_.size(); bar += step) {
            someBars->append(categories_[bar], static_cast<double>(bar));
            shownNames_ << categories_[bar];
        }
        someBars->setRange(-0.5, static_cast<double>(categories_.size()) - 0.5);
        periods = someBars;
        barsPerName_ = step;
    }
    periods->setLabelsColor(palette().color(QPalette::Text));
    periods_ = periods;
    fitLabels();
    c->addAxis(periods, Qt::AlignBottom);
    series->attachAxis(periods);

    auto* values = new QValueAxis;
    //: The title of the chart's axis of hours.
    values->setTitleText(tr("Hours"));
    values->setTitleBrush(palette().color(QPalette::Text));
    values->setLabelsColor(palette().color(QPalette::Text));
    values->setRange(low, high > low ? high : low + 1);
    values->applyNiceNumbers();
    values->setLabelFormat(QStringLiteral("%.4g"));
    c->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    c->legend()->setVisible(!legendNames_.isEmpty());
}

} // namespace hourglen
