// SPDX-License-Identifier: MIT
#include "app/RecordsDialog.h"

#include "core/Rounding.h"
#include "language/Wording.h"
#include "shell/KeyboardPaths.h"
#include "shell/Mnemonic.h"
#include "shell/ObjectNames.h"

#include <QBrush>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace hourglen {

namespace {

// Shows the records of one project in a table, newest first, and lets the user add, change, mend,
// delete and undo them. The record editor holds the lines; the model turns row numbers into line
// numbers on each read, and the dialog passes the user's edits to the editor. For a new or changed
// record an entry window asks for start and length, and the overlap check may send the user back
// to it. The editor's status then goes to changed(), which resets the table, renews summary and
// buttons, signals the change and reports a failure.
const QString programName = QStringLiteral("Hourglen");

// Start plus minutes, to the second, in whole-number arithmetic.
Moment endOf(const Record& record) {
    // Summed in 64 bits, because a day number times 86400 soon outgrows 32.
    const std::int64_t second = static_cast<std::int64_t>(record.dayNumber) * 86400 +
                                record.secondOfDay + static_cast<std::int64_t>(record.minutes) * 60;
    // Rounds down for times before day 0 as well, where plain division would round towards zero:
    // second -1 gives day -1 and leaves 86399, the last second of that day.
    const std::int64_t day = second >= 0 ? second / 86400 : -((-second + 86399) / 86400);
    return Moment::fromDayAndSecond(static_cast<std::int32_t>(day),
                                    static_cast<std::int32_t>(second - day * 86400));
}

// Totals are summed in 64 bits, so they are brought into the 32-bit range before they are put into
// words.
QString shownMinutes(std::int64_t minutes) {
    return minutesText(clampToInt32(minutes));
}

QString recordsCount(std::size_t count) {
    // The macros only mark the two texts for the translation tools; the lookup happens in
    // countedText(). The context must therefore read the same in all three places.
    return countedText("hourglen::RecordsDialog",
                       QT_TRANSLATE_NOOP("hourglen::RecordsDialog", "1 record"),
                       QT_TRANSLATE_N_NOOP("hourglen::RecordsDialog", "%n records"),
                       static_cast<std::int64_t>(count));
}

QString damagedCount(std::size_t count) {
    return countedText("hourglen::RecordsDialog",
                       QT_TRANSLATE_NOOP("hourglen::RecordsDialog", "1 damaged line"),
                       QT_TRANSLATE_N_NOOP("hourglen::RecordsDialog", "%n damaged lines"),
                       static_cast<std::int64_t>(count));
}

// Wall-clock readings with no zone, so that no daylight-saving gap hides a time.
QDateTime toDateTime(Moment moment) {
    const CivilTime civil = moment.toCivil();
    return QDateTime(QDate(civil.year, civil.month, civil.day),
                     QTime(civil.hour, civil.minute, civil.second), Qt::UTC);
}

Moment toMoment(const QDateTime& dateTime) {
    // The inverse of toDateTime(): date and time are taken as they stand, with no conversion
    // between zones, and a fraction of a second is dropped.
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    return Moment::fromCivil(
        {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()});
}

// Asks for a record's start and its length, given as minutes or as an end;
// each of the two follows the other. Dates read as in the list, day first
// with the regional separators, with the whole year and the seconds that a
// record keeps.
class RecordEntry : public QDialog {
    // The class has no Q_OBJECT, so this gives tr() a translation context of its own. Lambdas and
    // the slots of QDialog serve its connections.
    Q_DECLARE_TR_FUNCTIONS(RecordEntry)

public:
    RecordEntry(const QString& caption, Moment start, std::int64_t minutes,
                const Separators& separators, QWidget* parent)
        : QDialog(parent), minutes_(minutes) {
        // With "." and ":" as separators the format becomes dd.MM.yyyy HH:mm:ss. makeEdit() reads
        // format_, so it has to be set before the first field is made.
        format_ = QStringLiteral("dd%1MM%1yyyy HH%2mm%2ss")
                      .arg(QString::fromStdString(separators.date),
                           QString::fromStdString(separators.time));
        setObjectName(QStringLiteral("recordEntry"));
        setWindowTitle(caption);
        //: The name a screen reader gives the record's start.
        start_ = makeEdit("start", tr("Start"));
        minutesBox_ = new QSpinBox(this);
        minutesBox_->setObjectName(QStringLiteral("minutes"));
        minutesBox_->setAccessibleName(tr("Minutes"));
        // Lengths below zero can be entered too; the end then lies before the start.
        minutesBox_->setRange(std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max());
        end_ = makeEdit("end", tr("End"));

        auto* form = new QFormLayout;
        form->addRow(tr("&Start:"), start_);
        form->addRow(tr("&Minutes:"), minutesBox_);
        form->addRow(tr("&End:"), end_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(buttons);

        // The fields get their first values before their signals are connected. Otherwise the box
        // would write its clamped number into minutes_, and a length beyond its range, brought
        // back after an overlap question, would be lost.
        start_->setDateTime(toDateTime(start));
        minutesBox_->setValue(static_cast<int>(
            std::clamp<std::int64_t>(minutes, minutesBox_->minimum(), minutesBox_->maximum())));
        showEnd();
        // A new start keeps the length and moves the end.
        connect(start_, &QDateTimeEdit::dateTimeChanged, this, [this] { showEnd(); });
        connect(minutesBox_, &QSpinBox::valueChanged, this, [this](int value) {
            minutes_ = value;
            showEnd();
        });
        // Seconds beyond a whole minute don't count: from 10:00:00 to 10:45:30 are 2730 seconds,
        // which gives 45 minutes.
        connect(end_, &QDateTimeEdit::dateTimeChanged, this, [this] {
            // Whole minutes from the start; out of range is refused on OK.
            minutes_ = start_->dateTime().secsTo(end_->dateTime()) / 60;
            // Without the blocker the box would report its new value, and its handler would set
            // the end again from whole minutes: an end typed as 10:45:30 would jump to 10:45:00
            // during the edit.
            const QSignalBlocker blocker(minutesBox_);
            minutesBox_->setValue(static_cast<int>(std::clamp<std::int64_t>(
                minutes_, minutesBox_->minimum(), minutesBox_->maximum())));
        });
    }

    Moment start() const { return toMoment(start_->dateTime()); }
    // Taken from minutes_ rather than from the box, which can show only a clamped value. The
    // caller thus gets the length as it really is and the editor can judge it.
    std::int64_t minutes() const { return minutes_; }

private:
    QDateTimeEdit* makeEdit(const char* name, const QString& accessibleName) {
        auto* edit = new QDateTimeEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAccessibleName(accessibleName);
        // The same zoneless reading as in toDateTime(), so that the seconds between start and end
        // are those the clock faces show, with no hour added or lost in between.
        edit->setTimeSpec(Qt::UTC);
        edit->setDisplayFormat(format_);
        edit->setCalendarPopup(true);
        keyboardPaths::typeWholeDates(edit);
        // The years a project file holds.
        edit->setDateTimeRange(
            QDateTime(QDate(RecordEditor::firstYear, 1, 1), QTime(0, 0), Qt::UTC),
            QDateTime(QDate(RecordEditor::lastYear, 12, 31), QTime(23, 59, 59), Qt::UTC));
        return edit;
    }

    void showEnd() {
        // Keeps the end's handler from working the minutes out again. That matters when the
        // computed end falls outside the field's years: the field stops at its limit while
        // minutes_ keeps the true length.
        const QSignalBlocker blocker(end_);
        end_->setDateTime(start_->dateTime().addSecs(minutes_ * 60));
    }

    QDateTimeEdit* start_;
    QSpinBox* minutesBox_;
    QDateTimeEdit* end_;
    std::int64_t minutes_;
    QString format_;
};

} // namespace

// ---- RecordsModel ----

RecordsModel::RecordsModel(const RecordEditor& editor, Separators separators, QObject* parent)
    : QAbstractTableModel(parent), editor_(editor), separators_(std::move(separators)) {}

int RecordsModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    // Damaged lines count as rows, so that the user can mend or delete them. Only the creation
    // record is taken off.
    return static_cast<int>(editor_.lineCount() - (editor_.creationLine() ? 1 : 0));
}

int RecordsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Newest first is the file's order backwards; the creation record is left out.
std::size_t RecordsModel::lineOf(int row) const {
    const std::size_t fromEnd = static_cast<std::size_t>(row);
    std::size_t line = editor_.lineCount() - 1 - fromEnd;
    if (const auto creation = editor_.creationLine(); creation && line <= *creation) {
        --line;
    }
    return line;
}

int RecordsModel::rowOf(std::size_t line) const {
    std::size_t row = editor_.lineCount() - 1 - line;
    if (const auto creation = editor_.creationLine(); creation && line < *creation) {
        --row;
    }
    return static_cast<int>(row);
}

QVariant RecordsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const std::size_t line = lineOf(index.row());
    const RecordEditor::Line& entry = editor_.line(line);
    if (entry.damaged) {
        if (role == Qt::ForegroundRole) {
            return QBrush(Qt::darkRed);
        }
        // The whole line stands in the first column and the other two stay empty, as there are no
        // values to spread over them. The tool tip repeats it for when the column is too narrow.
        if ((role == Qt::DisplayRole || role == Qt::ToolTipRole) && index.column() == StartColumn) {
            const std::string_view text = editor_.text(line);
            //: A line of the file that holds no record: its number and its text.
            return tr("Damaged line %1: %2")
                .arg(entry.number)
                .arg(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        }
        return {};
    }
    if (role == Qt::TextAlignmentRole && index.column() == MinutesColumn) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case StartColumn:
        return QString::fromStdString(formatDate(entry.record.moment(), separators_));
    case MinutesColumn:
        return QString::number(entry.record.minutes);
    case EndColumn:
        // The end is not stored in the record; it is worked out from start and minutes each time
        // the cell is shown.
        return QString::fromStdString(formatDate(endOf(entry.record), separators_));
    default:
        return {};
    }
}

QVariant RecordsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    const QString titles[] = {tr("Start"), tr("Minutes"), tr("End")};
    return section >= 0 && section < ColumnCount ? titles[section] : QVariant();
}

void RecordsModel::reload() {
    // The rows live in the editor, so there is nothing to copy: the reset makes the view count and
    // read them anew. It also empties the selection without a selectionChanged signal, so callers
    // must renew the buttons themselves.
    beginResetModel();
    endResetModel();
}

// ---- RecordsDialog ----

RecordsDialog::RecordsDialog(RecordEditor& editor, const QString& title, Separators separators,
                             QWidget* parent)
    : QDialog(parent), editor_(editor), separators_(separators),
      model_(new RecordsModel(editor, separators, this)) {
    setObjectName(objectNames::recordsDialog);
    //: The window's title: %1 is the project's.
    setWindowTitle(tr("Records of %1").arg(title));

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("records"));
    table_->setAccessibleName(tr("Records"));
    // Fixed row heights and column widths: nothing measures every row. Set
    // before the rows come, so that each row's section is made fixed at once
    // rather than visited again.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setStretchLastSection(true);
    const int dateWidth =
        table_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00 00:00")) * 3 / 2;
    table_->setColumnWidth(RecordsModel::StartColumn, dateWidth);
    // Room for the longest number a 32-bit count of minutes can have, sign included, and some
    // space around it.
    table_->setColumnWidth(RecordsModel::MinutesColumn,
                           table_->fontMetrics().horizontalAdvance(QStringLiteral("-2147483648")) +
                               table_->fontMetrics().averageCharWidth() * 3);
    // Brings the table's key presses to eventFilter() before the table acts on them.
    table_->installEventFilter(this);
    keyboardPaths::letTabLeave(table_);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setTextFormat(Qt::PlainText);

    // Enter presses the button that has the focus, elsewhere Close.
    const auto button = [this](const QString& caption, const char* name) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setAccessibleName(spokenCaption(caption));
        return made;
    };
    add_ = button(tr("&Add…"), "add");
    change_ = button(tr("&Change…"), "change");
    delete_ = button(tr("&Delete"), "delete");
    undo_ = button(tr("&Undo"), "undo");
    QPushButton* close = button(tr("C&lose"), "close");
    close->setDefault(true);
    // Escape closes the dialog as any dialog; Ctrl+W too.
    keyboardPaths::closeByKeys(this);
    connect(add_, &QPushButton::clicked, this, &RecordsDialog::addRecord);
    connect(change_, &QPushButton::clicked, this, &RecordsDialog::changeSelected);
    connect(delete_, &QPushButton::clicked, this, &RecordsDialog::deleteSelected);
    connect(undo_, &QPushButton::clicked, this, &RecordsDialog::undo);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The selection model comes into being with setModel(), so this connection has to follow it;
    // another call of setModel() would bring a new selection model without the connection.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RecordsDialog::updateButtons);
    connect(table_, &QTableView::doubleClicked, this, &RecordsDialog::changeSelected);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {add_, change_, delete_, undo_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(summary_);
    layout->addLayout(buttons);
    // About 70 characters wide and twice the height the layout asks for, which leaves the extra
    // height to the table.
    resize(table_->fontMetrics().averageCharWidth() * 70, sizeHint().height() * 2);

    // The connections above fire on later changes, so the first state is set by hand.
    updateSummary();
    updateButtons();
}

bool RecordsDialog::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the key's way here. Keys that are not handled go on to the table as
    // usual.
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            deleteSelected();
            return true;
        }
        // If the table let Enter through, it would reach the dialog and press Close, the default
        // button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            changeSelected();
            return true;
        }
        // The table would take the key for its keyboard search.
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
            undo();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RecordsDialog::keyPressEvent(QKeyEvent* event) {
    // Serves the undo key while the focus is outside the table; inside it, eventFilter() has
    // already taken the key.
    if (event->matches(QKeySequence::Undo)) {
        undo();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::vector<std::size_t> RecordsDialog::selectedLines() const {
    std::vector<std::size_t> lines;
    // Translated into line numbers at once, because rows count from the newest record and change
    // their meaning when lines are added or removed.
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        lines.push_back(model_->lineOf(index.row()));
    }
    // The selection comes in no fixed order, often that of the user's clicks; from here on the
    // lines run in the order of the file.
    std::sort(lines.begin(), lines.end());
    return lines;
}

void RecordsDialog::updateSummary() {
    // Damaged lines are what remains: of 12 lines with 10 records and a creation record, 1 is
    // damaged.
    std::size_t damaged =
        editor_.lineCount() - editor_.recordCount() - (editor_.creationLine() ? 1 : 0);
    //: How many records the file holds (%1) and their total time (%2).
    QString text =
        tr("%1, %2").arg(recordsCount(editor_.recordCount()), shownMinutes(editor_.totalMinutes()));
    if (damaged > 0) {
        //: The records and their time (%1), and how many damaged lines there are (%2).
        text = tr("%1; %2").arg(text, damagedCount(damaged));
    }
    summary_->setText(text);
}

void RecordsDialog::updateButtons() {
    const int selected = static_cast<int>(table_->selectionModel()->selectedRows().size());
    // A change needs exactly one line, while a deletion takes any number from one up.
    change_->setEnabled(selected == 1);
    delete_->setEnabled(selected > 0);
    undo_->setEnabled(editor_.canUndo());
}

void RecordsDialog::warn(const QString& text) {
    QMessageBox box(QMessageBox::Warning, programName, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void RecordsDialog::changed(const Status& status) {
    // The editor has already done its work when this runs, as its call is the argument. The table
    // is renewed after a failure too, so that it shows what the editor holds now.
    model_->reload();
    updateSummary();
    // The line just written becomes the current and only selected row, wherever it now stands.
    // After a deletion or an undo that leaves no written line, the selection stays empty.
    if (const auto line = editor_.lastWritten(); status.ok() && line) {
        const QModelIndex index = model_->index(model_->rowOf(*line), 0);
        table_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
        table_->scrollTo(index);
    }
    // Comes after the selection is settled. The reset gave no signal, so without this call the
    // buttons would keep their old state when no row is selected.
    updateButtons();
    emit recordsChanged();
    // The message box waits for the user, so it comes last: the table is up to date and the signal
    // is sent before it opens.
    if (!status.ok()) {
        warn(worded(status));
    }
}

void RecordsDialog::projectRenamed(const QString& title, const std::string& fileName) {
    setWindowTitle(tr("Records of %1").arg(title));
    // The editor must learn the new name, because reload() opens the file by the name the editor
    // gives.
    editor_.followRename(fileName);
}

bool RecordsDialog::keepDespiteOverlaps(Moment start, std::int64_t minutes,
                                        std::optional<std::size_t> changed) {
    // With no check installed the text stays empty and the record is kept without a question. A
    // changed record passes its own line to the check; a new one has none to pass.
    const QString overlaps = overlapCheck_ ? overlapCheck_(start, minutes, changed) : QString();
    if (overlaps.isEmpty()) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, programName,
                    //: %1 tells which records the new one shares time with.
                    tr("%1\n\nKeep the record as it is?").arg(overlaps), QMessageBox::NoButton,
                    this);
    box.setTextFormat(Qt::PlainText);
    QPushButton* keep = box.addButton(tr("&Keep It"), QMessageBox::AcceptRole);
    QPushButton* change = box.addButton(tr("C&hange It"), QMessageBox::RejectRole);
    // Enter alone counts no time twice.
    box.setDefaultButton(change);
    box.exec();
    // Closing the box with Escape counts as going back, since it isn't a click on Keep It.
    return box.clickedButton() == keep;
}

void RecordsDialog::reload() {
    // Reads the same file again. Table, summary and buttons are renewed whether or not this
    // succeeds, and a failure is reported after that.
    const Status read = editor_.open(editor_.fileName());
    model_->reload();
    updateSummary();
    updateButtons();
    if (!read.ok()) {
        warn(tr("The records could not be read again: %1").arg(worded(read)));
    }
}

void RecordsDialog::addRecord() {
    // A forgotten period most often lies earlier today: the entry starts at
    // this minute of the wall clock.
    const QDateTime now = QDateTime::currentDateTime();
    const QTime time = now.time();
    const Moment start = Moment::fromCivil(
        {now.date().year(), now.date().month(), now.date().day(), time.hour(), time.minute(), 0});
    Moment at = start;
    std::int64_t minutes = 0;
    // "Change it" takes the user back to the entry as it was typed.
    do {
        RecordEntry entry(tr("Add Record"), at, minutes, separators_, this);
        if (entry.exec() != QDialog::Accepted) {
            return;
        }
        // Kept outside the loop, because each round makes a new entry window and fills it from
        // these two.
        at = entry.start();
        minutes = entry.minutes();
    } while (!keepDespiteOverlaps(at, minutes, std::nullopt));
    changed(editor_.addRecord(at, minutes));
}

void RecordsDialog::changeSelected() {
    const std::vector<std::size_t> lines = selectedLines();
    // The button is disabled unless one row is selected, but Enter and a double click in the table
    // come here regardless of it.
    if (lines.size() != 1) {
        return;
    }
    const std::size_t line = lines.front();
    // A damaged line has no start and minutes to offer, so its raw text is edited instead. The
    // input window is made once, outside the loop, and so keeps what was typed between rounds.
    if (editor_.line(line).damaged) {
        const std::string_view text = editor_.text(line);
        QInputDialog input(this);
        input.setWindowTitle(programName);
        //: The record's form stays as it is: it is what the project file holds.
        input.setLabelText(tr("Line %1 is damaged. Correct it to read "
                              "#yyyy-mm-dd hh:mm:ss#,minutes:")
                               .arg(editor_.line(line).number));
        input.setTextValue(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        Record mended;
        do {
            if (input.exec() != QDialog::Accepted) {
                return;
            }
            // A text that reads as no record is refused by the editor itself.
            const std::string typed = input.textValue().toStdString();
            RecordReader reader(typed);
            // Without a readable record there is no time to compare, so the overlap check is
            // skipped and the text goes to mendLine(), whose refusal changed() shows.
            if (!reader.next(mended)) {
                break;
            }
        } while (!keepDespiteOverlaps(mended.moment(), mended.minutes, line));
        changed(editor_.mendLine(line, input.textValue().toStdString()));
        return;
    }
    const Record record = editor_.line(line).record;
    Moment at = record.moment();
    std::int64_t minutes = record.minutes;
    // As when adding, Cancel leaves the record untouched, and going back opens the entry with the
    // values typed last rather than those of the record.
    do {
        RecordEntry entry(tr("Change Record"), at, minutes, separators_, this);
        if (entry.exec() != QDialog::Accepted) {
            return;
        }
        at = entry.start();
        minutes = entry.minutes();
    } while (!keepDespiteOverlaps(at, minutes, line));
    changed(editor_.changeRecord(line, at, minutes));
}

void RecordsDialog::deleteSelected() {
    const std::vector<std::size_t> lines = selectedLines();
    if (lines.empty()) {
        return;
    }
    // Records and damaged lines are counted apart, since damaged ones have no minutes to add. The
    // sum is in 64 bits, as many long records together can exceed 32.
    std::size_t records = 0;
    std::size_t damaged = 0;
    std::int64_t minutes = 0;
    for (const std::size_t line : lines) {
        if (editor_.line(line).damaged) {
            ++damaged;
        } else {
            ++records;
            minutes += editor_.line(line).record.minutes;
        }
    }
    //: The records to delete (%1) and their time (%2).
    const QString recordsPart = tr("%1 of %2").arg(recordsCount(records), shownMinutes(minutes));
    // Both parts are made ready, but a part whose count is 0 is left out of the question: 3
    // records and no damaged line ask about the records alone.
    const QString damagedPart = damagedCount(damaged);
    //: What is deleted: records and their time (%1) and damaged lines (%2).
    const QString what = records > 0 && damaged > 0 ? tr("%1 and %2").arg(recordsPart, damagedPart)
                         : records > 0              ? recordsPart
                                                    : damagedPart;
    //: %1 says what is deleted: records and their time, damaged lines, or both.
    QMessageBox box(QMessageBox::Question, programName, tr("Delete %1?").arg(what),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    // Enter confirms the deletion, so pressing Delete and then Enter is enough.
    box.setDefaultButton(QMessageBox::Ok);
    if (box.exec() != QMessageBox::Ok) {
        return;
    }
    // The lines go over in one call, in ascending order. Removing them one at a time would shift
    // the numbers of those still to go.
    changed(editor_.removeLines(lines));
}

void RecordsDialog::undo() {
    // Ctrl+Z arrives here from the key handlers even while the Undo button is disabled.
    if (!editor_.canUndo()) {
        return;
    }
    changed(editor_.undo());
}

} // namespace hourglen
