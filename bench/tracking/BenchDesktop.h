// SPDX-License-Identifier: MIT
#pragma once

#include "core/Clock.h"
#include "platform/IdleInput.h"
#include "tracking/MainView.h"
#include "tracking/TrayView.h"

namespace hourglen {

// Everything around the tracker that a benchmark does not measure: a window
// and tray that show nothing (every row counts as selected), a clock that
// stands still and an idle source without input.
class BenchDesktop final : public MainView, public TrayView, public Clock, public IdleInput {
public:
    void appendRow(const QStringList& texts) override;
    void removeRow(int position) override;
    void setRowText(int, Column, const QString&) override {}
    void setRowMarker(int, bool) override {}
    void redrawList() override {}
    int rowCount() const override { return rows_; }
    int selectedRow() const override { return rows_ > 0 ? 1 : 0; }
    bool isRowSelected(int) const override { return true; }
    void setRowSelected(int, bool) override {}
    void makeSelectedRow(int) override {}
    void setCurLastCaption(const QString&) override {}
    void reserveCurLastRoom(const QStringList&) override {}
    void setActiveTimeCaption(const QString&) override {}
    void setActiveTimeLeft(int) override {}
    void setTimeIdleCaption(const QString&) override {}
    void setTotalCaption(const QString& text) override;
    void setActiveEnabled(bool) override {}
    void setStopEnabled(bool) override {}
    void setDeleteEnabled(bool) override {}
    void setTimerEnabled(bool) override {}
    void setPausedShown(bool) override {}
    SinceOption sinceOption() const override { return option; }
    Moment datePickerValue() const override { return date; }
    void setDatePickerValue(Moment value) override { date = value; }
    void setDatePickerEnabled(bool) override {}
    QString promptProjectName(const QString&) override { return {}; }
    void warn(const QString& text) override;
    bool confirm(const QString&) override { return false; }
    bool askRetry(const QString&) override { return false; }

    void appendMenuEntry(const QString&) override {}
    void removeMenuEntry(int) override {}
    void setMenuCheck(int, bool) override {}
    void setMenuDashVisible(bool) override {}
    void updateTrayIcon(TrayState, const std::optional<QString>&) override {}

    CivilTime localNow() const override { return {2026, 3, 2, 12, 0, 0}; }

    std::uint32_t tickCount() override { return 0; }
    std::uint32_t lastInputTick() override { return 0; }
    bool available() const override { return false; }

    SinceOption option = SinceOption::AllRecords;
    Moment date;
    QString total;
    int warnings = 0;

private:
    int rows_ = 0;
};

} // namespace hourglen
