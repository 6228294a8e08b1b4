// SPDX-License-Identifier: MIT
#pragma once

#include "core/Clock.h"
#include "core/FileSystem.h"
#include "core/ProjectId.h"
#include "core/Report.h"
#include "core/Status.h"

#include <QHash>
#include <QLocale>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace hourglen {

class ReportChartView;
class ReportTableModel;

// One project the report can show.
struct ReportProject {
    QString title;
    // The full path of its file.
    std::string fileName;
    // Ticked when the window opens.
    bool chosen = true;
    ProjectId id = {};
};

// Where the time went: the chosen projects' recorded minutes by day, week or
// month over a range, as a table and a chart, with export to CSV and PNG.
// Each project file is read once, when its project is first chosen; the range,
// the grouping and the unit work on what was read. Refresh reads again.
class ReportWindow : public QWidget {
    Q_OBJECT
public:
    // Asks where to save, the way QFileDialog::getSaveFileName does; an empty
    // answer saves nothing.
    using SavePathPicker = std::function<QString(QWidget* parent, const QString& caption,
                                                 const QString& suggestion, const QString& filter)>;
    // Names the project being timed right now, or gives an empty text.
    using ActiveProject = std::function<QString()>;

    enum RangeChoice { ThisWeek, LastWeek, ThisMonth, LastMonth, ThisYear, All, ChosenDates };

    // `projectsDir` ends with the path separator; nothing is saved there.
    ReportWindow(std::vector<ReportProject> projects, FileSystem& fileSystem, const Clock& clock,
                 std::string projectsDir, ActiveProject activeProject,
                 const QLocale& locale = QLocale(), QWidget* parent = nullptr);
    ~ReportWindow() override;

    void setSavePathPicker(SavePathPicker picker);

    void setRangeChoice(RangeChoice choice);
    void setRange(const QDate& from, const QDate& to);
    void setGrouping(Grouping grouping);
    void setDecimalHours(bool on);
    // Reads every chosen project's file again.
    void refresh();
    // The project has a new title and file; what was read of it stays.
    void projectRenamed(ProjectId id, const QString& title, const std::string& fileName);

    // Write the table or the chart to `path`, replacing any file there whole.
    Status exportCsv(const QString& path);
    Status exportPng(const QString& path);

    const Report* report() const;
    ReportTableModel* model() const { return model_; }
    ReportChartView* chartView() const { return chart_; }
    QString footerText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void rangeChosen(int index);
    void datesEdited();
    void projectToggled(QListWidgetItem* item);
    // Reads the files of every chosen project, and notes when.
    void readChosen();
    // Reads the project's file unless it was read already.
    void ensureRead(std::size_t project);
    void recompute();
    void updateFooter();
    void fitColumns();
    void growToTable();
    // The chart's title in the exported picture: what it shows, over which
    // days, grouped how.
    QString chartTitle() const;
    QStringList chartCategories() const;
    void askAndExport(const QString& caption, const QString& name, const QString& filter,
                      Status (ReportWindow::*write)(const QString&));
    // A problem with saving to `path`, or empty when it may be written.
    QString placeProblem(const QString& path) const;
    Grouping grouping() const;
    int firstDayOfWeek() const;

    struct Source {
        ReportProject project;
        std::optional<DayTotals> totals;
        // Why the file could not be read, when it could not.
        QString problem;
    };

    std::vector<Source> sources_;
    FileSystem& fileSystem_;
    const Clock& clock_;
    std::string projectsDir_;
    ActiveProject activeProject_;
    QLocale locale_;
    SavePathPicker picker_;
    std::shared_ptr<const Report> report_;
    QString readAt_;
    // The header's room around a title, and each title's header width, taken
    // once.
    int headerMargin_ = -1;
    QHash<QString, int> headerWidths_;
    // The window grows to its table once, as it first shows; later changes
    // of the table scroll it instead of resizing the window.
    bool grown_ = false;

    QComboBox* rangeChoice_;
    QDateEdit* fromDate_;
    QDateEdit* toDate_;
    QComboBox* groupingChoice_;
    QCheckBox* decimalHours_;
    QListWidget* projectChoice_;
    QTableView* table_;
    ReportTableModel* model_;
    ReportChartView* chart_;
    QLabel* chartNote_;
    QStackedWidget* chartArea_;
    QLabel* footer_;
    QPushButton* exportCsvButton_;
    QPushButton* exportPngButton_;
    QPushButton* refreshButton_;
    QPushButton* closeButton_;
};

} // namespace hourglen
