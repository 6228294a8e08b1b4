// SPDX-License-Identifier: MIT
#pragma once

#include "tracking/MainView.h"

#include <QIcon>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QDateEdit;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace hourglen {

class CentredBoxes;
class ProjectList;

// The program's main window: the project list, the commands, the clocks and
// the total. It decides nothing and keeps no time itself: every event of its
// controls leaves as a signal, and the tracking logic shows its state
// through MainView. It places its own controls.
class MainWindow : public QWidget, public MainView {
    Q_OBJECT
public:
    // `activeMarker` and `pausedMarker` are the pictures on the timed
    // project's row. `trayAvailable` tells whether the desktop offers a
    // notification area right now.
    MainWindow(const QIcon& activeMarker, const QIcon& pausedMarker,
               std::function<bool()> trayAvailable, QWidget* parent = nullptr);

    // Shows the window, restores it when minimized and brings it to the front.
    void open();
    // From here on closing the window really closes it instead of hiding it.
    void allowClose();
    QTreeView* projectList() const;
    ProjectList& projects() const { return *projects_; }
    // The list's dates are day, month, year with this separator; the date
    // picker shows its date in the same order.
    void setDateSeparator(const QString& separator);
    // Sets the totals' date, as no change by the user.
    void setSinceDate(Moment date);

    void addProjects(const std::vector<ProjectRow>& rows) override;
    void updateProject(const ProjectRow& row) override;
    void removeProject(ProjectId id) override;
    void projectRenamed(ProjectId id) override;
    std::optional<ProjectId> currentProject() const override;
    std::vector<ProjectId> selectedProjects() const override;
    void selectProject(ProjectId id) override;

    void reserveActiveClockCaptions(const QStringList& captions) override;
    void showTiming(const TimingShown& timing) override;
    void showTotal(const QString& text) override;
    void showCommands(const CommandsShown& commands) override;

    SinceOption sinceOption() const override;
    Moment sinceDate() const override;
    void enableSinceDate(bool enabled) override;

    QString promptProjectName(const QString& prompt) override;
    QString promptNewName(const QString& prompt, const QString& current) override;
    void warn(const QString& text) override;
    bool confirm(const QString& text) override;
    bool askRetry(const QString& text) override;

signals:
    void setActiveRequested();
    void stopRequested();
    void newProjectRequested();
    void deleteRequested();
    // Pause or Resume: its button, Ctrl+P or the list's menu.
    void pauseRequested();
    // "Count them": the idle time left out is counted after all.
    void countIdleRequested();
    // F2 or the list's menu.
    void renameRequested();
    void renamed(ProjectId id);
    void settingsRequested();
    void aboutRequested();
    // A click on the list's rows.
    void projectsClicked();
    // Keys, or the search, moved the list's selection.
    void selectionMoved();
    void sinceOptionChosen(MainView::SinceOption option);
    void sinceDateChanged();
    // From the project list's context menu, or Enter on a row.
    void recordsRequested();
    void openFolderRequested();
    void reportRequested();
    // A close of the minimized window where no tray icon could bring it back.
    void endRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* makeButton(const char* name, const QString& caption);
    QLabel* makeLabel(const char* name, const QString& caption, bool bold);
    void layOut();
    void placeActiveClock();
    // Hides the window, or minimizes it where no tray icon could bring it back.
    void putAway();

    std::function<bool()> trayAvailable_;
    bool closeAllowed_ = false;
    CommandsShown commands_;
    bool paused_ = false;
    // A project is timed: the active clock stands after the longer caption.
    bool timingShown_ = false;
    // The width of the widest caption the active clock's line shows.
    int activeCaptionRoom_ = 0;
    QGridLayout* clocks_ = nullptr;

    CentredBoxes* boxes_;
    ProjectList* projects_;
    QPushButton* setActiveButton_;
    QPushButton* stopButton_;
    QPushButton* newProjectButton_;
    QPushButton* deleteButton_;
    // The timing's state in words beside the clocks, with its commands.
    QLabel* timingNote_;
    QPushButton* countIdleButton_;
    QPushButton* pauseButton_;
    QLabel* activeClockCaption_;
    QLabel* activeClock_;
    QLabel* idleClockCaption_;
    QLabel* idleClock_;
    QLabel* totalCaption_;
    QLabel* totalFigure_;
    QRadioButton* allRecordsOption_;
    QRadioButton* sinceDateOption_;
    QDateEdit* sinceDate_;
    QPushButton* aboutButton_;
    QPushButton* settingsButton_;
    QPushButton* closeButton_;
};

} // namespace hourglen
