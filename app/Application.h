// SPDX-License-Identifier: MIT
#pragma once

#include "app/MainWindow.h"
#include "app/SingleInstance.h"
#include "platform/DesktopTrash.h"
#include "platform/DisplayWatch.h"
#include "platform/ExitSignals.h"
#include "platform/IdleInput.h"
#include "platform/LocalFileSystem.h"
#include "platform/SystemClock.h"
#include "settings/TimingSettings.h"
#include "settings/UserSettingsStore.h"
#include "shell/AboutDialog.h"
#include "shell/ImageList.h"
#include "tracking/BackgroundThread.h"
#include "tracking/SecondTicker.h"
#include "tracking/Tracker.h"
#include "tray/TrayIcon.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class QDialog;

namespace hourglen {

class RecordsDialog;
class ReportWindow;
class SettingsDialog;

// The running program: builds the window, the tray icon and the tracking
// logic, binds their events, and sees that a running period is recorded once
// on every way the program ends.
class Application : public QObject {
    Q_OBJECT
public:
    // Needs the QApplication to exist. The projects folder lies beside
    // `programDir`, or in the user's data folder where that cannot be written.
    explicit Application(const QString& programDir);
    ~Application() override;

    // Loads the window and runs the event loop until the program ends. Once
    // loaded, it answers later starts through `instance`, when given.
    int run(SingleInstance* instance = nullptr);

    // The window's load: settings, window, list, total, tray icon. Hidden, the
    // window stays in the tray, or minimized where there is no tray.
    void load();
    // The load has run to its end. Events queued before the load may run
    // while it waits for the window to appear.
    bool loaded() const { return loaded_; }
    void setStartHidden(bool hidden) { startHidden_ = hidden; }
    // A later start's command line; none opens the window.
    CommandReply answer(const QStringList& arguments);
    // Ends the event loop, and with it every dialog's loop; the running period
    // is recorded once all handlers have returned.
    void requestEnd();
    // Records a running period and takes the tray icon away, once.
    void finish();

    MainWindow& window() { return window_; }
    TrayIcon& trayIcon() { return tray_; }
    Tracker& tracker() { return tracker_; }
    // The one-second tick of the active timing.
    const SecondTicker& ticker() const { return ticker_; }

    // Opens a report window on the selected projects, or on all of them.
    ReportWindow* showReport();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the window painted, with its list still empty.
    void paintBeforeLoading();
    void showSettings();
    void showAbout();
    // The records of the project the list's commands act on, in their own
    // modal dialog.
    void showRecords();
    void openProjectsFolder();
    // The records and report windows follow a renamed project.
    void followRename(ProjectId id);
    // Shows a modal dialog unless the program is ending.
    void execModal(QDialog& dialog);

    QString projectsDir_;
    bool startHidden_ = false;
    UserSettingsStore store_;
    TimingSettings settings_;
    LocalFileSystem fileSystem_;
    DesktopTrash trash_;
    SystemClock clock_;
    std::unique_ptr<IdleInput> idle_;
    ImageList images_;
    MainWindow window_;
    TrayIcon tray_;
    SecondTicker ticker_;
    // Ends after the tracker, waiting for any reading under way, and before
    // the file system that the reading uses.
    BackgroundThread background_;
    Tracker tracker_;
    QPointer<SettingsDialog> settingsDialog_;
    QPointer<AboutDialog> aboutDialog_;
    QPointer<RecordsDialog> recordsDialog_;
    // The project the records dialog shows.
    ProjectId recordsProject_;
    QList<QPointer<ReportWindow>> reports_;
    bool loaded_ = false;
    bool ending_ = false;
    bool finished_ = false;
    ExitSignals exitSignals_;
    DisplayWatch displayWatch_;
};

} // namespace hourglen
