// SPDX-License-Identifier: MIT
#include "report/ReportWindow.h"
#include "core/ReportCsv.h"
#include "platform/LocalFileSystem.h"
#include "report/ReportChartView.h"
#include "report/ReportTableModel.h"
#include "shell/ObjectNames.h"
#include "support/FaultyFileSystem.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

namespace hourglen {
namespace {

using Primitive = FaultyFileSystem::Primitive;

class StillClock final : public Clock {
public:
    CivilTime localNow() const override { return {2026, 12, 25, 15, 0, 0}; }
};

class ReportWindowTest : public ::testing::Test {
protected:
    ReportWindowTest() {
        // Alpha: the first days of December 2026; 2026-12-06 is a Sunday.
        write("Alpha.csv", "#2026-12-05 23:30:00#,120\r\n#2026-12-06 10:00:00#,30\r\n"
                           "#2026-12-07 09:00:00#,15\r\n");
        write("Beta.csv", "#2026-11-20 10:00:00#,60\r\n#2026-12-07 11:00:00#,45\r\n");
    }

    void write(const std::string& name, const std::string& content) {
        std::ofstream(nativePath(dir.path() + name), std::ios::binary | std::ios::app) << content;
    }

    ReportProject project(const char* title, bool chosen = true) {
        return {QString::fromLatin1(title), dir.path() + title + ".csv", chosen};
    }

    void open(std::vector<ReportProject> projects,
              const QLocale& locale = QLocale(QLocale::German, QLocale::Germany)) {
        window = std::make_unique<ReportWindow>(
            std::move(projects), files, clock, dir.path(), [this] { return active; }, locale);
    }

    void openBoth(const QLocale& locale = QLocale(QLocale::German, QLocale::Germany)) {
        open({project("Alpha"), project("Beta")}, locale);
    }

    QString cell(int row, int column) const {
        return window->model()->index(row, column).data().toString();
    }
    QString header(int column) const {
        return window->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    QStringList row(int r) const {
        QStringList texts;
        for (int c = 0; c < window->model()->columnCount(); ++c) {
            texts << cell(r, c);
        }
        return texts;
    }
    template <typename T> T* child(const char* name) const {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Whole files read, in one piece or in many.
    int reads() const {
        return files.calls(Primitive::ReadFile) + files.calls(Primitive::ReadChunks);
    }
    QByteArray fileBytes(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TempDir dir;
    TempDir elsewhere;
    LocalFileSystem disk;
    FaultyFileSystem files{disk};
    StillClock clock;
    QString active;
    std::unique_ptr<ReportWindow> window;
};

TEST_F(ReportWindowTest, OpensOnAllRecordsByMonth) {
    openBoth();
    ASSERT_EQ(window->model()->columnCount(), 4);
    EXPECT_EQ(header(0), "Period");
    EXPECT_EQ(header(1), "Alpha");
    EXPECT_EQ(header(2), "Beta");
    EXPECT_EQ(header(3), "Total");
    // From the first record's day to the last one's.
    ASSERT_EQ(window->model()->rowCount(), 3);
    EXPECT_EQ(row(0),
              (QStringList{"20.11.26 – 30.11.26", "0 hrs 0 mins", "1 hrs 0 mins", "1 hrs 0 mins"}));
    EXPECT_EQ(row(1), (QStringList{"01.12.26 – 07.12.26", "2 hrs 45 mins", "0 hrs 45 mins",
                                   "3 hrs 30 mins"}));
    EXPECT_EQ(row(2), (QStringList{"Total", "2 hrs 45 mins", "1 hrs 45 mins", "4 hrs 30 mins"}));
    EXPECT_EQ(child<QComboBox>(objectNames::reportRange)->currentText(), "All");
    EXPECT_EQ(reads(), 2);
}

TEST_F(ReportWindowTest, OpensWithinTheScreenAndWideEnoughForItsTable) {
    const auto table = [this] { return child<QTableView>(objectNames::reportTable); };
    const QRect room = QApplication::primaryScreen()->availableGeometry();

    // Made narrow, the window widens on showing until every column shows.
    write("Gamma.csv", "#2026-12-07 09:00:00#,15\r\n");
    open({project("Alpha"), project("Beta"), project("Gamma")});
    window->resize(360, 400);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();
    // Unless the screen's room ends first: the Windows style's wider margins
    // need more than the offscreen screen's 800 pixels.
    if (window->width() < room.width()) {
        EXPECT_LE(table()->horizontalHeader()->length(), table()->viewport()->width());
    }

    // A table wider than any screen: the window is as wide as the screen's
    // free room, no wider, and no taller.
    std::vector<ReportProject> many;
    for (int i = 0; i < 12; ++i) {
        const std::string title = "A project with a long title " + std::to_string(i);
        write(title + ".csv", "#2026-12-07 09:00:00#,15\r\n");
        many.push_back({QString::fromStdString(title), dir.path() + title + ".csv", true});
    }
    open(std::move(many));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->width(), room.width());
    EXPECT_LE(window->height(), room.height());
}

// In a language whose figures are written in letters other than ASCII,
// each column is as wide as its widest figure, and not many times wider.
TEST_F(ReportWindowTest, ColumnsFitFiguresInAnyScript) {
    QTranslator russian;
    ASSERT_TRUE(russian.load(QStringLiteral(":/i18n/hourglen_ru")));
    QCoreApplication::installTranslator(&russian);
    open({project("Alpha"), project("Beta")}, QLocale(QLocale::Russian, QLocale::Russia));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const auto* table = child<QTableView>(objectNames::reportTable);
    QFont bold = table->font();
    bold.setBold(true);
    const QString total =
        table->model()->index(table->model()->rowCount() - 1, 1).data().toString();
    EXPECT_TRUE(total.contains(QStringLiteral("минут"))) << total.toStdString();
    const int widest = QFontMetrics(bold).horizontalAdvance(total);
    EXPECT_GE(table->horizontalHeader()->sectionSize(1), widest);
    EXPECT_LE(table->horizontalHeader()->sectionSize(1), widest + widest / 2);
    QCoreApplication::removeTranslator(&russian);
}

TEST_F(ReportWindowTest, GroupingRangeAndUnitWorkOnWhatWasRead) {
    // In the United States weeks begin on Sunday: the Saturday's period and
    // the Sunday's fall in different weeks.
    openBoth(QLocale(QLocale::English, QLocale::UnitedStates));
    window->setGrouping(Grouping::Week);
    window->setRange(QDate(2026, 12, 1), QDate(2026, 12, 12));
    ASSERT_EQ(window->model()->rowCount(), 3);
    EXPECT_EQ(row(0),
              (QStringList{"12/1/26 – 12/5/26", "2 hrs 0 mins", "0 hrs 0 mins", "2 hrs 0 mins"}));
    EXPECT_EQ(row(1), (QStringList{"12/6/26 – 12/12/26", "0 hrs 45 mins", "0 hrs 45 mins",
                                   "1 hrs 30 mins"}));
    EXPECT_EQ(child<QComboBox>(objectNames::reportRange)->currentText(), "Chosen dates");

    window->setGrouping(Grouping::Day);
    EXPECT_EQ(window->model()->rowCount(), 13);
    EXPECT_EQ(cell(4, 0), "Sat 12/5/26");
    EXPECT_EQ(cell(4, 1), "2 hrs 0 mins");

    window->setDecimalHours(true);
    EXPECT_EQ(cell(4, 1), "2.00");
    EXPECT_EQ(cell(13 - 1, 3), "3.50");
    window->setRangeChoice(ReportWindow::ThisWeek);
    EXPECT_EQ(cell(0, 0), "Sun 12/20/26");
    EXPECT_EQ(window->model()->rowCount(), 8);
    EXPECT_EQ(cell(7, 3), "0.00");

    // Not a single file was read again.
    EXPECT_EQ(reads(), 2);

    window->setDecimalHours(false);
    write("Alpha.csv", "#2026-12-21 08:00:00#,50\r\n");
    window->refresh();
    EXPECT_EQ(reads(), 4);
    EXPECT_EQ(cell(1, 1), "0 hrs 50 mins");
    EXPECT_EQ(cell(7, 0), "Total");
}

TEST_F(ReportWindowTest, ProjectsAreChosenInTheList) {
    // With Beta not chosen at first, its file is read when it is ticked.
    open({project("Alpha"), project("Beta", false)});
    EXPECT_EQ(reads(), 1);
    EXPECT_EQ(window->model()->columnCount(), 3);
    EXPECT_EQ(window->model()->rowCount(), 2);

    auto* list = child<QListWidget>(objectNames::reportProjects);
    list->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(reads(), 2);
    EXPECT_EQ(header(2), "Beta");
    // "All" now reaches back to Beta's November record.
    EXPECT_EQ(window->model()->rowCount(), 3);

    list->item(1)->setCheckState(Qt::Unchecked);
    list->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(reads(), 2);
}

TEST_F(ReportWindowTest, FooterTellsWhatIsNotCounted) {
    write("Damaged.csv", "#2026-12-01 10:00:00#,5\r\nnot a record\r\n#2026-12-02 10:00:00#,7\r\n");
    active = QStringLiteral("Beta");
    open({project("Alpha"), project("Beta"), project("Damaged"), project("Missing")});
    const QString footer = window->footerText();
    EXPECT_TRUE(footer.contains("one that runs past midnight is not split"))
        << footer.toStdString();
    EXPECT_TRUE(footer.contains("Beta is being timed: its running period is not in the files"))
        << footer.toStdString();
    // The damaged file's other records count; the missing file is left out.
    EXPECT_TRUE(footer.contains(QString::fromStdString(
        "In " + dir.path() + "Damaged.csv, line 2 could not be read and is not counted")))
        << footer.toStdString();
    EXPECT_TRUE(footer.contains(QStringLiteral("Not counted: ")) &&
                footer.contains(QStringLiteral("Missing.csv")))
        << footer.toStdString();
    ASSERT_EQ(window->model()->columnCount(), 5);
    EXPECT_EQ(header(3), "Damaged");
    EXPECT_EQ(cell(window->model()->rowCount() - 1, 3), "0 hrs 12 mins");

    active.clear();
    window->refresh();
    EXPECT_FALSE(window->footerText().contains("being timed"));
}

TEST_F(ReportWindowTest, ExportsTheTableAsCsv) {
    openBoth();
    window->setGrouping(Grouping::Week);
    // A week that the range cuts to one day is named by that day.
    EXPECT_EQ(cell(3, 0), "07.12.26");
    const QString path = QString::fromStdString(elsewhere.path() + "report.csv");
    ASSERT_TRUE(window->exportCsv(path).ok());
    EXPECT_EQ(fileBytes(path), "From,To,Alpha,Beta,Total\r\n"
                               "2026-11-20,2026-11-22,0,60,60\r\n"
                               "2026-11-23,2026-11-29,0,0,0\r\n"
                               "2026-11-30,2026-12-06,150,0,150\r\n"
                               "2026-12-07,2026-12-07,15,45,60\r\n"
                               "Total,,165,105,270\r\n");

    // The button asks where, starting outside the projects folder, and the
    // unit follows the table's.
    window->setDecimalHours(true);
    window->setGrouping(Grouping::Month);
    QString suggested;
    window->setSavePathPicker(
        [&](QWidget*, const QString&, const QString& suggestion, const QString& filter) {
            suggested = suggestion;
            EXPECT_EQ(filter, "CSV files (*.csv)");
            return path;
        });
    QTest::mouseClick(child<QPushButton>(objectNames::exportCsvButton), Qt::LeftButton);
    EXPECT_TRUE(suggested.endsWith("/Hourglen report.csv")) << suggested.toStdString();
    EXPECT_FALSE(suggested.startsWith(QString::fromStdString(dir.path())));
    EXPECT_EQ(fileBytes(path), "From,To,Alpha,Beta,Total\r\n"
                               "2026-11-20,2026-11-30,0.00,1.00,1.00\r\n"
                               "2026-12-01,2026-12-07,2.75,0.75,3.50\r\n"
                               "Total,,2.75,1.75,4.50\r\n");
}

TEST_F(ReportWindowTest, NothingIsSavedInTheProjectsFolder) {
    openBoth();
    const QString inProjects = QString::fromStdString(dir.path() + "report.csv");
    const Status csv = window->exportCsv(inProjects);
    EXPECT_FALSE(csv.ok());
    EXPECT_NE(csv.reason().find("not saved in the projects folder"), std::string::npos);
    EXPECT_FALSE(window->exportPng(QString::fromStdString(dir.path() + "chart.png")).ok());
    EXPECT_FALSE(QFile::exists(inProjects));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.path() + "chart.png")));

    const Status nowhere = window->exportCsv(QStringLiteral("/nonexistent-folder/report.csv"));
    EXPECT_FALSE(nowhere.ok());
    EXPECT_FALSE(nowhere.reason().empty());
}

TEST_F(ReportWindowTest, ChartFollowsTheFiguresAndThePalette) {
    for (int p = 0; p < 9; ++p) {
        write(std::string("P").append(std::to_string(p)) + ".csv",
              std::string("#2026-12-0").append(std::to_string(p + 1)) + " 10:00:00#," +
                  std::to_string(10 + p) + "\r\n");
    }
    std::vector<ReportProject> projects;
    for (int p = 0; p < 9; ++p) {
        projects.push_back(
            {QStringLiteral("P%1").arg(p), dir.path() + "P" + std::to_string(p) + ".csv", true});
    }
    open(std::move(projects));
    ReportChartView* chart = window->chartView();
    // The projects with the most time by name, most first; the other two
    // share one colour.
    EXPECT_EQ(chart->legendNames(),
              (QStringList{"P8", "P7", "P6", "P5", "P4", "P3", "P2", "2 other projects"}));
    EXPECT_EQ(chart->chart()->theme(), QChart::ChartThemeLight);

    QPalette dark = chart->palette();
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
    dark.setColor(QPalette::Text, Qt::white);
    chart->setPalette(dark);
    EXPECT_EQ(chart->chart()->theme(), QChart::ChartThemeDark);
    EXPECT_EQ(chart->legendNames().size(), 8);

    const QString png = QString::fromStdString(elsewhere.path() + "chart.png");
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(window->exportPng(png).ok());
    // The chart as drawn, under a line that names what it shows.
    const QImage image = QImage(png).convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = chart->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), drawn.width());
    const int band = image.height() - drawn.height();
    ASSERT_GT(band, 0);
    EXPECT_EQ(image.copy(0, band, drawn.width(), drawn.height()), drawn);
    int written = 0;
    for (int y = 0; y < band; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            written += image.pixel(x, y) != image.pixel(0, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(written, 50) << "the title line holds no text";

    // Day by day over more than a year is too many bars to read.
    window->setGrouping(Grouping::Day);
    window->setRange(QDate(2025, 1, 1), QDate(2026, 12, 31));
    auto* note = child<QLabel>(objectNames::chartNote);
    EXPECT_EQ(static_cast<QStackedWidget*>(note->parentWidget())->currentWidget(), note);
    EXPECT_FALSE(child<QPushButton>(objectNames::exportPngButton)->isEnabled());
    window->setGrouping(Grouping::Month);
    EXPECT_EQ(static_cast<QStackedWidget*>(note->parentWidget())->currentWidget(), chart);
}

// Up to labelledPeriods bars each is named; beyond, every so many are, at
// their own bars, sparseLabels names in all.
TEST_F(ReportWindowTest, ChartNamesEveryBarOrEverySoMany) {
    write("A.csv", "#2026-12-01 10:00:00#,10\r\n#2026-12-30 10:00:00#,20\r\n");
    open({{QStringLiteral("A"), dir.path() + "A.csv", true}});
    window->setGrouping(Grouping::Day);
    QChart* chart = window->chartView()->chart();
    const auto bottomAxis = [&] { return chart->axes(Qt::Horizontal).value(0); };
    // The names of the days of two stretches of twelve, each bar named.
    QStringList names;
    for (const int first : {1, 16}) {
        window->setRange(QDate(2026, 12, first), QDate(2026, 12, first + 11));
        auto* every = qobject_cast<QBarCategoryAxis*>(bottomAxis());
        ASSERT_NE(every, nullptr);
        ASSERT_EQ(every->categories().size(), ReportChartView::labelledPeriods);
        names += every->categories();
    }
    const auto nameOf = [&](int day) { return names[day <= 12 ? day - 1 : day - 16 + 12]; };

    window->setRange(QDate(2026, 12, 1), QDate(2026, 12, 30));
    auto* some = qobject_cast<QCategoryAxis*>(bottomAxis());
    ASSERT_NE(some, nullptr);
    const QStringList labels = some->categoriesLabels();
    ASSERT_EQ(labels.size(), ReportChartView::sparseLabels);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const int bar = static_cast<int>(i) * 5;
        EXPECT_EQ(labels[i], nameOf(1 + bar));
        EXPECT_EQ(some->endValue(labels[i]), bar);
    }
    EXPECT_EQ(some->min(), -0.5);
    EXPECT_EQ(some->max(), 29.5);
}

// Another grouping or range scrolls the table instead of resizing the
// window, and the periods' names stand upright rather than cut short where
// they do not fit side by side.
TEST_F(ReportWindowTest, TheWindowKeepsItsSizeAndNoPeriodNameIsCut) {
    // Opened narrow, by day, the window grows to its table as it shows.
    write("Gamma.csv", "#2026-12-07 09:00:00#,15\r\n");
    open({project("Alpha"), project("Beta"), project("Gamma")});
    window->setGrouping(Grouping::Day);
    window->resize(360, 500);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();
    const QSize opened = window->size();
    ASSERT_GT(opened.width(), 360);
    ReportChartView* chart = window->chartView();
    const auto angle = [chart] {
        const QList<QAbstractAxis*> axes = chart->chart()->axes(Qt::Horizontal);
        return axes.isEmpty() ? -1 : axes.front()->labelsAngle();
    };
    // Weeks and months have longer names than days.
    for (const Grouping grouping : {Grouping::Week, Grouping::Month, Grouping::Day}) {
        window->setGrouping(grouping);
        window->setRange(QDate(2026, 10, 1), QDate(2026, 12, 31));
        QApplication::processEvents();
        EXPECT_EQ(window->size(), opened) << static_cast<int>(grouping);
    }
    // Ninety-two days are named every so many bars, and those names too
    // stand upright in a chart too narrow for them side by side; three
    // months fit; thirteen weeks fit a wide chart and not a narrow one.
    const int width = chart->width();
    chart->resize(300, chart->height());
    EXPECT_EQ(angle(), -90);
    chart->resize(3000, chart->height());
    EXPECT_EQ(angle(), 0);
    chart->resize(width, chart->height());
    window->setGrouping(Grouping::Month);
    EXPECT_EQ(angle(), 0);
    window->setGrouping(Grouping::Week);
    chart->resize(300, chart->height());
    EXPECT_EQ(angle(), -90);
    chart->resize(3000, chart->height());
    EXPECT_EQ(angle(), 0);
}

// From the table, Tab and Ctrl+Tab go on to the next control and Shift+Tab
// back, so that the exports, Refresh and Close are reached without a mouse;
// Escape and Ctrl+W close the window.
TEST_F(ReportWindowTest, TheTableLetsTabGoAndTheKeysCloseTheWindow) {
    const std::function<void(QWidget*)> closers[] = {
        [](QWidget* at) { QTest::keyClick(at, Qt::Key_Escape); },
        [](QWidget* at) { QTest::keyClick(at, Qt::Key_W, Qt::ControlModifier); },
    };
    for (const auto& close : closers) {
        openBoth();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        auto* table = child<QTableView>(objectNames::reportTable);
        table->setFocus();
        // The buttons, past the chart, which takes no keys, and round to the
        // first control.
        QStringList reached;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(reached, QStringList({objectNames::exportCsvButton, objectNames::exportPngButton,
                                        objectNames::refreshButton, objectNames::closeButton,
                                        objectNames::reportRange}));
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), objectNames::exportCsvButton);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), objectNames::reportProjects);
        table->setFocus();
        close(table);
        EXPECT_FALSE(window->isVisible());
    }
}

} // namespace
} // namespace hourglen
