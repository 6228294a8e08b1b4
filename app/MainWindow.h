// SPDX-License-Identifier: MIT
#pragma once

#include "tracking/MainView.h"

#include <QIcon>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QDateEdit;
class QAction;
class QDialog;
class QGridLayout;
class QLabel;
class QMenu;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeView;

namespace hourglen {

class ProjectListModel;

// The program's main window: the project list, the commands, the clocks and
// the total. It decides nothing itself; every event of its controls leaves as
// a signal, and the tracking logic changes it through MainView.
class MainWindow : public QWidget, public MainView {
    Q_OBJECT
public:
    // `marker` is the picture on the active project's row. `trayAvailable`
    // tells whether the desktop offers a notification area right now.
    MainWindow(const QIcon& marker, std::function<bool()> trayAvailable, QWidget* parent = nullptr);

    // Shows the window, restores it when minimized and brings it to the front.
    void open();
    // From here on closing the window really closes it instead of hiding it.
    void allowClose();
    QTreeView* projectList() const;

    void appendRow(const QStringList& texts) override;
    void removeRow(int position) override;
    void setRowText(int position, Column column, const QString& text) override;
    void setRowMarker(int position, bool on) override;
    void redrawList() override;
    int rowCount() const override;
    int selectedRow() const override;
    bool isRowSelected(int position) const override;
    void setRowSelected(int position, bool selected) override;
    void makeSelectedRow(int position) override;

    void setCurLastCaption(const QString& text) override;
    void reserveCurLastRoom(const QStringList& captions) override;
    void setActiveTimeCaption(const QString& text) override;
    void setActiveTimeLeft(int twips) override;
    void setTimeIdleCaption(const QString& text) override;
    void setTotalCaption(const QString& text) override;
    void setActiveEnabled(bool enabled) override;
    void setStopEnabled(bool enabled) override;
    void setDeleteEnabled(bool enabled) override;
    void setTimerEnabled(bool enabled) override;
    void setPausedShown(bool paused) override;
    // The list's dates are day, month, year with this separator; the date
    // picker shows its date in the same order.
    void setDateSeparator(const QString& separator);

    SinceOption sinceOption() const override;
    Moment datePickerValue() const override;
    void setDatePickerValue(Moment date) override;
    void setDatePickerEnabled(bool enabled) override;

    QString promptProjectName(const QString& prompt) override;
    void warn(const QString& text) override;
    bool confirm(const QString& text) override;
    bool askRetry(const QString& text) override;

signals:
    void listClicked();
    void listKeyReleased();
    void optionClicked(int index);
    void datePickerChanged();
    void timerTicked();
    void setActiveClicked();
    void stopClicked();
    void newProjectClicked();
    void deleteClicked();
    void settingsClicked();
    void aboutClicked();
    // From the project list's context menu, or Enter on a row.
    void recordsRequested();
    void openFolderRequested();
    // A close of the minimized window where no tray icon could bring it back.
    void endRequested();
    void reportRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QPushButton* makeButton(const char* name, const QString& caption);
    QLabel* makeLabel(const char* name, const QString& caption, bool bold);
    void layOut();
    void centre(QWidget* box) const;
    int execCentred(QDialog& box);
    void placeActiveTime();
    // Hides the window, or minimizes it where no tray icon could bring it back.
    void putAway();
    void fitColumn(int position, int column);
    void fitListWidth();
    // The text's width as the sum of its characters' advances, without
    // laying it out.
    int roughWidth(const QString& text);
    void setLabelText(QLabel* label, const QString& text);
    // An entry of the list's context menu that acts on the selected row.
    template <typename Signal> void addRowAction(const QString& text, Signal signal);
    void showListMenu(QContextMenuEvent* event);
    QModelIndex cell(int position, int column = 0) const;

    std::function<bool()> trayAvailable_;
    bool closeAllowed_ = false;
    // What a list cell adds around its text's width, measured once: a full
    // layout of every cell would make a large catalogue slow to load.
    int cellMargin_ = -1;
    std::vector<int> latinAdvance_;
    // Per column, the largest rough width of a text laid out so far.
    std::array<int, 4> widestRough_{};
    int activeTimeLeftPx_ = 0;
    // The width of the widest caption the active clock's line shows.
    int curLastRoom_ = 0;
    QGridLayout* clocks_ = nullptr;
    // The title's column never gets narrower than this.
    int projectColumnMin_ = 0;

    ProjectListModel* projects_;
    QTreeView* lvProjects_;
    QPushButton* cmdActive_;
    QPushButton* cmdStop_;
    QPushButton* cmdNewProject_;
    QPushButton* cmdDelete_;
    QLabel* lblCurLast_;
    QLabel* lblActiveTime_;
    QLabel* label1_;
    QLabel* lblTimeIdle_;
    QLabel* label2_;
    QLabel* lblTotalTime_;
    QRadioButton* optSince0_;
    QRadioButton* optSince1_;
    QDateEdit* dtPicker1_;
    QPushButton* cmdAbout_;
    QPushButton* cmdSettings_;
    QPushButton* cmdClose_;
    QTimer* tmrActive_;
    QMenu* listMenu_;
    // The menu entries that need a selected row.
    QList<QAction*> rowActions_;
};

} // namespace hourglen
