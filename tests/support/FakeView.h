// SPDX-License-Identifier: MIT
#pragma once

#include "tracking/MainView.h"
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
// empty is a test failure.
class FakeView final : public MainView, public TrayView {
public:
    struct Row {
        QStringList texts;
        bool marker = false;
        bool selected = false;
    };
    struct MenuEntry {
        QString caption;
        bool checked = false;
    };
    struct TrayChange {
        TrayState state;
        std::optional<QString> tip;
    };

    // MainView
    void appendRow(const QStringList& texts) override;
    void removeRow(int position) override;
    void setRowText(int position, Column column, const QString& text) override;
    void setRowMarker(int position, bool on) override;
    void redrawList() override { ++redraws; }
    int rowCount() const override { return static_cast<int>(rows.size()); }
    int selectedRow() const override;
    bool isRowSelected(int position) const override;
    void setRowSelected(int position, bool selected) override;
    void makeSelectedRow(int position) override;
    void setCurLastCaption(const QString& text) override { curLast = text; }
    void reserveCurLastRoom(const QStringList& captions) override { curLastRoom = captions; }
    void setActiveTimeCaption(const QString& text) override {
        activeTime = text;
        activeTimeCaptions << text;
    }
    void setActiveTimeLeft(int twips) override { activeTimeLeft = twips; }
    void setTimeIdleCaption(const QString& text) override { timeIdle = text; }
    void setTotalCaption(const QString& text) override {
        total = text;
        ++totalCaptions;
    }
    void setActiveEnabled(bool enabled) override { activeEnabled = enabled; }
    void setStopEnabled(bool enabled) override { stopEnabled = enabled; }
    void setDeleteEnabled(bool enabled) override { deleteEnabled = enabled; }
    void setTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    void setPausedShown(bool paused) override { pausedShown = paused; }
    SinceOption sinceOption() const override { return option; }
    Moment datePickerValue() const override { return date; }
    void setDatePickerValue(Moment value) override { date = value; }
    void setDatePickerEnabled(bool enabled) override { dateEnabled = enabled; }
    QString promptProjectName(const QString& prompt) override;
    void warn(const QString& text) override { warnings << text; }
    bool confirm(const QString& text) override;
    bool askRetry(const QString& text) override;

    // TrayView
    void appendMenuEntry(const QString& caption) override;
    void removeMenuEntry(int position) override;
    void setMenuCheck(int position, bool checked) override;
    void setMenuDashVisible(bool visible) override { dashVisible = visible; }
    void updateTrayIcon(TrayState state, const std::optional<QString>& tip) override;

    // A plain click on a row: it alone is selected and becomes current.
    void clickRow(int position);
    // The positions whose rows carry the marker, and whose entries the check.
    std::vector<int> markedRows() const;
    std::vector<int> checkedEntries() const;
    QStringList captions() const;
    QString rowText(int position, Column column) const;

    std::vector<Row> rows;
    int current = 0;
    int redraws = 0;
    QString curLast = QStringLiteral("Time spent on last active project:");
    QStringList curLastRoom;
    QString activeTime = QStringLiteral("00:00:00");
    QStringList activeTimeCaptions;
    int activeTimeLeft = 2520;
    QString timeIdle = QStringLiteral("00:00:00");
    QString total = QStringLiteral("0 hrs 0 mins");
    // How often the figure was written.
    int totalCaptions = 0;
    bool activeEnabled = false;
    bool stopEnabled = false;
    bool deleteEnabled = false;
    bool timerEnabled = false;
    bool pausedShown = false;
    SinceOption option = SinceOption::AllRecords;
    Moment date;
    bool dateEnabled = false;

    std::vector<MenuEntry> menu;
    bool dashVisible = false;
    TrayState trayState = TrayState::trayIdle;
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
    QStringList warnings;
    QStringList confirmations;
    QStringList retryQuestions;
};

} // namespace hourglen
