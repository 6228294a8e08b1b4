// SPDX-License-Identifier: MIT
#pragma once

#include "tracking/MainView.h"
#include "tracking/Ticker.h"
#include "tracking/TrayView.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace hourglen {

// Records what the tracking logic does to the window and the tray, and answers
// the modal questions from scripts. Every question that finds its script
// empty is a test failure. Rows and menu entries stand in the catalogue's
// order; positions count from 1.
class FakeView final : public MainView, public TrayView {
public:
    enum class Column { Project = 0, TimeSpent = 1, DateStarted = 2, LastActive = 3 };

    struct Row {
        QStringList texts;
        bool marker = false;
        bool selected = false;
        ProjectId id;
    };
    struct MenuEntry {
        QString caption;
        bool checked = false;
        ProjectId id;
    };
    struct TrayChange {
        TrayState state;
        // The new tip; none where the tip stayed as it was.
        std::optional<QString> tip;
    };

    // MainView
    void addProjects(const std::vector<ProjectRow>& added) override;
    void updateProject(const ProjectRow& row) override;
    void removeProject(ProjectId id) override;
    void projectRenamed(ProjectId id) override { renamed.push_back(id); }
    std::optional<ProjectId> currentProject() const override;
    std::vector<ProjectId> selectedProjects() const override;
    void selectProject(ProjectId id) override;
    void reserveActiveClockCaptions(const QStringList& captions) override {
        curLastRoom = captions;
    }
    void showTiming(const TimingShown& timing) override;
    void showTotal(const QString& text) override {
        total = text;
        ++totalCaptions;
    }
    void showCommands(const CommandsShown& commands) override;
    SinceOption sinceOption() const override { return option; }
    Moment sinceDate() const override { return date; }
    void enableSinceDate(bool enabled) override { dateEnabled = enabled; }
    QString promptProjectName(const QString& prompt) override;
    QString promptNewName(const QString& prompt, const QString& current) override;
    void warn(const QString& text) override { warnings << text; }
    bool confirm(const QString& text) override;
    bool askRetry(const QString& text) override;

    // TrayView
    void addEntries(const std::vector<TrayEntry>& entries) override;
    void removeEntry(ProjectId id) override;
    void renameEntry(ProjectId id, const QString& title) override;
    void showTray(const TrayShown& shown) override;
    void tell(const QString& text) override { notices << text; }

    int rowCount() const { return static_cast<int>(rows.size()); }
    // The list's current row when it is selected, 0 when there is none.
    int selectedRow() const;
    bool isRowSelected(int position) const;
    void setRowSelected(int position, bool selected);
    // Selects the row and makes it the current row.
    void makeSelectedRow(int position);
    // A plain click on a row: it alone is selected and becomes current.
    void clickRow(int position);
    // The position of the project's row, 0 when it has none.
    int positionOf(ProjectId id) const;
    // The positions whose rows carry the marker, and whose entries the check.
    std::vector<int> markedRows() const;
    std::vector<int> checkedEntries() const;
    QStringList captions() const;
    QString rowText(int position, Column column) const;

    std::vector<Row> rows;
    int current = 0;
    QString curLast = QStringLiteral("Time spent on last active project:");
    QStringList curLastRoom;
    QString activeTime = QStringLiteral("00:00:00");
    // Every text the active clock took, in turn.
    QStringList activeTimeCaptions;
    bool clockPlacedForTiming = false;
    QString timeIdle = QStringLiteral("00:00:00");
    QString total = QStringLiteral("0 hrs 0 mins");
    // How often the figure was written.
    int totalCaptions = 0;
    bool activeEnabled = false;
    bool stopEnabled = false;
    bool deleteEnabled = false;
    bool pauseEnabled = false;
    bool renameEnabled = false;
    bool pausedShown = false;
    QString pauseNote;
    QString idleNote;
    SinceOption option = SinceOption::AllRecords;
    Moment date;
    bool dateEnabled = false;

    std::vector<MenuEntry> menu;
    bool dashVisible = false;
    TrayState trayState = TrayState::Idle;
    QString tip = QStringLiteral("No project active");
    std::vector<TrayChange> trayChanges;

    // Scripted answers, used front first.
    std::deque<QString> names;
    std::deque<bool> confirmAnswers;
    std::deque<bool> retryAnswers;
    // Runs while the confirmation is open, as an event arriving meanwhile.
    std::function<void()> whileConfirming;
    std::function<void()> whileAskingRetry;

    QStringList prompts;
    // What each rename prompt held to start with.
    QStringList promptedNames;
    std::vector<ProjectId> renamed;
    QStringList notices;
    QStringList warnings;
    QStringList confirmations;
    QStringList retryQuestions;
};

// The one-second tick, stepped by the tests themselves.
class FakeTicker final : public Ticker {
public:
    void setTicking(bool on) override { ticking = on; }
    bool ticking = false;
};

} // namespace hourglen
