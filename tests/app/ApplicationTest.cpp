// SPDX-License-Identifier: MIT
#include "app/Application.h"
#include "ModalHelper.h"
#include "PlatformTraits.h"
#include "app/RecordsDialog.h"
#include "report/ReportTableModel.h"
#include "report/ReportWindow.h"
#include "shell/ObjectNames.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>

namespace hourglen {
namespace {

// The real program on a temporary program folder, with its own settings.
class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path()));
        // The desktop's trash, where Delete Project puts a file, of the test's
        // own where that is the freedesktop trash. Windows' recycle bin is the
        // system's (Wine keeps it below the data folder of its Linux process,
        // which a Windows path here would only turn back to the user's own).
        if (trashIsBelowTheDataHome()) {
            qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path()));
        }
        QDir().mkpath(projectsDir());
        write("Alpha.csv", "#2024-01-02 10:00:00#,90\r\n");
        write("Beta.csv", "#2024-01-03 09:30:00#,45\r\n");
        app = std::make_unique<Application>(QString::fromStdString(program.path()));
    }

    QString projectsDir() const {
        return QString::fromStdString(program.path()) + QStringLiteral("projects/");
    }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(projectsDir() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read(const QString& name) const {
        QFile file(projectsDir() + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    template <typename T = QWidget> T* child(const char* name) const {
        T* widget = app->window().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QTreeView* list() const { return child<QTreeView>(objectNames::projectList); }
    int rowCount() const { return list()->model()->rowCount(); }
    QModelIndex cell(int position, int column = 0) const {
        return list()->model()->index(position - 1, column);
    }
    QString text(int position, int column) const {
        return cell(position, column).data().toString();
    }
    bool hasMarker(const QString& title) const {
        return !cell(row(title)).data(Qt::DecorationRole).value<QIcon>().isNull();
    }
    QString total() const { return child<QLabel>(objectNames::totalFigure)->text(); }
    // A figure since a date lands from the files read in the background.
    bool totalBecomes(const QString& figure) const {
        return QTest::qWaitFor([&] { return total() == figure; });
    }

    int row(const QString& title) const {
        for (int position = 1; position <= rowCount(); ++position) {
            if (text(position, 0) == title) {
                return position;
            }
        }
        return 0;
    }

    void clickRow(const QString& title, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ASSERT_NE(row(title), 0) << title.toStdString();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers,
                          list()->visualRect(cell(row(title))).center());
    }

    void click(const char* name) { QTest::mouseClick(child(name), Qt::LeftButton); }

    // Runs `steps` inside the program's event loop, as the user would.
    // Runs `steps` from the event loop once the load is done.
    int runWith(std::function<void()> steps) {
        afterLoad(std::move(steps));
        return app->run();
    }

    void afterLoad(std::function<void()> steps) {
        QTimer::singleShot(0, app.get(), [this, steps = std::move(steps)]() mutable {
            if (app->loaded()) {
                steps();
            } else {
                afterLoad(std::move(steps));
            }
        });
    }

    // The records one stop added: one line, started between the two moments.
    static void expectOneNewRecord(const QByteArray& before, const QByteArray& after,
                                   const QDateTime& from, const QDateTime& to) {
        ASSERT_TRUE(after.startsWith(before));
        const QString added = QString::fromLatin1(after.mid(before.size()));
        static const QRegularExpression record(
            QStringLiteral("^#(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)#,(-?\\d+)\\r\\n$"));
        const QRegularExpressionMatch match = record.match(added);
        ASSERT_TRUE(match.hasMatch()) << added.toStdString();
        const QDateTime began =
            QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        EXPECT_GE(began.secsTo(to), 0);
        EXPECT_LE(began.secsTo(from), 1);
        // A short period counts the minute boundaries it crossed: none or one.
        const int minutes = match.captured(2).toInt();
        EXPECT_TRUE(minutes == 0 || minutes == 1) << minutes;
    }

    TempDir program;
    TempDir config;
    TempDir data;
    std::unique_ptr<Application> app;
};

TEST_F(ApplicationTest, LoadShowsTheCatalogueAndTheListDrivesTheTotal) {
    const int code = runWith([this] {
        EXPECT_TRUE(app->window().isVisible());
        EXPECT_EQ(rowCount(), 2);
        EXPECT_EQ(child<QDateEdit>(objectNames::sinceDate)->date(), QDate::currentDate());
        EXPECT_TRUE(child<QRadioButton>(objectNames::allRecordsOption)->isChecked());
        EXPECT_EQ(total(), "0 hrs 0 mins");
        EXPECT_TRUE(child(objectNames::setActiveButton)->isEnabled());
        EXPECT_TRUE(child(objectNames::deleteButton)->isEnabled());
        EXPECT_FALSE(child(objectNames::stopButton)->isEnabled());

        clickRow("Alpha");
        EXPECT_EQ(total(), "1 hrs 30 mins");
        clickRow("Beta", Qt::ControlModifier);
        EXPECT_EQ(total(), "2 hrs 15 mins");

        // Arrow keys move the selection; the release recomputes the total.
        QTest::keyClick(list(), row("Alpha") == 1 ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_EQ(total(), "1 hrs 30 mins");

        click(objectNames::sinceDateOption);
        EXPECT_TRUE(child(objectNames::sinceDate)->isEnabled());
        EXPECT_TRUE(totalBecomes("0 hrs 0 mins")) << total().toStdString();
        child<QDateEdit>(objectNames::sinceDate)->setDate(QDate(2024, 1, 1));
        EXPECT_TRUE(totalBecomes("1 hrs 30 mins")) << total().toStdString();
        click(objectNames::allRecordsOption);
        EXPECT_FALSE(child(objectNames::sinceDate)->isEnabled());
        app->requestEnd();
    });
    EXPECT_EQ(code, 0);
}

// At start: settings that are no file are not opened, and the user is told
// (where the settings are a file at all); a save's temporary file that a
// crash left is removed, and nothing else.
TEST_F(ApplicationTest, StartWarnsOfUnreadableSettingsAndTidiesUpAfterACrash) {
    const std::optional<QString> settingsFile =
        settingsFileBelow(QString::fromStdString(config.path()));
    if (settingsFile) {
        QDir().mkpath(*settingsFile);
    }
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const QStringList names = {QStringLiteral(".hourglen-0123456789abcdef.tmp"),
                               QStringLiteral(".hourglen-notours.tmp")};
    for (const QString& name : names) {
        write(name, "#2024-01-02 10:00:00#,90\r\n");
        std::filesystem::last_write_time(nativePath((projectsDir() + name).toStdString()), hourAgo);
    }
    QString warning;
    if (settingsFile) {
        answerModal<QMessageBox>([&](QMessageBox* box) {
            warning = box->text();
            box->accept();
        });
    }
    const int code = runWith([this] {
        EXPECT_EQ(rowCount(), 2);
        app->requestEnd();
    });
    EXPECT_EQ(code, 0);
    if (settingsFile) {
        EXPECT_TRUE(warning.contains(QStringLiteral("is no ordinary file")))
            << warning.toStdString();
    }
    EXPECT_FALSE(QFile::exists(projectsDir() + names[0]));
    EXPECT_TRUE(QFile::exists(projectsDir() + names[1]));
}

TEST_F(ApplicationTest, EnterOpensTheRecordsAndTheRowFollowsAChange) {
    const int code = runWith([this] {
        clickRow("Alpha");
        clickRow("Beta", Qt::ControlModifier);
        clickRow("Alpha", Qt::ControlModifier);
        clickRow("Alpha", Qt::ControlModifier);
        ASSERT_EQ(total(), "2 hrs 15 mins");
        QString title;
        answerModal<RecordsDialog>([&](RecordsDialog* dialog) {
            title = dialog->windowTitle();
            answerModal<QMessageBox>(
                [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
            dialog->table()->selectRow(0);
            QTest::keyClick(dialog->table(), Qt::Key_Delete);
            dialog->accept();
        });
        QTest::keyClick(list(), Qt::Key_Return);
        EXPECT_EQ(title, "Records of Alpha");
        EXPECT_EQ(read("Alpha.csv"), "#00:00:00#,0\r\n");
        const int alpha = row("Alpha");
        EXPECT_EQ(text(alpha, 1), "0 hrs 0 mins");
        EXPECT_EQ(text(alpha, 2), "--/--/-- --:--");
        EXPECT_EQ(text(alpha, 3), "--/--/-- --:--");
        EXPECT_EQ(total(), "0 hrs 45 mins");
        app->requestEnd();
    });
    EXPECT_EQ(code, 0);
}

TEST_F(ApplicationTest, ReportOpensOnTheSelectionOrOnEveryProject) {
    const int code = runWith([this] {
        const auto columns = [](ReportWindow* report) {
            QStringList titles;
            for (int c = 0; c < report->model()->columnCount(); ++c) {
                titles
                    << report->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            }
            return titles;
        };
        QAction* entry = nullptr;
        for (QAction* action : child<QMenu>(objectNames::projectMenu)->actions()) {
            if (action->text() == QStringLiteral("Re&port…")) {
                entry = action;
            }
        }
        ASSERT_NE(entry, nullptr);

        clickRow("Beta");
        entry->trigger();
        QList<ReportWindow*> reports = app->window().findChildren<ReportWindow*>();
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0]->isVisible());
        EXPECT_EQ(columns(reports[0]), (QStringList{"Period", "Beta", "Total"}));
        EXPECT_FALSE(reports[0]->footerText().contains("being timed"));
        // Closing it lets it go.
        reports[0]->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(app->window().findChildren<ReportWindow*>().isEmpty());

        clickRow("Alpha");
        click(objectNames::setActiveButton);
        list()->clearSelection();
        ReportWindow* all = app->showReport();
        EXPECT_EQ(columns(all).size(), 4);
        EXPECT_TRUE(columns(all).contains("Alpha"));
        EXPECT_TRUE(columns(all).contains("Beta"));
        EXPECT_TRUE(all->footerText().contains(
            "Alpha is being timed: its running period is not in the files yet"))
            << all->footerText().toStdString();
        app->requestEnd();
    });
    EXPECT_EQ(code, 0);
}

TEST_F(ApplicationTest, SetActiveAndStopRecordOnePeriod) {
    const QByteArray before = read("Alpha.csv");
    QDateTime started;
    QDateTime stopped;
    runWith([&] {
        // The window keeps its width whichever caption the clock's line shows.
        const auto width = [&] {
            app->window().layout()->activate();
            return app->window().width();
        };
        const int idleWidth = width();
        clickRow("Alpha");
        started = QDateTime::currentDateTime();
        click(objectNames::setActiveButton);
        EXPECT_EQ(width(), idleWidth);
        EXPECT_TRUE(hasMarker("Alpha"));
        EXPECT_TRUE(child(objectNames::stopButton)->isEnabled());
        EXPECT_FALSE(child(objectNames::setActiveButton)->isEnabled());
        EXPECT_TRUE(app->ticker().ticking());
        EXPECT_EQ(child<QLabel>(objectNames::activeClockCaption)->text(),
                  "Time spent on currently active project:");

        click(objectNames::stopButton);
        stopped = QDateTime::currentDateTime();
        EXPECT_EQ(width(), idleWidth);
        EXPECT_FALSE(hasMarker("Alpha"));
        EXPECT_FALSE(app->ticker().ticking());
        app->requestEnd();
    });
    expectOneNewRecord(before, read("Alpha.csv"), started, stopped);
    EXPECT_EQ(read("Beta.csv"), "#2024-01-03 09:30:00#,45\r\n");
}

TEST_F(ApplicationTest, NewAndDeleteGoThroughTheirQuestions) {
    runWith([&] {
        answerModal<QInputDialog>([](QInputDialog* dialog) {
            dialog->setTextValue(QStringLiteral("Gamma"));
            dialog->accept();
        });
        click(objectNames::newProjectButton);
        ASSERT_EQ(row("Gamma"), 3);
        EXPECT_EQ(read("Gamma.csv"), "#00:00:00#,0\r\n");
        EXPECT_EQ(app->window().currentProject(), app->tracker().catalogue().findTitle("Gamma"));

        answerModal<QMessageBox>(
            [](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
        click(objectNames::deleteButton);
        EXPECT_TRUE(QFile::exists(projectsDir() + "Gamma.csv"));
        answerModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
        click(objectNames::deleteButton);
        EXPECT_FALSE(QFile::exists(projectsDir() + "Gamma.csv"));
        EXPECT_EQ(rowCount(), 2);
        app->requestEnd();
    });
}

// Whatever the list's order and search, every action takes the project the
// user sees: the window's commands, the total, the records and the report,
// the tray's entries and the command line. The tray keeps the folder's order.
TEST_F(ApplicationTest, ActionsTakeTheProjectShownWhateverTheOrderAndSearch) {
    write("Gamma.csv", "#2024-01-04 08:00:00#,10\r\n");
    const QByteArray alphaBefore = read("Alpha.csv");
    const QByteArray betaBefore = read("Beta.csv");
    const QByteArray gammaBefore = read("Gamma.csv");
    runWith([&] {
        QMenu* trayMenu = app->trayIcon().findChild<QSystemTrayIcon*>()->contextMenu();
        const auto trayEntries = [trayMenu] {
            emit trayMenu->aboutToShow();
            // The project entries alone, without the menu's own commands.
            static const QStringList commands{"Open Hourglen", "Settings",    "Pause",
                                              "Resume",        "Stop Timing", "Exit"};
            QStringList entries;
            for (QAction* action : trayMenu->actions()) {
                if (action->isVisible() && !action->isSeparator() &&
                    !commands.contains(action->text())) {
                    entries << (action->isChecked() ? QStringLiteral("[x] ") : QString()) +
                                   action->text();
                }
            }
            return entries;
        };
        const QStringList folderOrder = trayEntries();
        ASSERT_EQ(folderOrder.size(), 3);

        // By time spent: Gamma, Beta, Alpha.
        QHeaderView* header = list()->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        ASSERT_EQ(text(1, 0), "Gamma");
        ASSERT_EQ(text(3, 0), "Alpha");
        clickRow("Gamma");
        click(objectNames::setActiveButton);
        EXPECT_TRUE(hasMarker("Gamma"));
        EXPECT_EQ(app->answer({"hourglen", "status"}).out.left(32),
                  "Project Gamma currently active, ");
        EXPECT_EQ(trayEntries().size(), 3);
        EXPECT_TRUE(trayEntries().contains("[x] Gamma"));
        clickRow("Beta", Qt::ControlModifier);
        EXPECT_EQ(total(), "0 hrs 55 mins");

        // The search hides the selected rows: they leave the selection.
        QTest::keyClicks(list(), QStringLiteral("alp"));
        ASSERT_EQ(rowCount(), 1);
        EXPECT_EQ(total(), "0 hrs 0 mins");
        clickRow("Alpha");
        EXPECT_EQ(total(), "1 hrs 30 mins");
        EXPECT_TRUE(child(objectNames::setActiveButton)->isEnabled());
        QString records;
        answerModal<RecordsDialog>([&](RecordsDialog* dialog) {
            records = dialog->windowTitle();
            dialog->reject();
        });
        QTest::keyClick(list(), Qt::Key_Return);
        EXPECT_EQ(records, "Records of Alpha");
        ReportWindow* report = app->showReport();
        EXPECT_EQ(report->model()->columnCount(), 3);
        EXPECT_EQ(report->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                  "Alpha");
        report->close();

        // A tray pick of a project that the search hides: the list shows it.
        for (QAction* action : trayMenu->actions()) {
            if (action->text() == QStringLiteral("Beta")) {
                action->trigger();
            }
        }
        EXPECT_EQ(rowCount(), 3);
        EXPECT_TRUE(hasMarker("Beta"));
        EXPECT_FALSE(hasMarker("Gamma"));
        EXPECT_EQ(app->window().currentProject(), app->tracker().catalogue().findTitle("Beta"));
        EXPECT_EQ(read("Gamma.csv").count('\n'), gammaBefore.count('\n') + 1);

        // The command line names its project, wherever the list shows it.
        QTest::keyClicks(list(), QStringLiteral("gam"));
        EXPECT_EQ(app->answer({"hourglen", "start", "Alpha"}).out,
                  "Project Alpha currently active\n");
        EXPECT_TRUE(hasMarker("Alpha"));
        EXPECT_EQ(read("Beta.csv").count('\n'), betaBefore.count('\n') + 1);
        EXPECT_TRUE(trayEntries().contains("[x] Alpha"));
        EXPECT_EQ(app->answer({"hourglen", "stop"}).out, "Project Alpha stopped\n");
        EXPECT_EQ(read("Alpha.csv").count('\n'), alphaBefore.count('\n') + 1);

        // Sorted the other way, Delete takes the row clicked.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        clickRow("Beta");
        answerModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
        click(objectNames::deleteButton);
        EXPECT_FALSE(QFile::exists(projectsDir() + "Beta.csv"));
        EXPECT_TRUE(QFile::exists(projectsDir() + "Alpha.csv"));
        EXPECT_TRUE(QFile::exists(projectsDir() + "Gamma.csv"));
        // The tray kept the folder's order throughout.
        QStringList remaining = folderOrder;
        remaining.removeAll("Beta");
        EXPECT_EQ(trayEntries(), remaining);
        app->requestEnd();
    });
}

// The ways out, each taken while a modal question is open and a project is
// active: the period is recorded exactly once and the program ends.
// Quit stands for Qt's own way out, which the session manager takes at the
// end of the session. SessionEnd is how the end of the session reaches a Qt
// program on Windows: a request to commit its data, after which the system may
// end the process at any moment, then the end of the event loop.
enum class OpenModal { NamePrompt, DeleteQuestion, About, Settings };

class ApplicationEndTest : public ApplicationTest,
                           public ::testing::WithParamInterface<std::tuple<WayOut, OpenModal>> {};

TEST_P(ApplicationEndTest, RecordsTheRunningPeriodOnceAndEnds) {
    const auto [wayOut, modal] = GetParam();
    const QByteArray before = read("Alpha.csv");
    QDateTime started;
    bool modalSeen = false;
    QByteArray atCommit;
    const int code = runWith([&, wayOut = wayOut, modal = modal] {
        clickRow("Alpha");
        started = QDateTime::currentDateTime();
        click(objectNames::setActiveButton);
        clickRow("Beta");
        answerModal([](QWidget*) { return true; },
                    [&, wayOut](QWidget*) {
                        modalSeen = true;
                        switch (wayOut) {
                        case WayOut::Exit:
                            app->requestEnd();
                            break;
                        case WayOut::Quit:
                            QCoreApplication::quit();
                            break;
                        case WayOut::Term:
                        case WayOut::Int:
                        case WayOut::Hup:
                            for (const auto& [way, signal] : exitSignals()) {
                                if (way == wayOut) {
                                    std::raise(signal);
                                }
                            }
                            break;
                        case WayOut::SessionEnd:
                            QGuiApplicationPrivate::instance()->commitData();
                            atCommit = read("Alpha.csv");
                            QCoreApplication::quit();
                            break;
                        }
                    });
        switch (modal) {
        case OpenModal::NamePrompt:
            click(objectNames::newProjectButton);
            break;
        case OpenModal::DeleteQuestion:
            click(objectNames::deleteButton);
            break;
        case OpenModal::About:
            click(objectNames::aboutButton);
            break;
        case OpenModal::Settings:
            click(objectNames::settingsButton);
            break;
        }
    });
    const QDateTime ended = QDateTime::currentDateTime();
    EXPECT_TRUE(modalSeen);
    EXPECT_EQ(code, 0);
    expectOneNewRecord(before, read("Alpha.csv"), started, ended);
    if (wayOut == WayOut::SessionEnd) {
        // Already on disk when the request to commit returned.
        EXPECT_EQ(atCommit, read("Alpha.csv"));
    }
    // The question's answer was no: nothing created, nothing deleted.
    EXPECT_EQ(QDir(projectsDir()).entryList(QDir::Files).size(), 2);
    // Ending twice records nothing more.
    app->finish();
    expectOneNewRecord(before, read("Alpha.csv"), started, ended);
}

std::string endTestName(const ::testing::TestParamInfo<std::tuple<WayOut, OpenModal>>& info) {
    static const char* const ways[] = {"Exit", "Quit", "Sigterm", "Sigint", "Sighup", "SessionEnd"};
    static const char* const modals[] = {"NamePrompt", "DeleteQuestion", "About", "Settings"};
    return std::string(ways[static_cast<int>(std::get<0>(info.param))]) + "_" +
           modals[static_cast<int>(std::get<1>(info.param))];
}

// Those of every platform, and the requests from outside that this one sends.
std::vector<WayOut> waysOut() {
    std::vector<WayOut> ways{WayOut::Exit, WayOut::Quit, WayOut::SessionEnd};
    for (const auto& [way, signal] : exitSignals()) {
        ways.push_back(way);
    }
    return ways;
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, ApplicationEndTest,
    ::testing::Combine(::testing::ValuesIn(waysOut()),
                       ::testing::Values(OpenModal::NamePrompt, OpenModal::DeleteQuestion,
                                         OpenModal::About, OpenModal::Settings)),
    endTestName);

// Delete Project puts the file in the desktop's trash, here the test's own
// through XDG_DATA_HOME, and its question says so, Cancel its default
// button; where no trash can be had, the question says that the time is lost
// and the file is deleted for good.
TEST_F(ApplicationTest, DeleteMovesToTheTrashOrSaysTheDeletionIsFinal) {
    if (!trashIsBelowTheDataHome()) {
        GTEST_SKIP() << "the recycle bin is tested on its own";
    }
    const QString trash = QString::fromStdString(data.path()) + QStringLiteral("Trash/");
    const int code = runWith([&] {
        QString asked;
        answerModal<QMessageBox>([&](QMessageBox* box) {
            asked = box->text();
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
            // Enter alone keeps the project.
            QTest::keyClick(box, Qt::Key_Return);
        });
        clickRow("Beta");
        click(objectNames::deleteButton);
        EXPECT_EQ(asked, "Move the project Beta to the trash? Its file, with all its time "
                         "information, can be restored from the desktop's trash.");
        EXPECT_TRUE(QFile::exists(projectsDir() + "Beta.csv"));

        answerModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
        // Delete on the list, where the focus went back to.
        app->window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app->window()));
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Delete);
        EXPECT_FALSE(QFile::exists(projectsDir() + "Beta.csv"));
        QFile kept(trash + QStringLiteral("files/Beta.csv"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "#2024-01-03 09:30:00#,45\r\n");
        EXPECT_TRUE(QFile::exists(trash + QStringLiteral("info/Beta.csv.trashinfo")));
        EXPECT_EQ(row("Beta"), 0);

        // No trash to be had: its folder would lie inside a file.
        QFile blocker(QString::fromStdString(data.path()) + QStringLiteral("file"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName() + QStringLiteral("/data")));
        answerModal<QMessageBox>([&](QMessageBox* box) {
            asked = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        clickRow("Alpha");
        click(objectNames::deleteButton);
        EXPECT_EQ(asked, "Are you sure you want to delete the project Alpha? All time "
                         "information for this project will be lost.");
        EXPECT_FALSE(QFile::exists(projectsDir() + "Alpha.csv"));
        EXPECT_FALSE(QFile::exists(trash + QStringLiteral("files/Alpha.csv")));
        EXPECT_EQ(rowCount(), 0);
        app->requestEnd();
    });
    EXPECT_EQ(code, 0);
}

// F2 and the list's menu rename; the command line too, while the project's
// records are open: the dialog, the report window, the row and the tray follow,
// and a change in the dialog goes to the renamed file.
TEST_F(ApplicationTest, RenameIsFollowedByEveryWindowThatShowsTheProject) {
    const int code = runWith([&] {
        answerModal<QInputDialog>([](QInputDialog* prompt) {
            EXPECT_EQ(prompt->labelText(), "Enter the new name of the project:");
            EXPECT_EQ(prompt->textValue(), "Beta");
            prompt->setTextValue(QStringLiteral("Beta two"));
            prompt->accept();
        });
        clickRow("Beta");
        QTest::keyClick(list(), Qt::Key_F2);
        EXPECT_EQ(row("Beta"), 0);
        ASSERT_NE(row("Beta two"), 0);
        EXPECT_TRUE(QFile::exists(projectsDir() + "Beta two.csv"));
        EXPECT_FALSE(QFile::exists(projectsDir() + "Beta.csv"));

        ReportWindow* report = app->showReport();
        clickRow("Beta two");
        QString title;
        QByteArray written;
        answerModal<RecordsDialog>([&](RecordsDialog* dialog) {
            EXPECT_EQ(app->answer({"hourglen", "rename", "Beta two", "Beta three"}).out,
                      "Project Beta two renamed to Beta three\n");
            title = dialog->windowTitle();
            // Deleting the record rewrites the file, by its new name.
            dialog->table()->selectRow(0);
            answerModal<QMessageBox>(
                [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
            QTest::keyClick(dialog->table(), Qt::Key_Delete);
            written = read("Beta three.csv");
            dialog->reject();
        });
        QTest::keyClick(list(), Qt::Key_Return);
        EXPECT_EQ(title, "Records of Beta three");
        // Without its one record the file starts afresh.
        EXPECT_EQ(written, "#00:00:00#,0\r\n");
        EXPECT_FALSE(QFile::exists(projectsDir() + "Beta two.csv"));
        ASSERT_NE(row("Beta three"), 0);
        EXPECT_EQ(text(row("Beta three"), 1), "0 hrs 0 mins");
        QStringList columns;
        for (int c = 0; c < report->model()->columnCount(); ++c) {
            columns << report->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        EXPECT_EQ(columns, (QStringList{"Period", "Beta three", "Total"}));
        report->close();
        app->requestEnd();
    });
    EXPECT_EQ(code, 0);
}

// The pause from the window's button, its key and the list's menu, and from
// the tray's menu: each pauses and resumes the one timed project, and the
// window and the list's row say so.
TEST_F(ApplicationTest, PauseFromTheWindowTheKeyTheListsMenuAndTheTray) {
    const int code = runWith([&] {
        clickRow("Alpha");
        click(objectNames::setActiveButton);
        QAction* menuPause = child<QMenu>(objectNames::projectMenu)->actions().at(5);
        QMenu* trayMenu = app->trayIcon().findChild<QSystemTrayIcon*>()->contextMenu();
        emit trayMenu->aboutToShow();
        const auto trayEntry = [trayMenu](const QString& text) -> QAction* {
            for (QAction* action : trayMenu->actions()) {
                if (action->text() == text && action->isVisible()) {
                    return action;
                }
            }
            return nullptr;
        };
        const auto paused = [this] {
            return cell(row("Alpha")).data(Qt::AccessibleDescriptionRole).toString() == "paused";
        };
        const std::function<void()> ways[] = {
            [&] { click(objectNames::pauseButton); },
            [&] { QTest::keyClick(list(), Qt::Key_P, Qt::ControlModifier); },
            [&] { menuPause->trigger(); },
            [&] {
                QAction* entry = trayEntry(app->tracker().paused() ? "Resume" : "Pause");
                ASSERT_NE(entry, nullptr);
                entry->trigger();
            },
        };
        int way = 0;
        for (const auto& pauseOrResume : ways) {
            pauseOrResume();
            EXPECT_TRUE(app->tracker().paused()) << way;
            EXPECT_TRUE(paused()) << way;
            EXPECT_EQ(child<QLabel>(objectNames::timingNote)->text(), "Paused by hand") << way;
            EXPECT_EQ(child<QPushButton>(objectNames::pauseButton)->accessibleName(), "Resume");
            pauseOrResume();
            EXPECT_FALSE(app->tracker().paused()) << way;
            EXPECT_FALSE(paused()) << way;
            ++way;
        }
        EXPECT_EQ(cell(row("Alpha")).data(Qt::AccessibleDescriptionRole).toString(), "active");
        QAction* stop = trayEntry("Stop Timing");
        ASSERT_NE(stop, nullptr);
        stop->trigger();
        EXPECT_FALSE(app->tracker().activeProject());
        EXPECT_EQ(trayEntry("Pause"), nullptr);
        EXPECT_FALSE(child(objectNames::pauseButton)->isEnabled());
        app->requestEnd();
    });
    EXPECT_EQ(code, 0);
}

} // namespace
} // namespace hourglen
