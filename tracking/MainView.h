// SPDX-License-Identifier: MIT
#pragma once

#include "core/Moment.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace hourglen {

// What the tracking logic reads and changes on the main window. Row positions
// count from 1 and are catalogue positions.
class MainView {
public:
    enum class Column { Project = 0, TimeSpent = 1, DateStarted = 2, LastActive = 3 };

    virtual ~MainView() = default;

    // The project list.
    virtual void appendRow(const QStringList& texts) = 0; // four texts, no marker
    virtual void removeRow(int position) = 0;
    virtual void setRowText(int position, Column column, const QString& text) = 0;
    virtual void setRowMarker(int position, bool on) = 0;
    virtual void redrawList() = 0;
    virtual int rowCount() const = 0;
    // The list's current row, 0 when none is selected.
    virtual int selectedRow() const = 0;
    virtual bool isRowSelected(int position) const = 0;
    virtual void setRowSelected(int position, bool selected) = 0;
    // Selects the row and makes it the current row.
    virtual void makeSelectedRow(int position) = 0;

    // Labels, buttons and the timer.
    virtual void setCurLastCaption(const QString& text) = 0;
    // Every caption the active clock's line shows, told once before the
    // first: the window keeps room for the widest from the start, so that it
    // does not change its width when a project becomes active.
    virtual void reserveCurLastRoom(const QStringList& captions) = 0;
    virtual void setActiveTimeCaption(const QString& text) = 0;
    virtual void setActiveTimeLeft(int twips) = 0;
    virtual void setTimeIdleCaption(const QString& text) = 0;
    virtual void setTotalCaption(const QString& text) = 0;
    virtual void setActiveEnabled(bool enabled) = 0;
    virtual void setStopEnabled(bool enabled) = 0;
    virtual void setDeleteEnabled(bool enabled) = 0;
    virtual void setTimerEnabled(bool enabled) = 0;
    // Tells, in words and not by the tray icon's colour alone, that the
    // active project's timing is paused.
    virtual void setPausedShown(bool paused) = 0;

    // The totals' mode and date.
    enum class SinceOption { AllRecords, SinceDate };
    virtual SinceOption sinceOption() const = 0;
    virtual Moment datePickerValue() const = 0;
    virtual void setDatePickerValue(Moment date) = 0;
    virtual void setDatePickerEnabled(bool enabled) = 0;

    // Modal questions and warnings, all titled with the program's name.
    // The name typed, or empty when the prompt is cancelled.
    virtual QString promptProjectName(const QString& prompt) = 0;
    virtual void warn(const QString& text) = 0;
    // True for OK.
    virtual bool confirm(const QString& text) = 0;
    // True when the user asks to try again.
    virtual bool askRetry(const QString& text) = 0;
};

} // namespace hourglen
