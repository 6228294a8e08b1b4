// SPDX-License-Identifier: MIT
#pragma once

#include "core/Moment.h"
#include "core/RecordEditor.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;

namespace hourglen {

// The lines of a project file for a table, newest first: the records with
// their start, minutes and end, and the damaged lines with their number and
// text. It reads the editor on demand, so a million records cost no more than
// the rows on screen.
class RecordsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum ColumnIndex { StartColumn, MinutesColumn, EndColumn, ColumnCount };

    RecordsModel(const RecordEditor& editor, Separators separators, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The editor's line that a row shows, and back.
    std::size_t lineOf(int row) const;
    int rowOf(std::size_t line) const;
    // The editor's lines have changed.
    void reload();

private:
    const RecordEditor& editor_;
    Separators separators_;
};

// The modal dialog over one project's records: change, delete, add, mend a
// damaged line, undo. Every change is in the file when it returns, and
// recordsChanged() tells the window to follow.
class RecordsDialog : public QDialog {
    Q_OBJECT
public:
    // What other records, of this project or any other, a record of
    // `minutes` from `start` shares time with, in words; empty when none.
    // `changed` is the line it takes the place of.
    using OverlapCheck = std::function<QString(Moment start, std::int64_t minutes,
                                               std::optional<std::size_t> changed)>;

    RecordsDialog(RecordEditor& editor, const QString& title, Separators separators,
                  QWidget* parent = nullptr);

    QTableView* table() const { return table_; }
    void setOverlapCheck(OverlapCheck check) { overlapCheck_ = std::move(check); }
    // The project was renamed: its title and file.
    void projectRenamed(const QString& title, const std::string& fileName);
    // Reads the file again, after something else wrote it.
    void reload();

signals:
    // After each change, and after a failed one, since the editor may have
    // read the file afresh.
    void recordsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Undo by its key from anywhere in the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addRecord();
    void changeSelected();
    void deleteSelected();
    void undo();
    // Shows the outcome of a change and what the file now holds.
    void changed(const Status& status);
    void updateSummary();
    void updateButtons();
    std::vector<std::size_t> selectedLines() const;
    void warn(const QString& text);
    // True to write the record: it shares no time with another, or the user
    // keeps it all the same.
    bool keepDespiteOverlaps(Moment start, std::int64_t minutes,
                             std::optional<std::size_t> changed);

    RecordEditor& editor_;
    Separators separators_;
    OverlapCheck overlapCheck_;
    RecordsModel* model_;
    QTableView* table_;
    QLabel* summary_;
    QPushButton* add_;
    QPushButton* change_;
    QPushButton* delete_;
    QPushButton* undo_;
};

} // namespace hourglen
