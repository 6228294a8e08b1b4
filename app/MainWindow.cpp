// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"

#include "app/CentredBoxes.h"
#include "app/ProjectList.h"
#include "language/Wording.h"
#include "shell/KeyboardPaths.h"
#include "shell/Mnemonic.h"
#include "shell/ObjectNames.h"
#include "shell/PlainButton.h"
#include "tracking/Presenter.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace hourglen {

namespace {

// Builds the main window and stands between its widgets and the code that drives them. What the
// user does leaves as signals, from the buttons and the project list alike; what is to be seen
// comes in through calls such as showTiming, showCommands and showTotal. showTiming and
// showCommands share commands_ and paused_, so that the list gets both whichever call came last. A
// close goes through closeEvent, which puts the window away or asks for the program's end until
// allowClose has been called.
const QString programName = QStringLiteral("Hourglen");
// Made when shown, in the language installed by then.
QString pauseCaption() {
    // A free function has no tr(), so the context is spelled out; it has to match the class's full
    // name for the text to be found among the window's translations.
    return QCoreApplication::translate("hourglen::MainWindow", "&Pause");
}

QString resumeCaption() {
    return QCoreApplication::translate("hourglen::MainWindow", "&Resume");
}

// A plain widget is announced as a filler; this one is the program's window.
QAccessibleInterface* accessibleWindow(const QString& className, QObject* object) {
    // Qt asks the factory about other objects too; a null result lets it go on to its other
    // factories. The widget test comes before the cast, which does not check the type itself.
    if (className == QLatin1String(MainWindow::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

// CustomizeWindowHint makes the listed hints the whole set, which leaves out a maximize button.
// trayAvailable is kept and asked anew each time the window is put away, so a tray that comes or
// goes later is noticed; it must hold a function, as calling an empty one throws.
MainWindow::MainWindow(const QIcon& activeMarker, const QIcon& pausedMarker,
                       std::function<bool()> trayAvailable, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      trayAvailable_(std::move(trayAvailable)) {
    // The static initializer runs once, so a second window does not install the factory again.
    static const bool announcedAsWindow = (QAccessible::installFactory(accessibleWindow), true);
    Q_UNUSED(announcedAsWindow);
    setObjectName(objectNames::mainWindow);
    setWindowTitle(programName);
    boxes_ = new CentredBoxes(this);

    projects_ = new ProjectList(this, activeMarker, pausedMarker);
    connect(projects_, &ProjectList::clicked, this, &MainWindow::projectsClicked);
    // A released key and a narrowed selection both come out as selectionMoved, while a click has a
    // signal of its own.
    connect(projects_, &ProjectList::keyReleased, this, &MainWindow::selectionMoved);
    connect(projects_, &ProjectList::selectionNarrowed, this, &MainWindow::selectionMoved);
    connect(projects_, &ProjectList::recordsRequested, this, &MainWindow::recordsRequested);
    connect(projects_, &ProjectList::renameRequested, this, &MainWindow::renameRequested);
    connect(projects_, &ProjectList::deleteRequested, this, &MainWindow::deleteRequested);
    connect(projects_, &ProjectList::reportRequested, this, &MainWindow::reportRequested);
    connect(projects_, &ProjectList::openFolderRequested, this, &MainWindow::openFolderRequested);
    // Pausing, stopping and deleting emit the same signals from the list as from the buttons, so a
    // receiver needs no second path.
    connect(projects_, &ProjectList::pauseRequested, this, &MainWindow::pauseRequested);
    connect(projects_, &ProjectList::stopRequested, this, &MainWindow::stopRequested);

    setActiveButton_ = makeButton(objectNames::setActiveButton, tr("Set &Active"));
    stopButton_ = makeButton(objectNames::stopButton, tr("S&top Timing"));
    newProjectButton_ = makeButton(objectNames::newProjectButton, tr("&New Project"));
    deleteButton_ = makeButton(objectNames::deleteButton, tr("&Delete Project"));

    activeClockCaption_ =
        makeLabel(objectNames::activeClockCaption, Presenter::activeClockCaption(false), false);
    activeClock_ = makeLabel(objectNames::activeClock, QStringLiteral("00:00:00"), true);
    idleClockCaption_ = makeLabel(objectNames::idleClockCaption, tr("Time Idle:"), false);
    idleClock_ = makeLabel(objectNames::idleClock, QStringLiteral("00:00:00"), true);

    timingNote_ = makeLabel(objectNames::timingNote, QString(), false);
    countIdleButton_ = makeButton(objectNames::countIdleButton, tr("Co&unt them"));
    countIdleButton_->setToolTip(tr("The idle time is counted in the running period after all."));
    // Hidden explicitly, as a child would otherwise appear together with the window. showTiming
    // brings it out when there is an idle note.
    countIdleButton_->hide();
    pauseButton_ = makeButton(objectNames::pauseButton, pauseCaption());
    // The tip only names the keys, in the platform's notation; it binds no shortcut.
    pauseButton_->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_P).toString(QKeySequence::NativeText));

    totalCaption_ =
        makeLabel(objectNames::totalCaption, tr("Total time spent on selected projects:"), false);
    totalCaption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalFigure_ = makeLabel(objectNames::totalFigure, minutesText(0), true);

    allRecordsOption_ = new QRadioButton(tr("Since start of rec&ords"), this);
    allRecordsOption_->setObjectName(objectNames::allRecordsOption);
    allRecordsOption_->setAccessibleName(spokenCaption(allRecordsOption_->text()));
    // One option is checked from the start, and a click cannot uncheck the checked one of an
    // exclusive group, so there is always a choice for sinceOption to report.
    allRecordsOption_->setChecked(true);
    sinceDateOption_ = new QRadioButton(tr("Since the spec&ified date:"), this);
    sinceDateOption_->setObjectName(objectNames::sinceDateOption);
    sinceDateOption_->setAccessibleName(spokenCaption(sinceDateOption_->text()));
    // The buttons' ids are the SinceOption values, so that a clicked id can be cast straight back.
    // No member holds the group; its parent, the window, keeps it and deletes it.
    auto* options = new QButtonGroup(this);
    options->addButton(allRecordsOption_, static_cast<int>(SinceOption::AllRecords));
    options->addButton(sinceDateOption_, static_cast<int>(SinceOption::SinceDate));
    connect(options, &QButtonGroup::idClicked, this,
            [this](int id) { emit sinceOptionChosen(static_cast<SinceOption>(id)); });

    sinceDate_ = new QDateEdit(this);
    sinceDate_->setObjectName(objectNames::sinceDate);
    //: The name a screen reader gives the totals' date.
    sinceDate_->setAccessibleName(tr("Date"));
    sinceDate_->setCalendarPopup(true);
    keyboardPaths::typeWholeDates(sinceDate_);
    // This signal also comes when the program sets the date, which is why setSinceDate blocks it.
    connect(sinceDate_, &QDateEdit::dateChanged, this, &MainWindow::sinceDateChanged);

    aboutButton_ = makeButton(objectNames::aboutButton, tr("A&bout"));
    settingsButton_ = makeButton(objectNames::settingsButton, tr("S&ettings"));
    closeButton_ = makeButton(objectNames::closeButton, tr("&Close"));

    // A screen reader announces each value with its caption.
    activeClockCaption_->setBuddy(activeClock_);
    idleClockCaption_->setBuddy(idleClock_);
    totalCaption_->setBuddy(totalFigure_);

    layOut();

    // The keyboard goes through the controls in the order they stand on
    // screen, top to bottom and left to right.
    const QList<QWidget*> onScreen{
        projects_->searchField(), projects_->view(), setActiveButton_, stopButton_,
        newProjectButton_,        deleteButton_,     countIdleButton_, pauseButton_,
        allRecordsOption_,        sinceDateOption_,  sinceDate_,       aboutButton_,
        settingsButton_,          closeButton_};
    // Each call links one neighbour to the next, so the pairs must go in sequence: the first joins
    // the search field to the list, and 14 controls take 13 calls. A control that is hidden or
    // disabled keeps its place and is passed over.
    for (qsizetype i = 1; i < onScreen.size(); ++i) {
        setTabOrder(onScreen[i - 1], onScreen[i]);
    }

    // These are the four buttons that showCommands governs; they stay off until it first says
    // otherwise.
    setActiveButton_->setEnabled(false);
    stopButton_->setEnabled(false);
    deleteButton_->setEnabled(false);
    pauseButton_->setEnabled(false);

    connect(setActiveButton_, &QPushButton::clicked, this, &MainWindow::setActiveRequested);
    connect(stopButton_, &QPushButton::clicked, this, &MainWindow::stopRequested);
    connect(newProjectButton_, &QPushButton::clicked, this, &MainWindow::newProjectRequested);
    connect(deleteButton_, &QPushButton::clicked, this, &MainWindow::deleteRequested);
    connect(pauseButton_, &QPushButton::clicked, this, &MainWindow::pauseRequested);
    connect(countIdleButton_, &QPushButton::clicked, this, &MainWindow::countIdleRequested);
    connect(settingsButton_, &QPushButton::clicked, this, &MainWindow::settingsRequested);
    connect(aboutButton_, &QPushButton::clicked, this, &MainWindow::aboutRequested);
    // Goes to putAway directly and not through closeEvent, so this button never asks for the
    // program's end.
    connect(closeButton_, &QPushButton::clicked, this, &MainWindow::putAway);

    auto* newProject = new QAction(this);
    newProject->setShortcut(QKeySequence::New);
    connect(newProject, &QAction::triggered, this, &MainWindow::newProjectRequested);
    // An action's shortcut works only once the action belongs to a widget; this one stands in no
    // menu here.
    addAction(newProject);

    closeButton_->setFocus(Qt::OtherFocusReason);
}

QPushButton* MainWindow::makeButton(const char* name, const QString& caption) {
    // No button answers Enter or Escape on its own.
    auto* button = PlainButton::create(caption, name, this);
    button->setAccessibleName(spokenCaption(caption));
    return button;
}

QLabel* MainWindow::makeLabel(const char* name, const QString& caption, bool bold) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    // Without this a label guesses the format from its text, and a text that looks like markup
    // would lose its tags on screen.
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        // font() gives a font that cannot be changed in place, so a copy is made bold and set
        // back.
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

void MainWindow::open() {
    // showNormal brings the window back both from hiding and from the task bar. It may still lie
    // behind others or lack the keyboard, hence the two calls after it.
    showNormal();
    raise();
    activateWindow();
}

// Has to be called before a close that is meant to go through; until then closeEvent ignores the
// event.
void MainWindow::allowClose() {
    closeAllowed_ = true;
}

// Hiding is used only while a tray icon offers a way back; otherwise the window is minimized and
// stays within reach.
void MainWindow::putAway() {
    if (trayAvailable_()) {
        hide();
    } else {
        showMinimized();
    }
}

// Without a tray, a first close of an open window minimizes it, and a second close while it is
// minimized asks for the end. With a tray, each close hides it. Once closing is allowed, neither
// applies.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (closeAllowed_) {
        event->accept();
        return;
    }
    event->ignore();
    // Without a tray icon the minimized window is all that is left of the
    // program: closing it from the taskbar or the window menu ends it.
    if (isMinimized() && !trayAvailable_()) {
        // The event is already ignored, so the window stays while the receiver acts on the
        // request; it closes only after allowClose and another close.
        emit endRequested();
        return;
    }
    putAway();
}

QTreeView* MainWindow::projectList() const {
    return projects_->view();
}

void MainWindow::addProjects(const std::vector<ProjectRow>& rows) {
    projects_->addProjects(rows);
}

void MainWindow::updateProject(const ProjectRow& row) {
    projects_->updateProject(row);
}

void MainWindow::removeProject(ProjectId id) {
    projects_->removeProject(id);
}

// Only tells the listeners; the list is not touched here.
void MainWindow::projectRenamed(ProjectId id) {
    emit renamed(id);
}

std::optional<ProjectId> MainWindow::currentProject() const {
    return projects_->currentProject();
}

std::vector<ProjectId> MainWindow::selectedProjects() const {
    return projects_->selectedProjects();
}

void MainWindow::selectProject(ProjectId id) {
    projects_->selectProject(id);
}

void MainWindow::showTiming(const TimingShown& timing) {
    projects_->markProject(timing.active, timing.paused);
    // The layout gives each label the room its new text needs.
    activeClockCaption_->setText(timing.caption);
    // Brought up to date before placeActiveClock, which is given no argument of its own.
    timingShown_ = timing.active.has_value();
    placeActiveClock();
    activeClock_->setText(timing.activeClock);
    idleClock_->setText(timing.idleClock);
    // Told in words, and not by the tray icon's colour alone.
    //: What a screen reader and the tip say of the active clock while the timing is paused.
    const QString state = timing.paused ? tr("paused") : QString();
    // Set on each call, with an empty text while not paused, so that "paused" does not linger
    // after a resume.
    activeClock_->setAccessibleDescription(state);
    activeClock_->setToolTip(state);
    // A pause outranks idle time: if both notes are filled, the pause note shows and the button to
    // count the idle time is hidden. Not paused and with an empty idle note, the label is blank
    // and the button is hidden as well.
    timingNote_->setText(timing.paused ? timing.pauseNote : timing.idleNote);
    countIdleButton_->setVisible(!timing.paused && !timing.idleNote.isEmpty());
    paused_ = timing.paused;
    // The caption names what the next press does, not the present state.
    const QString caption = timing.paused ? resumeCaption() : pauseCaption();
    pauseButton_->setText(caption);
    // The accessible name does not follow the button's text once set, so both change together;
    // otherwise a screen reader would still say Pause on a button that shows Resume.
    pauseButton_->setAccessibleName(spokenCaption(caption));
    // Passes on the commands last given to showCommands, as the list needs the new paused state
    // along with them.
    projects_->showCommands(commands_, paused_);
}

void MainWindow::showTotal(const QString& text) {
    totalFigure_->setText(text);
}

void MainWindow::showCommands(const CommandsShown& commands) {
    // Kept for showTiming, which hands them to the list again when the paused state changes.
    commands_ = commands;
    // Those turned on first: a button that turns itself off hands the focus
    // to the next one that is on, as Set Active does to Stop Timing.
    const std::pair<QPushButton*, bool> states[] = {{setActiveButton_, commands.setActive},
                                                    {stopButton_, commands.stop},
                                                    {pauseButton_, commands.pause},
                                                    {deleteButton_, commands.deleteProject}};
    // Suppose Set Active has the focus, and the new state turns it off and Stop Timing on. The
    // first pass enables Stop Timing, the second disables Set Active, and the focus moves one
    // step. In a single pass Stop Timing would still be off at that moment, and the focus would
    // skip to New Project.
    for (const bool on : {true, false}) {
        for (const auto& [button, enabled] : states) {
            if (enabled == on) {
                button->setEnabled(on);
            }
        }
    }
    projects_->showCommands(commands, paused_);
}

void MainWindow::setDateSeparator(const QString& separator) {
    // One arg call fills both places: "." gives dd.MM.yyyy. The order of day, month and year stays
    // fixed.
    sinceDate_->setDisplayFormat(QStringLiteral("dd%1MM%1yyyy").arg(separator));
}

MainView::SinceOption MainWindow::sinceOption() const {
    // The two options exclude each other, so testing one is enough.
    return sinceDateOption_->isChecked() ? SinceOption::SinceDate : SinceOption::AllRecords;
}

Moment MainWindow::sinceDate() const {
    const QDate date = sinceDate_->date();
    // The date counts from its first moment: 4 January 2027 becomes 2027, 1, 4 with hour, minute
    // and second zero.
    return Moment::fromCivil({date.year(), date.month(), date.day(), 0, 0, 0});
}

void MainWindow::setSinceDate(Moment date) {
    const CivilTime civil = date.toCivil();
    // A value set by the program is no change made by the user.
    const QSignalBlocker blocker(sinceDate_);
    // The time of day is dropped here, so sinceDate gives back midnight even if the moment passed
    // in was 16:10. Signals resume when the blocker goes out of scope.
    sinceDate_->setDate(QDate(civil.year, civil.month, civil.day));
}

// Not tied to the chosen option in this class; the caller keeps the two in step.
void MainWindow::enableSinceDate(bool enabled) {
    sinceDate_->setEnabled(enabled);
}

QString MainWindow::promptProjectName(const QString& prompt) {
    // The same box as for a new name, but with no current name to start from.
    return boxes_->promptName(prompt, QString());
}

QString MainWindow::promptNewName(const QString& prompt, const QString& current) {
    return boxes_->promptName(prompt, current);
}

void MainWindow::warn(const QString& text) {
    boxes_->warn(text);
}

bool MainWindow::confirm(const QString& text) {
    return boxes_->confirm(text);
}

bool MainWindow::askRetry(const QString& text) {
    return boxes_->askRetry(text);
}

} // namespace hourglen
