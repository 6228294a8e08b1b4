// SPDX-License-Identifier: MIT
#include "app/Application.h"

#include "app/CommandHelp.h"
#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/RecordsDialog.h"
#include "app/Regional.h"

#include "core/FileReplace.h"
#include "language/Wording.h"
#include "platform/IdleInputFactory.h"
#include "report/ReportWindow.h"
#include "settings/SettingsDialog.h"
#include "shell/ListStyle.h"
#include "shell/WindowIcons.h"
#include "tracking/ProjectsFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QWindow>
#include <chrono>
#include <functional>
#include <utility>

namespace hourglen {

namespace {

// The longest the load waits for the display to show the window.
constexpr int exposeWaitMs = 1000;

// Calls `exposed` once the window is shown on the screen.
class ExposeWatch : public QObject {
public:
    ExposeWatch(QWindow* window, std::function<void()> exposed)
        : window_(window), exposed_(std::move(exposed)) {
        window_->installEventFilter(this);
    }
    ~ExposeWatch() override { window_->removeEventFilter(this); }
    ExposeWatch(const ExposeWatch&) = delete;
    ExposeWatch& operator=(const ExposeWatch&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
            exposed_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWindow* window_;
    std::function<void()> exposed_;
};

} // namespace

Application::Application(const QString& programDir)
    : projectsDir_(projectsFolderFor(programDir)), idle_(IdleInputFactory::create()),
      window_(images_.picture(ImageList::greenBall), images_.picture(ImageList::pausedMarker),
              &TrayIcon::trayAvailable),
      tray_(images_), ticker_([this] {
          if (!ending_) {
              tracker_.tick();
          }
      }),
      tracker_(window_, tray_, ticker_, background_, fileSystem_, clock_, *idle_, settings_,
               projectsDir_.toStdString(), regionalSeparators()),
      exitSignals_([this] { requestEnd(); }), displayWatch_([this] {
          // Qt ends the process right after this returns.
          finish();
          requestEnd();
      }) {
    // Qt's own ways out: a request to quit, which is how the session manager
    // ends the program at the end of the session, and aboutToQuit, which
    // Windows' end of the session sends straight away.
    qApp->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Application::finish);
    // The end of the session asks first that the program's data be saved: on
    // Windows this is WM_QUERYENDSESSION, after whose WM_ENDSESSION the
    // system may end the process at any moment. So the running period is
    // recorded now; if the session goes on after all, so does the program,
    // with no period running.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
        if (!ending_) {
            tracker_.stopTiming();
        }
    });

    // Events reach the tracking logic only while the program runs; once it
    // ends, a dialog's loop that is still unwinding changes nothing.
    auto bind = [this](auto* sender, auto signal, auto action) {
        connect(sender, signal, this, [this, action](auto... arguments) {
            if (!ending_) {
                action(arguments...);
            }
        });
    };
    bind(&window_, &MainWindow::projectsClicked, [this] { tracker_.selectionClicked(); });
    bind(&window_, &MainWindow::selectionMoved, [this] { tracker_.selectionMoved(); });
    bind(&window_, &MainWindow::sinceOptionChosen,
         [this](MainView::SinceOption option) { tracker_.sinceOptionChosen(option); });
    bind(&window_, &MainWindow::sinceDateChanged, [this] { tracker_.sinceDateChosen(); });
    bind(&window_, &MainWindow::setActiveRequested, [this] { tracker_.setActive(); });
    bind(&window_, &MainWindow::stopRequested, [this] { tracker_.stopTiming(); });
    bind(&window_, &MainWindow::newProjectRequested, [this] { tracker_.newProject(); });
    bind(&window_, &MainWindow::deleteRequested, [this] { tracker_.deleteProject(); });
    bind(&window_, &MainWindow::pauseRequested, [this] { tracker_.pauseOrResume(); });
    bind(&window_, &MainWindow::countIdleRequested, [this] { tracker_.countIdleTime(); });
    bind(&window_, &MainWindow::renameRequested, [this] { tracker_.renameProject(); });
    bind(&window_, &MainWindow::renamed, [this](ProjectId id) { followRename(id); });
    bind(&window_, &MainWindow::settingsRequested, [this] { showSettings(); });
    bind(&window_, &MainWindow::aboutRequested, [this] { showAbout(); });
    bind(&window_, &MainWindow::recordsRequested, [this] { showRecords(); });
    bind(&window_, &MainWindow::openFolderRequested, [this] { openProjectsFolder(); });
    bind(&window_, &MainWindow::reportRequested, [this] { showReport(); });

    bind(&tray_, &TrayIcon::openRequested, [this] { window_.open(); });
    bind(&tray_, &TrayIcon::settingsRequested, [this] {
        window_.open();
        showSettings();
    });
    connect(&tray_, &TrayIcon::exitRequested, this, &Application::requestEnd);
    connect(&window_, &MainWindow::endRequested, this, &Application::requestEnd);
    bind(&tray_, &TrayIcon::middleClicked, [this] { tracker_.pauseOrResume(); });
    bind(&tray_, &TrayIcon::pauseRequested, [this] { tracker_.pauseOrResume(); });
    bind(&tray_, &TrayIcon::stopRequested, [this] {
        tracker_.stopTiming();
        // The Stop appended to the file that the open records may show.
        if (recordsDialog_) {
            recordsDialog_->reload();
        }
    });
    tracker_.setTrash(&trash_);
    bind(&tray_, &TrayIcon::projectPicked, [this](ProjectId id) {
        tracker_.trayProjectPicked(id);
        // A Stop may have appended to the file that the open records show.
        if (recordsDialog_) {
            recordsDialog_->reload();
        }
    });
}

Application::~Application() = default;

int Application::run(SingleInstance* instance) {
    load();
    if (instance != nullptr) {
        instance->listen([this](const QStringList& arguments) { return answer(arguments); });
    }
    // A request to end that came while the load still ran, for instance while
    // a warning about a project file was open, ends the program now.
    const int code = ending_ ? 0 : QCoreApplication::exec();
    finish();
    return code;
}

void Application::load() {
    settings_.loadSettings(store_);
    if (!startHidden_) {
        window_.show();
    } else if (!TrayIcon::trayAvailable()) {
        window_.showMinimized();
    }
    WindowIcons::setIcon(&window_, images_.appIcon());
    ListStyle::setFullRowSelect(window_.projectList());
    window_.setDateSeparator(QString::fromStdString(regionalSeparators().date));
    window_.setSinceDate(today(clock_));
    paintBeforeLoading();
    if (!store_.problem().isEmpty()) {
        window_.warn(store_.problem());
    }
    // What saves that did not finish (a crash, a loss of power) left beside
    // the project files.
    removeStaleTemporaries(fileSystem_, projectsDir_.toStdString(),
                           std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count());
    tracker_.loadProjects();
    tracker_.updateTotal();
    tray_.addTrayIcon();
    loaded_ = true;
}

void Application::paintBeforeLoading() {
    // The window has been asked to show, but the display server maps it and
    // lets it paint only once the event loop runs; until the list is filled
    // it would stay blank. Wait (a short while at most) for it to be mapped,
    // then paint it, controls and empty list, before the files are read.
    QWindow* handle = window_.windowHandle();
    if (handle == nullptr || !window_.isVisible() || window_.isMinimized()) {
        return;
    }
    if (!handle->isExposed()) {
        QEventLoop wait;
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
        ExposeWatch watch(handle, [&wait] { wait.quit(); });
        limit.start(exposeWaitMs);
        // Input waits until the list is there, and so do other programs'
        // requests; only the display's own events and timers run meanwhile.
        wait.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    }
    if (handle->isExposed() && !ending_) {
        window_.repaint();
    }
}

CommandReply Application::answer(const QStringList& arguments) {
    if (ending_) {
        return {ExitCode::Refused, {}, tr("Hourglen is ending.") + QLatin1Char('\n')};
    }
    const CommandLine line = CommandLine::parse(arguments);
    if (!line.error.isEmpty()) {
        // The start that sent it has told its user already.
        return {ExitCode::Usage, {}, {}};
    }
    if (line.command == nullptr) {
        if (!line.hidden) {
            window_.open();
        }
        return {};
    }
    if (line.request.help) {
        return {ExitCode::Done, commandHelp(*line.command), {}};
    }
    CommandContext context{&tracker_, &fileSystem_, tracker_.projectsDir(), regionalSeparators()};
    CommandReply reply = runCommand(line, context);
    // A record added to the file that the open records show.
    if (line.command->name == Command::Name::Add && recordsDialog_) {
        recordsDialog_->reload();
    }
    return reply;
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    // Qt would first try to close every window, and the main window only
    // hides; the program's own end closes everything instead.
    if (watched == qApp && event->type() == QEvent::Quit) {
        requestEnd();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void Application::requestEnd() {
    if (ending_) {
        return;
    }
    ending_ = true;
    // Tells the main loop and every nested loop of an open dialog to return.
    QCoreApplication::exit(0);
}

void Application::finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    ending_ = true;
    tracker_.programEnding();
    tray_.removeTrayIcon();
    window_.allowClose();
}

void Application::execModal(QDialog& dialog) {
    if (!ending_) {
        dialog.exec();
    }
}

void Application::showSettings() {
    // One settings dialog at a time, also when the tray asks for it again.
    if (settingsDialog_) {
        settingsDialog_->raise();
        settingsDialog_->activateWindow();
        return;
    }
    SettingsDialog dialog(settings_, store_, idle_->available(), &window_);
    settingsDialog_ = &dialog;
    execModal(dialog);
}

void Application::showAbout() {
    // The dialog outlives its Close button, which only hides it.
    if (!aboutDialog_) {
        aboutDialog_ = new AboutDialog(&window_);
    }
    if (aboutDialog_->isVisible()) {
        aboutDialog_->raise();
        return;
    }
    execModal(*aboutDialog_);
}

ReportWindow* Application::showReport() {
    // The selected projects are ticked, or all of them when none is selected;
    // the report lists them in the catalogue's order.
    const Catalogue& catalogue = tracker_.catalogue();
    const std::vector<ProjectId> selected = window_.selectedProjects();
    std::vector<ReportProject> chosen;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const Project& project = catalogue.at(i);
        const bool ticked = selected.empty() ||
                            std::binary_search(selected.begin(), selected.end(), catalogue.idAt(i));
        chosen.push_back({QString::fromStdString(project.title()), project.fileName(), ticked,
                          catalogue.idAt(i)});
    }
    // Not modal: the report stays open beside the window while timing goes on.
    auto* report = new ReportWindow(
        std::move(chosen), fileSystem_, clock_, tracker_.projectsDir(),
        [this] {
            const std::optional<ProjectId> active = tracker_.activeProject();
            const Project* project = active ? tracker_.catalogue().find(*active) : nullptr;
            return project != nullptr ? QString::fromStdString(project->title()) : QString();
        },
        QLocale(), &window_);
    report->setAttribute(Qt::WA_DeleteOnClose);
    reports_.removeAll(nullptr);
    reports_ << report;
    report->show();
    return report;
}

void Application::showRecords() {
    const std::optional<ProjectId> chosen = window_.currentProject();
    const Project* project = chosen ? tracker_.catalogue().find(*chosen) : nullptr;
    if (recordsDialog_ || project == nullptr) {
        return;
    }
    // While the dialog is open the window takes no input; only the tray's
    // Stop may append to the project's file meanwhile.
    const ProjectId id = *chosen;
    const QString title = QString::fromStdString(project->title());
    RecordEditor editor(fileSystem_);
    if (const Status opened = editor.open(project->fileName()); !opened.ok()) {
        window_.warn(
            tr("The records of project %1 could not be read: %2").arg(title, worded(opened)));
        return;
    }
    RecordsDialog dialog(editor, title, regionalSeparators(), &window_);
    connect(&dialog, &RecordsDialog::recordsChanged, this, [this, id, &editor] {
        if (!ending_) {
            tracker_.recordsEdited(id, editor);
        }
    });
    dialog.setOverlapCheck([this, id, &editor](Moment start, std::int64_t minutes,
                                               std::optional<std::size_t> changed) {
        return Presenter::overlapWarning(
            tracker_.overlapsWith(id, start, minutes, editor, changed));
    });
    recordsDialog_ = &dialog;
    recordsProject_ = id;
    execModal(dialog);
}

void Application::followRename(ProjectId id) {
    const Project* project = tracker_.catalogue().find(id);
    if (project == nullptr) {
        return;
    }
    const QString title = QString::fromStdString(project->title());
    if (recordsDialog_ && recordsProject_ == id) {
        recordsDialog_->projectRenamed(title, project->fileName());
    }
    for (const QPointer<ReportWindow>& report : reports_) {
        if (report) {
            report->projectRenamed(id, title, project->fileName());
        }
    }
}

void Application::openProjectsFolder() {
    const QString folder = QString::fromStdString(tracker_.projectsDir());
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        window_.warn(tr("The projects folder %1 could not be opened.").arg(folder));
    }
}

} // namespace hourglen
