// SPDX-License-Identifier: MIT
#include "app/RecordsDialog.h"
#include "ModalHelper.h"
#include "core/RecordWriter.h"
#include "platform/LocalFileSystem.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace hourglen {
namespace {

// A reading of the wall clock, whatever the machine's time zone.
QDateTime wallClock(const QString& isoText) {
    return QDateTime::fromString(isoText + QStringLiteral("Z"), Qt::ISODate);
}

class RecordsDialogTest : public ::testing::Test {
protected:
    void open(const std::string& bytes) {
        {
            std::ofstream out(nativePath(path()), std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        ASSERT_TRUE(editor.open(path()).ok());
        dialog = std::make_unique<RecordsDialog>(editor, QStringLiteral("Alpha"), Separators{});
        changes = std::make_unique<QSignalSpy>(dialog.get(), &RecordsDialog::recordsChanged);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    std::string path() const { return dir.path() + "Alpha.csv"; }
    std::string file() const {
        std::ifstream in(nativePath(path()), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    QTableView* table() const { return dialog->table(); }
    QString cell(int row, int column) const {
        return table()->model()->index(row, column).data().toString();
    }
    QStringList rowTexts(int row) const { return {cell(row, 0), cell(row, 1), cell(row, 2)}; }
    QString summary() const {
        return dialog->findChild<QLabel*>(QStringLiteral("summary"))->text();
    }
    QPushButton* button(const char* name) const {
        return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    void select(std::initializer_list<int> rows) {
        table()->clearSelection();
        for (const int row : rows) {
            table()->selectionModel()->select(table()->model()->index(row, 0),
                                              QItemSelectionModel::Select |
                                                  QItemSelectionModel::Rows);
        }
    }

    // Fills in the record entry that opens next and presses OK.
    static void enterRecord(const QString& start, std::optional<int> minutes,
                            const QString& end = {}) {
        answerModal([](QWidget* w) { return w->objectName() == "recordEntry"; },
                    [=](QWidget* w) {
                        auto* startEdit = w->findChild<QDateTimeEdit*>(QStringLiteral("start"));
                        startEdit->setDateTime(wallClock(start));
                        if (minutes) {
                            w->findChild<QSpinBox*>(QStringLiteral("minutes"))->setValue(*minutes);
                        }
                        if (!end.isEmpty()) {
                            w->findChild<QDateTimeEdit*>(QStringLiteral("end"))
                                ->setDateTime(wallClock(end));
                        }
                        static_cast<QDialog*>(w)->accept();
                    });
    }

    TempDir dir;
    LocalFileSystem files;
    RecordEditor editor{files};
    std::unique_ptr<RecordsDialog> dialog;
    std::unique_ptr<QSignalSpy> changes;
};

TEST_F(RecordsDialogTest, ShowsTheRecordsNewestFirstWithTheDamagedLine) {
    open("#2008-08-13 10:15:59#,25\r\n"
         "#2008-08-14 09:00#,6\r\n"
         "#2008-08-15#,-61\r\n");
    EXPECT_EQ(dialog->windowTitle(), "Records of Alpha");
    ASSERT_EQ(table()->model()->rowCount(), 3);
    EXPECT_EQ(rowTexts(0), QStringList({"15/08/08 00:00", "-61", "14/08/08 22:59"}));
    EXPECT_EQ(rowTexts(1), QStringList({"Damaged line 2: #2008-08-14 09:00#,6", "", ""}));
    EXPECT_EQ(rowTexts(2), QStringList({"13/08/08 10:15", "25", "13/08/08 10:40"}));
    EXPECT_EQ(summary(), "2 records, 0 hrs -36 mins; 1 damaged line");
    EXPECT_FALSE(button("change")->isEnabled());
    EXPECT_FALSE(button("delete")->isEnabled());
    EXPECT_FALSE(button("undo")->isEnabled());

    // A new project's creation record is no record.
    open(std::string(RecordWriter::creationRecord));
    EXPECT_EQ(table()->model()->rowCount(), 0);
    EXPECT_EQ(summary(), "0 records, 0 hrs 0 mins");
}

TEST_F(RecordsDialogTest, ChangeAddAndUndoReachTheFile) {
    const std::string before = "#2008-08-13 10:00:00#,25\r\n#2008-08-15 09:00:00#,5\r\n";
    open(before);
    select({1});
    enterRecord(QStringLiteral("2008-08-13T10:30:00"), 40);
    QTest::mouseClick(button("change"), Qt::LeftButton);
    EXPECT_EQ(file(), "#2008-08-13 10:30:00#,40\r\n#2008-08-15 09:00:00#,5\r\n");
    EXPECT_EQ(rowTexts(1), QStringList({"13/08/08 10:30", "40", "13/08/08 11:10"}));
    EXPECT_EQ(changes->count(), 1);

    // Start and end: the minutes follow the end.
    enterRecord(QStringLiteral("2008-08-14T08:00:00"), std::nullopt,
                QStringLiteral("2008-08-14T09:30:59"));
    QTest::mouseClick(button("add"), Qt::LeftButton);
    EXPECT_EQ(file(), "#2008-08-13 10:30:00#,40\r\n#2008-08-14 08:00:00#,90\r\n"
                      "#2008-08-15 09:00:00#,5\r\n");
    EXPECT_EQ(summary(), "3 records, 2 hrs 15 mins");
    // The added record is the one selected.
    EXPECT_EQ(table()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(table()->selectionModel()->selectedRows().front().row(), 1);
    EXPECT_EQ(changes->count(), 2);

    ASSERT_TRUE(button("undo")->isEnabled());
    // Undo by the key, where the table has the focus, then by the button.
    QTest::keyClick(table(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(file(), "#2008-08-13 10:30:00#,40\r\n#2008-08-15 09:00:00#,5\r\n");
    QTest::mouseClick(button("undo"), Qt::LeftButton);
    EXPECT_EQ(file(), before);
    EXPECT_FALSE(button("undo")->isEnabled());
    QTest::keyClick(button("add"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(file(), before);
    EXPECT_EQ(changes->count(), 4);
}

TEST_F(RecordsDialogTest, DeleteAsksNamingHowManyAndTheirMinutes) {
    const std::string before = "#2008-08-13#,25\r\nbad\r\n#2008-08-15#,5\r\n#2008-08-16#,7\r\n";
    open(before);
    select({0, 1, 2});
    QString question;
    answerModal<QMessageBox>([&](QMessageBox* box) {
        question = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    QTest::keyClick(table(), Qt::Key_Delete);
    EXPECT_EQ(question, "Delete 2 records of 0 hrs 12 mins and 1 damaged line?");
    EXPECT_EQ(file(), before);
    EXPECT_EQ(changes->count(), 0);

    answerModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
    QTest::mouseClick(button("delete"), Qt::LeftButton);
    EXPECT_EQ(file(), "#2008-08-13#,25\r\n");
    EXPECT_EQ(summary(), "1 record, 0 hrs 25 mins");
    EXPECT_EQ(changes->count(), 1);
}

// Each row stands for its own line, whatever ends the lines: CR alone, and a
// blank line, are lines to the dialog as they are to the loader.
TEST_F(RecordsDialogTest, RowsAreTheFilesOwnLinesWhateverEndsThem) {
    const struct {
        const char* name;
        std::string before;
        // After the row of 02/12/26 is deleted.
        std::string after;
    } cases[] = {
        {"CR alone",
         "#2026-12-01 09:00:00#,30\r#2026-12-02 10:00:00#,45\r#2026-12-03 11:00:00#,5\r",
         "#2026-12-01 09:00:00#,30\r#2026-12-03 11:00:00#,5\r"},
        {"a blank line",
         "#2026-12-01 09:00:00#,30\r\n\r\n#2026-12-02 10:00:00#,45\r\n#2026-12-03 11:00:00#,5\r\n",
         "#2026-12-01 09:00:00#,30\r\n\r\n#2026-12-03 11:00:00#,5\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.before);
        ASSERT_EQ(table()->model()->rowCount(), 3);
        EXPECT_EQ(rowTexts(0), QStringList({"03/12/26 11:00", "5", "03/12/26 11:05"}));
        EXPECT_EQ(rowTexts(1), QStringList({"02/12/26 10:00", "45", "02/12/26 10:45"}));
        EXPECT_EQ(rowTexts(2), QStringList({"01/12/26 09:00", "30", "01/12/26 09:30"}));
        EXPECT_EQ(summary(), "3 records, 1 hrs 20 mins");
        select({1});
        answerModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
        QTest::keyClick(table(), Qt::Key_Delete);
        EXPECT_EQ(file(), c.after);
        EXPECT_EQ(summary(), "2 records, 0 hrs 35 mins");
    }
}

TEST_F(RecordsDialogTest, ADamagedLineIsMendedAsText) {
    open("#2008-08-13#,25\r\n#2008-08-14 9:00:00#,6\r\n");
    select({0});
    QString label;
    answerModal<QInputDialog>([&](QInputDialog* input) {
        label = input->labelText();
        EXPECT_EQ(input->textValue(), "#2008-08-14 9:00:00#,6");
        input->setTextValue(QStringLiteral("#2008-08-14 09:00:00#,6"));
        input->accept();
    });
    QTest::keyClick(table(), Qt::Key_Return);
    EXPECT_TRUE(label.startsWith("Line 2 is damaged.")) << label.toStdString();
    EXPECT_EQ(file(), "#2008-08-13#,25\r\n#2008-08-14 09:00:00#,6\r\n");
    EXPECT_EQ(rowTexts(0), QStringList({"14/08/08 09:00", "6", "14/08/08 09:06"}));
}

TEST_F(RecordsDialogTest, ARefusedChangeIsExplainedAndTheFileKept) {
    const std::string before = "#2008-08-13#,2147483000\r\n";
    open(before);
    QString warning;
    enterRecord(QStringLiteral("2008-08-14T08:00:00"), 1000);
    answerModal<QMessageBox>([&](QMessageBox* box) {
        warning = box->text();
        box->accept();
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    EXPECT_TRUE(warning.contains("total would leave the range")) << warning.toStdString();
    EXPECT_EQ(file(), before);

    // An end too far from the start for 32 bits of minutes.
    enterRecord(QStringLiteral("0100-01-01T00:00:00"), std::nullopt,
                QStringLiteral("9999-12-31T23:59:59"));
    answerModal<QMessageBox>([&](QMessageBox* box) {
        warning = box->text();
        box->accept();
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    EXPECT_TRUE(warning.contains("length must lie between")) << warning.toStdString();
    EXPECT_EQ(file(), before);
}

TEST_F(RecordsDialogTest, AReloadShowsWhatAStopAppended) {
    open("#2008-08-13#,25\r\n#2008-08-13 12:00:00#,3\r\n");
    select({0});
    answerModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
    QTest::keyClick(table(), Qt::Key_Delete);
    ASSERT_TRUE(button("undo")->isEnabled());
    {
        std::ofstream out(nativePath(path()), std::ios::binary | std::ios::app);
        out << "#2008-08-14 10:00:00#,5\r\n";
    }
    dialog->reload();
    EXPECT_EQ(summary(), "2 records, 0 hrs 30 mins");
    EXPECT_EQ(rowTexts(0), QStringList({"14/08/08 10:00", "5", "14/08/08 10:05"}));
    // Undo would write over the new record.
    EXPECT_FALSE(button("undo")->isEnabled());
}

// Every button is reached from the table with Tab alone, and back; Escape and
// Ctrl+W close the dialog; Enter presses the button that has the focus, and
// Close where no button has it.
TEST_F(RecordsDialogTest, TheKeyboardLeavesTheTableAndClosesTheDialog) {
    open("#2008-08-13 10:00:00#,25\r\n#2008-08-15 09:00:00#,5\r\n");
    select({0});
    table()->setFocus();
    QStringList reached;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    // Undo has nothing to undo yet: Tab passes it over.
    EXPECT_EQ(reached, QStringList({"add", "change", "delete", "close", "records", "add"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), table());
    QTest::keyClick(table(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), button("add"));
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), button("close"));
    // The arrows still move within the table.
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_Down);
    EXPECT_EQ(table()->currentIndex().row(), 1);

    EXPECT_EQ(button("add")->text(), "&Add…");
    EXPECT_EQ(button("close")->text(), "C&lose");
    EXPECT_TRUE(button("close")->isDefault());
    bool entryOpened = false;
    answerModal([](QWidget* w) { return w->objectName() == "recordEntry"; },
                [&](QWidget* w) {
                    entryOpened = true;
                    static_cast<QDialog*>(w)->reject();
                });
    button("add")->setFocus();
    QTest::keyClick(button("add"), Qt::Key_Return);
    EXPECT_TRUE(entryOpened);
    EXPECT_TRUE(dialog->isVisible());

    const std::function<void()> closers[] = {
        [this] { QTest::keyClick(table(), Qt::Key_Escape); },
        [this] { QTest::keyClick(table(), Qt::Key_W, Qt::ControlModifier); },
        // Alt and the marked letter of C&lose.
        [this] { QTest::keyClick(table(), Qt::Key_L, Qt::AltModifier); },
    };
    int way = 0;
    for (const auto& close : closers) {
        open("#2008-08-13 10:00:00#,25\r\n");
        table()->setFocus();
        close();
        // A mnemonic presses its button as a click would be seen, shortly after.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); })) << way;
        ++way;
    }
}

// Dates read as in the list, day first, with the seconds a record keeps;
// a date and time typed whole, separators and all, is the moment typed.
TEST_F(RecordsDialogTest, TheEntryReadsDatesAsTheListAndTakesThemTypedWhole) {
    open("#2027-01-04 15:56:45#,5\r\n");
    select({0});
    QString shown;
    answerModal([](QWidget* w) { return w->objectName() == "recordEntry"; },
                [&](QWidget* w) {
                    auto* start = w->findChild<QDateTimeEdit*>(QStringLiteral("start"));
                    shown = start->text();
                    // As the user finds it: the field first, its day chosen,
                    // once the window system has made the dialog active.
                    EXPECT_TRUE(
                        QTest::qWaitFor([start] { return QApplication::focusWidget() == start; }));
                    QTest::keyClicks(start, QStringLiteral("03/01/2027 09:00:00"));
                    static_cast<QDialog*>(w)->accept();
                });
    QTest::mouseClick(button("change"), Qt::LeftButton);
    EXPECT_EQ(shown, "04/01/2027 15:56:45");
    EXPECT_EQ(file(), "#2027-01-03 09:00:00#,5\r\n");
}

struct OverlapAnswer {
    const char* what;
    // The answers to the warning, in turn: keep it, or change it.
    std::vector<bool> keep;
    std::string file;
};

void PrintTo(const OverlapAnswer& answer, std::ostream* out) {
    *out << answer.what;
}

class OverlapAnswerTest : public RecordsDialogTest,
                          public ::testing::WithParamInterface<OverlapAnswer> {};

// A record that shares time with another is told before it is written: kept,
// it is written as it is; changed, the entry comes back as it was typed, and
// the changed record is looked at again.
TEST_P(OverlapAnswerTest, TheUserKeepsOrChangesTheRecord) {
    const std::string before = "#2027-10-23 09:00:00#,120\r\n";
    open(before);
    std::vector<std::pair<QString, qint64>> looked;
    dialog->setOverlapCheck(
        [&](Moment start, std::int64_t minutes, std::optional<std::size_t> changed) {
            EXPECT_FALSE(changed);
            const CivilTime civil = start.toCivil();
            looked.emplace_back(QStringLiteral("%1:%2").arg(civil.hour).arg(civil.minute), minutes);
            return civil.hour < 11 ? QStringLiteral("The record shares time with:\n- the record "
                                                    "of Alpha from 23/10/27 09:00, 120 minutes")
                                   : QString();
        });
    const std::vector<bool>& keep = GetParam().keep;
    std::size_t asked = 0;
    QStringList entryStarts;
    // The first entry, and one more after each "change it".
    const std::function<void()> nextEntry = [&] {
        answerModal([](QWidget* w) { return w->objectName() == "recordEntry"; },
                    [&](QWidget* w) {
                        auto* start = w->findChild<QDateTimeEdit*>(QStringLiteral("start"));
                        auto* minutes = w->findChild<QSpinBox*>(QStringLiteral("minutes"));
                        entryStarts << start->text() + QStringLiteral(" ") + minutes->text();
                        start->setDateTime(wallClock(entryStarts.size() == 1
                                                         ? QStringLiteral("2027-10-23T09:30:00")
                                                         : QStringLiteral("2027-10-23T11:00:00")));
                        if (entryStarts.size() == 1) {
                            minutes->setValue(60);
                        }
                        static_cast<QDialog*>(w)->accept();
                        if (asked < keep.size()) {
                            answerModal<QMessageBox>([&](QMessageBox* box) {
                                EXPECT_TRUE(box->text().startsWith("The record shares time with:"));
                                EXPECT_TRUE(box->text().endsWith("Keep the record as it is?"));
                                // Enter alone changes it.
                                EXPECT_EQ(box->defaultButton()->text(), "C&hange It");
                                const bool keepIt = keep[asked++];
                                for (QAbstractButton* b : box->buttons()) {
                                    if ((b->text() == "&Keep It") == keepIt) {
                                        if (!keepIt) {
                                            nextEntry();
                                        }
                                        b->click();
                                        return;
                                    }
                                }
                            });
                        }
                    });
    };
    nextEntry();
    QTest::mouseClick(button("add"), Qt::LeftButton);
    EXPECT_EQ(asked, keep.size());
    EXPECT_EQ(file(), GetParam().file);
    if (!keep.empty() && !keep.front()) {
        // The entry came back with what was typed.
        ASSERT_EQ(entryStarts.size(), 2);
        EXPECT_EQ(entryStarts[1], "23/10/2027 09:30:00 60");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OverlapAnswerTest,
    ::testing::Values(
        OverlapAnswer{"kept", {true}, "#2027-10-23 09:00:00#,120\r\n#2027-10-23 09:30:00#,60\r\n"},
        OverlapAnswer{"changed to a time of its own",
                      {false},
                      "#2027-10-23 09:00:00#,120\r\n#2027-10-23 11:00:00#,60\r\n"}));

} // namespace
} // namespace hourglen
