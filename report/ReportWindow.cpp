// SPDX-License-Identifier: MIT
#include "report/ReportWindow.h"

#include "core/Moment.h"
#include "core/ReportCsv.h"
#include "language/Wording.h"
#include "report/ReportChartView.h"
#include "report/ReportTableModel.h"
#include "shell/KeyboardPaths.h"
#include "shell/Mnemonic.h"
#include "shell/ObjectNames.h"
#include "shell/PlainButton.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

namespace hourglen {

namespace {

const QString programName = QStringLiteral("Hourglen");

QString defaultPicker(QWidget* parent, const QString& caption, const QString& suggestion,
                      const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, suggestion, filter);
}

// Writes the bytes in place of the file's whole content: a failure part-way
// leaves the old file as it was.
Status saveWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return Status::failure(Text::asIs(file.errorString().toStdString()));
    }
    return Status::success();
}

QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// The advances of the few characters that figures are written with, each
// taken once when first met; a text's width is their sum, plus a pixel per
// character for the kerning that the sum leaves out.
class CharWidths {
public:
    explicit CharWidths(const QFontMetrics& metrics) : metrics_(metrics) {}

    int width(const QString& text) const {
        int sum = 0;
        for (const QChar c : text) {
            auto known = widths_.constFind(c.unicode());
            if (known == widths_.constEnd()) {
                known = widths_.insert(c.unicode(), metrics_.horizontalAdvance(c));
            }
            sum += *known + 1;
        }
        return sum;
    }

private:
    QFontMetrics metrics_;
    mutable QHash<char16_t, int> widths_;
};

} // namespace

ReportWindow::ReportWindow(std::vector<ReportProject> projects, FileSystem& fileSystem,
                           const Clock& clock, std::string projectsDir, ActiveProject activeProject,
                           const QLocale& locale, QWidget* parent)
    : QWidget(parent, Qt::Window), fileSystem_(fileSystem), clock_(clock),
      projectsDir_(std::move(projectsDir)), activeProject_(std::move(activeProject)),
      locale_(locale), picker_(&defaultPicker) {
    setObjectName(objectNames::reportWindow);
    setWindowTitle(tr("Report - Hourglen"));
    for (ReportProject& project : projects) {
        sources_.push_back({std::move(project), std::nullopt, {}});
    }
    buildControls();
    readChosen();
    rangeChosen(All);
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::buildControls() {
    rangeChoice_ = new QComboBox(this);
    rangeChoice_->setObjectName(objectNames::reportRange);
    //: The report's ranges of days.
    rangeChoice_->addItems({tr("This week"), tr("Last week"), tr("This month"), tr("Last month"),
                            tr("This year"), tr("All"), tr("Chosen dates")});
    rangeChoice_->setAccessibleName(tr("Range"));
    fromDate_ = new QDateEdit(this);
    fromDate_->setObjectName(objectNames::reportFrom);
    //: The name a screen reader gives the range's first day.
    fromDate_->setAccessibleName(tr("From"));
    toDate_ = new QDateEdit(this);
    toDate_->setObjectName(objectNames::reportTo);
    //: The name a screen reader gives the range's last day.
    toDate_->setAccessibleName(tr("To"));
    for (QDateEdit* edit : {fromDate_, toDate_}) {
        edit->setCalendarPopup(true);
        edit->setLocale(locale_);
        edit->setDisplayFormat(locale_.dateFormat(QLocale::ShortFormat));
        // The years a project file holds.
        edit->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
        keyboardPaths::typeWholeDates(edit);
    }
    groupingChoice_ = new QComboBox(this);
    groupingChoice_->setObjectName(objectNames::reportGrouping);
    groupingChoice_->setAccessibleName(tr("Group by"));
    //: The report's groupings: a row for each day, week or month.
    groupingChoice_->addItems({tr("Day"), tr("Week"), tr("Month")});
    groupingChoice_->setCurrentIndex(2);
    decimalHours_ = new QCheckBox(tr("&Decimal hours"), this);
    decimalHours_->setAccessibleName(spokenCaption(decimalHours_->text()));
    decimalHours_->setObjectName(objectNames::decimalHours);

    projectChoice_ = new QListWidget(this);
    projectChoice_->setObjectName(objectNames::reportProjects);
    projectChoice_->setAccessibleName(tr("Projects"));
    // One line each: a thousand projects need no measuring one by one.
    projectChoice_->setUniformItemSizes(true);
    for (const Source& source : sources_) {
        auto* item = new QListWidgetItem(source.project.title, projectChoice_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(source.project.chosen ? Qt::Checked : Qt::Unchecked);
    }

    model_ = new ReportTableModel(this);
    model_->setLocale(locale_);
    table_ = new QTableView(this);
    table_->setObjectName(objectNames::reportTable);
    table_->setAccessibleName(tr("Report"));
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table_->horizontalHeader()->setStretchLastSection(false);
    table_->setWordWrap(false);
    keyboardPaths::letTabLeave(table_);

    chart_ = new ReportChartView(this);
    chart_->setObjectName(objectNames::reportChart);
    chart_->setAccessibleName(tr("Chart"));
    // The chart takes no keys: Tab passes it on its way from the table to
    // the exports.
    chart_->setFocusPolicy(Qt::NoFocus);
    chart_->setMinimumHeight(240);
    chartNote_ = new QLabel(this);
    chartNote_->setObjectName(objectNames::chartNote);
    chartNote_->setAlignment(Qt::AlignCenter);
    chartNote_->setWordWrap(true);
    chartArea_ = new QStackedWidget(this);
    chartArea_->addWidget(chart_);
    chartArea_->addWidget(chartNote_);

    footer_ = new QLabel(this);
    footer_->setObjectName(objectNames::reportFooter);
    footer_->setTextFormat(Qt::PlainText);
    footer_->setWordWrap(true);

    exportCsvButton_ = PlainButton::create(tr("Export &CSV…"), objectNames::exportCsvButton, this);
    exportPngButton_ = PlainButton::create(tr("Export &PNG…"), objectNames::exportPngButton, this);
    refreshButton_ = PlainButton::create(tr("R&efresh"), objectNames::refreshButton, this);
    closeButton_ = PlainButton::create(tr("C&lose"), objectNames::closeButton, this);
    for (QPushButton* button : {exportCsvButton_, exportPngButton_, refreshButton_, closeButton_}) {
        button->setAccessibleName(spokenCaption(button->text()));
    }
    keyboardPaths::closeByKeys(this);

    auto* choices = new QHBoxLayout;
    choices->addWidget(caption(tr("&Range:"), rangeChoice_, this));
    choices->addWidget(rangeChoice_);
    choices->addWidget(caption(tr("&From:"), fromDate_, this));
    choices->addWidget(fromDate_);
    choices->addWidget(caption(tr("&To:"), toDate_, this));
    choices->addWidget(toDate_);
    choices->addSpacing(12);
    choices->addWidget(caption(tr("&Group by:"), groupingChoice_, this));
    choices->addWidget(groupingChoice_);
    choices->addSpacing(12);
    choices->addWidget(decimalHours_);
    choices->addStretch();

    auto* figures = new QSplitter(Qt::Vertical, this);
    figures->addWidget(table_);
    figures->addWidget(chartArea_);
    figures->setStretchFactor(0, 2);
    figures->setStretchFactor(1, 3);
    figures->setChildrenCollapsible(false);
    auto* sides = new QSplitter(Qt::Horizontal, this);
    sides->addWidget(projectChoice_);
    sides->addWidget(figures);
    sides->setStretchFactor(1, 1);
    sides->setChildrenCollapsible(false);
    sides->setSizes({160, 740});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportCsvButton_);
    buttons->addWidget(exportPngButton_);
    buttons->addStretch();
    buttons->addWidget(refreshButton_);
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(sides, 1);
    layout->addWidget(footer_);
    layout->addLayout(buttons);
    // A small or magnified screen gets no more than it has room for; sizing
    // here, before the first show, lays the chart out once.
    resize(QSize(900, 640).boundedTo(screen()->availableGeometry().size()));

    connect(rangeChoice_, &QComboBox::activated, this, &ReportWindow::rangeChosen);
    connect(fromDate_, &QDateEdit::dateChanged, this, &ReportWindow::datesEdited);
    connect(toDate_, &QDateEdit::dateChanged, this, &ReportWindow::datesEdited);
    connect(groupingChoice_, &QComboBox::currentIndexChanged, this, &ReportWindow::recompute);
    connect(decimalHours_, &QCheckBox::toggled, this, [this](bool on) {
        model_->setUnit(on ? FigureUnit::DecimalHours : FigureUnit::Minutes);
        fitColumns();
    });
    connect(projectChoice_, &QListWidget::itemChanged, this, &ReportWindow::projectToggled);
    connect(exportCsvButton_, &QPushButton::clicked, this, [this] {
        //: The file dialog's title, the file's suggested name and the kind of file it shows.
        askAndExport(tr("Export CSV"), tr("Hourglen report") + QStringLiteral(".csv"),
                     tr("CSV files") + QStringLiteral(" (*.csv)"), &ReportWindow::exportCsv);
    });
    connect(exportPngButton_, &QPushButton::clicked, this, [this] {
        askAndExport(tr("Export PNG"), tr("Hourglen report") + QStringLiteral(".png"),
                     tr("PNG images") + QStringLiteral(" (*.png)"), &ReportWindow::exportPng);
    });
    connect(refreshButton_, &QPushButton::clicked, this, &ReportWindow::refresh);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

void ReportWindow::projectRenamed(ProjectId id, const QString& title, const std::string& fileName) {
    for (std::size_t p = 0; p < sources_.size(); ++p) {
        Source& source = sources_[p];
        if (source.project.id != id) {
            continue;
        }
        source.project.title = title;
        source.project.fileName = fileName;
        // A new text is no tick or untick.
        const QSignalBlocker blocker(projectChoice_);
        projectChoice_->item(static_cast<int>(p))->setText(title);
        recompute();
        return;
    }
}

void ReportWindow::setSavePathPicker(SavePathPicker picker) {
    picker_ = std::move(picker);
}

void ReportWindow::setRangeChoice(RangeChoice choice) {
    rangeChoice_->setCurrentIndex(choice);
    rangeChosen(choice);
}

void ReportWindow::setRange(const QDate& from, const QDate& to) {
    {
        const QSignalBlocker blockFrom(fromDate_);
        const QSignalBlocker blockTo(toDate_);
        fromDate_->setDate(from);
        toDate_->setDate(to);
    }
    datesEdited();
}

void ReportWindow::setGrouping(Grouping grouping) {
    groupingChoice_->setCurrentIndex(static_cast<int>(grouping));
}

void ReportWindow::setDecimalHours(bool on) {
    decimalHours_->setChecked(on);
}

void ReportWindow::rangeChosen(int index) {
    rangeChoice_->setCurrentIndex(index);
    if (index != ChosenDates) {
        DayRange range;
        if (index == All) {
            // From the first day that holds a record to the last.
            for (const Source& source : sources_) {
                if (!source.project.chosen || !source.totals) {
                    continue;
                }
                const DayRange span = source.totals->span();
                if (span.empty()) {
                    continue;
                }
                range = range.empty() ? span
                                      : DayRange{std::min(range.first, span.first),
                                                 std::max(range.last, span.last)};
            }
            if (range.empty()) {
                const std::int32_t day = today(clock_).dayNumber();
                range = {day, day};
            }
        } else {
            range = quickRange(static_cast<QuickRange>(index), today(clock_).dayNumber(),
                               firstDayOfWeek());
        }
        const QSignalBlocker blockFrom(fromDate_);
        const QSignalBlocker blockTo(toDate_);
        fromDate_->setDate(dateOfDay(range.first));
        toDate_->setDate(dateOfDay(range.last));
    }
    recompute();
}

void ReportWindow::datesEdited() {
    rangeChoice_->setCurrentIndex(ChosenDates);
    recompute();
}

void ReportWindow::projectToggled(QListWidgetItem* item) {
    const auto p = static_cast<std::size_t>(projectChoice_->row(item));
    sources_[p].project.chosen = item->checkState() == Qt::Checked;
    if (sources_[p].project.chosen) {
        ensureRead(p);
    }
    // "All" follows the records of the projects now chosen.
    if (rangeChoice_->currentIndex() == All) {
        rangeChosen(All);
    } else {
        recompute();
    }
}

void ReportWindow::ensureRead(std::size_t project) {
    Source& source = sources_[project];
    if (source.totals || !source.problem.isEmpty()) {
        return;
    }
    DayTotals totals;
    const Status read = readDayTotals(fileSystem_, source.project.fileName, totals);
    if (read.ok()) {
        source.totals = std::move(totals);
    } else {
        source.problem = worded(read);
    }
}

void ReportWindow::readChosen() {
    readAt_ = locale_.toString(QTime::currentTime(), QLocale::ShortFormat);
    std::vector<std::size_t> chosen;
    std::vector<std::string> fileNames;
    for (std::size_t p = 0; p < sources_.size(); ++p) {
        if (sources_[p].project.chosen) {
            chosen.push_back(p);
            fileNames.push_back(sources_[p].project.fileName);
        }
    }
    std::vector<DayTotals> totals;
    const std::vector<Status> read = readAllDayTotals(fileSystem_, fileNames, totals);
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        Source& source = sources_[chosen[i]];
        if (read[i].ok()) {
            source.totals = std::move(totals[i]);
        } else {
            source.problem = worded(read[i]);
        }
    }
}

void ReportWindow::refresh() {
    for (Source& source : sources_) {
        source.totals.reset();
        source.problem.clear();
    }
    readChosen();
    rangeChosen(rangeChoice_->currentIndex());
}

Grouping ReportWindow::grouping() const {
    return static_cast<Grouping>(groupingChoice_->currentIndex());
}

int ReportWindow::firstDayOfWeek() const {
    return static_cast<int>(locale_.firstDayOfWeek());
}

void ReportWindow::recompute() {
    std::vector<const DayTotals*> totals;
    QStringList titles;
    for (const Source& source : sources_) {
        if (source.project.chosen && source.totals) {
            totals.push_back(&*source.totals);
            titles << source.project.title;
        }
    }
    const DayRange range{dayOfDate(fromDate_->date()), dayOfDate(toDate_->date())};
    report_ = std::make_shared<const Report>(totals, range, grouping(), firstDayOfWeek());
    model_->setReport(report_, titles);
    fitColumns();

    if (report_->periodCount() > ReportChartView::maxPeriods) {
        chartNote_->setText(
            tr("Too many periods to draw. Choose a longer grouping or a shorter range."));
        chart_->setReport(nullptr, {}, {});
        chartArea_->setCurrentWidget(chartNote_);
    } else {
        chart_->setReport(report_, titles, chartCategories());
        chartArea_->setCurrentWidget(chart_);
    }
    exportPngButton_->setEnabled(report_->periodCount() <= ReportChartView::maxPeriods);
    updateFooter();
}

QStringList ReportWindow::chartCategories() const {
    // Short names under the bars: the year only where the range spans more
    // than one, so that each name stays unique.
    QStringList categories;
    if (report_->periodCount() == 0) {
        return categories;
    }
    const bool oneYear =
        dateOfDay(report_->range().first).year() == dateOfDay(report_->range().last).year();
    // Formats of the language's own: the order of day, month and year differs.
    //: The date under a bar of the chart, as a QDate format: a day of this year.
    const QString dayFormat = oneYear ? tr("d MMM", "date format")
                                      //: The same for a day of a range of years.
                                      : tr("d MMM yy", "date format");
    //: The month under a bar of the chart, as a QDate format.
    const QString monthFormat = tr("MMM yyyy", "date format");
    for (std::size_t i = 0; i < report_->periodCount(); ++i) {
        const QDate first = dateOfDay(report_->period(i).first);
        categories << locale_.toString(first, report_->grouping() == Grouping::Month ? monthFormat
                                                                                     : dayFormat);
    }
    return categories;
}

void ReportWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!grown_) {
        grown_ = true;
        growToTable();
    }
}

void ReportWindow::growToTable() {
    // The window grows, as far as the screen has room, until every column of
    // the table shows; it never shrinks, so a size of the user's own stays.
    // Later another grouping or range scrolls the table: the window keeps
    // the size it has.
    const int needed = table_->horizontalHeader()->length() + 2 * table_->frameWidth() +
                       table_->verticalScrollBar()->sizeHint().width();
    const int extra = needed - table_->width();
    const int room = screen()->availableGeometry().width();
    if (extra > 0 && width() < room) {
        resize(std::min(width() + extra, room), height());
    }
}

void ReportWindow::fitColumns() {
    // Each column is as wide as the widest of its texts. Only the texts that
    // can be widest are measured: a column's figure furthest from zero and its
    // total. Figures are made of a few characters whose advances are taken
    // once, and each title is measured once, so that a thousand projects cost
    // no text layout per change.
    QFont boldFont = table_->font();
    boldFont.setBold(true);
    const CharWidths plain(QFontMetrics(table_->font()));
    const CharWidths bold{QFontMetrics(boldFont)};
    const int margin = 2 * table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
    QHeaderView* header = table_->horizontalHeader();
    const QFontMetrics headerMetrics(header->font());
    if (headerMargin_ < 0) {
        headerMargin_ = header->sectionSizeHint(0) -
                        headerMetrics.horizontalAdvance(
                            model_->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString());
    }
    const auto fit = [&](int column, int textWidth) {
        const QString title =
            model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        auto known = headerWidths_.find(title);
        if (known == headerWidths_.end()) {
            known =
                headerWidths_.insert(title, headerMetrics.horizontalAdvance(title) + headerMargin_);
        }
        header->resizeSection(column, std::max(textWidth + margin, *known));
    };

    const QFontMetrics labelMetrics(table_->font());
    int labels = bold.width(model_->index(model_->rowCount() - 1, 0).data().toString());
    // Names of one grouping differ little in width; centuries of days are
    // judged by their first and last thousand.
    const std::size_t periods = report_->periodCount();
    for (std::size_t i = 0; i < periods; i = i == 999 && periods > 2000 ? periods - 1000 : i + 1) {
        labels = std::max(labels, labelMetrics.horizontalAdvance(model_->periodLabel(i)));
    }
    fit(0, labels);
    for (std::size_t p = 0; p < report_->projectCount(); ++p) {
        fit(static_cast<int>(p) + 1,
            std::max(plain.width(model_->figureText(report_->largestCell(p))),
                     bold.width(model_->figureText(report_->projectTotal(p)))));
    }
    std::int64_t widest = report_->total();
    for (std::size_t i = 0; i < report_->periodCount(); ++i) {
        if (std::llabs(report_->periodTotal(i)) > std::llabs(widest)) {
            widest = report_->periodTotal(i);
        }
    }
    fit(static_cast<int>(report_->projectCount()) + 1, bold.width(model_->figureText(widest)));
}

void ReportWindow::updateFooter() {
    QStringList notes;
    //: %1 is the time of day the files were read.
    notes << tr("Each period counts in the day it began; one that runs past midnight is not "
                "split. Read from the project files at %1.")
                 .arg(readAt_);
    const QString active = activeProject_ ? activeProject_() : QString();
    if (!active.isEmpty()) {
        notes << tr("%1 is being timed: its running period is not in the files yet and is not "
                    "counted.")
                     .arg(active);
    }
    for (const Source& source : sources_) {
        if (!source.project.chosen) {
            continue;
        }
        if (!source.problem.isEmpty()) {
            //: %1 says which file could not be read, and why.
            notes << tr("Not counted: %1").arg(source.problem);
        } else if (source.totals && source.totals->badLines() > 0) {
            notes << worded(source.totals->badLinesNote(source.project.fileName));
        }
    }
    footer_->setText(notes.join(QLatin1Char('\n')));
}

QString ReportWindow::footerText() const {
    return footer_->text();
}

const Report* ReportWindow::report() const {
    return report_.get();
}

QString ReportWindow::placeProblem(const QString& path) const {
    // A .csv file among the projects would be taken for a project at the next
    // start, so nothing of the report goes there.
    const QString folder = QFileInfo(path).absoluteDir().canonicalPath();
    const QString projects = QDir(QString::fromStdString(projectsDir_)).canonicalPath();
    if (!folder.isEmpty() && folder == projects) {
        return tr("A report is not saved in the projects folder, where it would be taken for a "
                  "project. Choose another folder.");
    }
    return {};
}

Status ReportWindow::exportCsv(const QString& path) {
    if (const QString problem = placeProblem(path); !problem.isEmpty()) {
        return Status::failure(Text::asIs(problem.toStdString()));
    }
    std::vector<std::string> titles;
    for (const Source& source : sources_) {
        if (source.project.chosen && source.totals) {
            titles.push_back(source.project.title.toStdString());
        }
    }
    const std::string csv = reportCsv(*report_, titles, model_->unit());
    return saveWhole(path, QByteArray::fromStdString(csv));
}

QString ReportWindow::chartTitle() const {
    // A whole sentence for each grouping, as languages word each differently.
    //: The title above an exported chart: %1 is the range's first day, %2 its last.
    static const char* const titles[] = {QT_TR_NOOP("Hourglen report, %1 to %2, hours by day"),
                                         QT_TR_NOOP("Hourglen report, %1 to %2, hours by week"),
                                         QT_TR_NOOP("Hourglen report, %1 to %2, hours by month")};
    return tr(titles[static_cast<int>(grouping())])
        .arg(locale_.toString(fromDate_->date(), QLocale::ShortFormat),
             locale_.toString(toDate_->date(), QLocale::ShortFormat));
}

Status ReportWindow::exportPng(const QString& path) {
    if (const QString problem = placeProblem(path); !problem.isEmpty()) {
        return Status::failure(Text::asIs(problem.toStdString()));
    }
    // The chart under a line that says what it shows, so that the picture
    // reads on its own.
    const QPixmap chart = chart_->grab();
    const qreal ratio = chart.devicePixelRatio();
    QFont titleFont = font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int band = metrics.height() * 2;
    const QSize logical = chart.deviceIndependentSize().toSize();
    QImage picture(QSize(logical.width(), logical.height() + band) * ratio,
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(palette().color(QPalette::Base));
    {
        QPainter painter(&picture);
        painter.setFont(titleFont);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(0, 0, logical.width(), band), Qt::AlignCenter,
                         metrics.elidedText(chartTitle(), Qt::ElideRight, logical.width()));
        painter.drawPixmap(0, band, chart);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        return Status::failure(
            Text::asIs(tr("The chart could not be turned into a picture.").toStdString()));
    }
    return saveWhole(path, bytes);
}

void ReportWindow::askAndExport(const QString& caption, const QString& name, const QString& filter,
                                Status (ReportWindow::*write)(const QString&)) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    const QString path = picker_(this, caption, QDir(folder).filePath(name), filter);
    if (path.isEmpty()) {
        return;
    }
    const Status written = (this->*write)(path);
    if (!written.ok()) {
        QMessageBox box(QMessageBox::Warning, programName,
                        //: %1 is the file, %2 why it could not be saved.
                        tr("The report was not saved to %1.\n\n%2")
                            .arg(QDir::toNativeSeparators(path), worded(written)),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

} // namespace hourglen
