// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"

#include "app/CentredBoxes.h"
#include "app/ProjectList.h"
#include "shell/DesignSize.h"
#include "shell/FontScale.h"
#include "shell/ObjectNames.h"
#include "shell/PlainButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace hourglen {

namespace {

const QString programName = QStringLiteral("Hourglen");

// The window's measures in logical pixels. At the classic small dialog font
// every control gets this place and size; a larger font makes the rows grow.
namespace measure {
constexpr int margin = 8;
// Between a caption and its value, or between two values on a line: about
// one space of the classic dialog font.
constexpr int textGap = 4;
// Between the rows of controls, and between the buttons of a row.
constexpr int rowGap = 7;
// The project commands stand further from the clocks below them.
constexpr int commandsToClocks = 15;
constexpr int totalCaptionToFigure = 7;
constexpr int totalToOptions = 2;
constexpr int optionIndent = 8;
constexpr int dateIndent = 24;
// The window's own commands stand a little lower than the date beside them.
constexpr int shellCommandsDrop = 3;
constexpr QSize list{409, 177};
constexpr std::array<int, 4> columns{110, 73, 73, 73};
constexpr QSize projectCommand{97, 25};
constexpr QSize shellCommand{81, 25};
constexpr int lineHeight = 17;
// From the window's left edge to the idle clock's caption.
constexpr int idleColumn = 272;
constexpr int idleCaptionWidth = 44;
constexpr int activeClockWidth = 57;
constexpr int idleClockWidth = 65;
constexpr int totalCaptionWidth = 177;
constexpr int totalFigureWidth = 97;
// Where the active clock begins, from the window's left edge: further right
// while a project is timed, whose caption is the longer one.
constexpr int activeClockLeftIdle = 168;
constexpr int activeClockLeftTiming = 192;
constexpr QSize allRecordsOption{153, 17};
constexpr QSize sinceDateOption{145, 17};
constexpr QSize sinceDate{121, 21};
} // namespace measure

// A value label keeps the width of its widest value, so that a running clock
// or a new total does not make the window change its size on every change.
void keepValueWidth(QLabel* label, int width, const QString& widest) {
    int digit = 0;
    QChar wideDigit = QLatin1Char('0');
    for (char c = '0'; c <= '9'; ++c) {
        const int advance = label->fontMetrics().horizontalAdvance(QLatin1Char(c));
        if (advance > digit) {
            digit = advance;
            wideDigit = QLatin1Char(c);
        }
    }
    QString sample = widest;
    sample.replace(QLatin1Char('0'), wideDigit);
    const int margins = label->contentsMargins().left() + label->contentsMargins().right();
    label->setMinimumWidth(
        std::max(width, label->fontMetrics().horizontalAdvance(sample) + margins));
}

QHBoxLayout* row(QLayout* parent) {
    auto* box = new QHBoxLayout;
    box->setSpacing(0);
    if (auto* vertical = qobject_cast<QBoxLayout*>(parent)) {
        vertical->addLayout(box);
    }
    return box;
}

// A plain widget is announced as a filler; this one is the program's window.
QAccessibleInterface* accessibleWindow(const QString& className, QObject* object) {
    if (className == QLatin1String(MainWindow::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

MainWindow::MainWindow(const QIcon& marker, std::function<bool()> trayAvailable, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      trayAvailable_(std::move(trayAvailable)) {
    static const bool announcedAsWindow = (QAccessible::installFactory(accessibleWindow), true);
    Q_UNUSED(announcedAsWindow);
    setObjectName(objectNames::mainWindow);
    setWindowTitle(programName);
    boxes_ = new CentredBoxes(this);

    // Created in tab order, so the focus chain needs no reordering.
    closeButton_ = makeButton(objectNames::closeButton, QStringLiteral("Close"));
    setActiveButton_ = makeButton(objectNames::setActiveButton, QStringLiteral("Set Active"));
    stopButton_ = makeButton(objectNames::stopButton, QStringLiteral("Stop Timing"));
    newProjectButton_ = makeButton(objectNames::newProjectButton, QStringLiteral("New Project"));
    deleteButton_ = makeButton(objectNames::deleteButton, QStringLiteral("Delete Project"));

    activeClockCaption_ = makeLabel(objectNames::activeClockCaption,
                                    QStringLiteral("Time spent on last active project:"), false);
    activeClock_ = makeLabel(objectNames::activeClock, QStringLiteral("00:00:00"), true);
    totalCaption_ = makeLabel(objectNames::totalCaption,
                              QStringLiteral("Total time spent on selected projects:"), false);
    totalCaption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalFigure_ = makeLabel(objectNames::totalFigure, QStringLiteral("0 hrs 0 mins"), true);

    allRecordsOption_ = new QRadioButton(QStringLiteral("Since start of records"), this);
    allRecordsOption_->setObjectName(objectNames::allRecordsOption);
    allRecordsOption_->setAccessibleName(allRecordsOption_->text());
    allRecordsOption_->setChecked(true);
    sinceDateOption_ = new QRadioButton(QStringLiteral("Since the specified date:"), this);
    sinceDateOption_->setObjectName(objectNames::sinceDateOption);
    sinceDateOption_->setAccessibleName(sinceDateOption_->text());
    auto* options = new QButtonGroup(this);
    options->addButton(allRecordsOption_, static_cast<int>(SinceOption::AllRecords));
    options->addButton(sinceDateOption_, static_cast<int>(SinceOption::SinceDate));
    connect(options, &QButtonGroup::idClicked, this,
            [this](int id) { emit sinceOptionChosen(static_cast<SinceOption>(id)); });

    sinceDate_ = new QDateEdit(this);
    sinceDate_->setObjectName(objectNames::sinceDate);
    sinceDate_->setAccessibleName(QStringLiteral("Date"));
    sinceDate_->setCalendarPopup(true);
    connect(sinceDate_, &QDateEdit::dateChanged, this, &MainWindow::sinceDateChanged);

    projects_ = new ProjectList(this, marker, measure::list.width(), measure::columns);
    connect(projects_, &ProjectList::clicked, this, &MainWindow::projectsClicked);
    connect(projects_, &ProjectList::keyReleased, this, &MainWindow::selectionMoved);
    connect(projects_, &ProjectList::selectionNarrowed, this, &MainWindow::selectionMoved);
    connect(projects_, &ProjectList::recordsRequested, this, &MainWindow::recordsRequested);
    connect(projects_, &ProjectList::reportRequested, this, &MainWindow::reportRequested);
    connect(projects_, &ProjectList::openFolderRequested, this, &MainWindow::openFolderRequested);

    aboutButton_ = makeButton(objectNames::aboutButton, QStringLiteral("About"));
    idleClockCaption_ =
        makeLabel(objectNames::idleClockCaption, QStringLiteral("Time Idle:"), false);
    idleClock_ = makeLabel(objectNames::idleClock, QStringLiteral("00:00:00"), true);
    settingsButton_ = makeButton(objectNames::settingsButton, QStringLiteral("Settings"));

    // A screen reader announces each value with its caption.
    activeClockCaption_->setBuddy(activeClock_);
    idleClockCaption_->setBuddy(idleClock_);
    totalCaption_->setBuddy(totalFigure_);

    activeClockLeft_ = measure::activeClockLeftIdle;
    layOut();

    setActiveButton_->setEnabled(false);
    stopButton_->setEnabled(false);
    deleteButton_->setEnabled(false);

    connect(setActiveButton_, &QPushButton::clicked, this, &MainWindow::setActiveRequested);
    connect(stopButton_, &QPushButton::clicked, this, &MainWindow::stopRequested);
    connect(newProjectButton_, &QPushButton::clicked, this, &MainWindow::newProjectRequested);
    connect(deleteButton_, &QPushButton::clicked, this, &MainWindow::deleteRequested);
    connect(settingsButton_, &QPushButton::clicked, this, &MainWindow::settingsRequested);
    connect(aboutButton_, &QPushButton::clicked, this, &MainWindow::aboutRequested);
    connect(closeButton_, &QPushButton::clicked, this, &MainWindow::putAway);

    closeButton_->setFocus(Qt::OtherFocusReason);
}

// The window as rows of a layout: the list, the project commands, the clocks,
// the total with its options and the window's own commands.
void MainWindow::layOut() {
    QTreeView* list = projects_->view();
    DesignSize::keep(list, measure::list);
    // As many rows show in a larger font as in the classic one.
    list->setFixedHeight(FontScale(list->font()).pixels(measure::list.height()));
    projects_->fitWidth();
    const QList<QPushButton*> projectCommands{setActiveButton_, stopButton_, newProjectButton_,
                                              deleteButton_};
    for (QPushButton* button : projectCommands) {
        DesignSize::keep(button, measure::projectCommand);
    }
    DesignSize::equalWidths(projectCommands, measure::projectCommand.width());
    const QList<QPushButton*> shellCommands{aboutButton_, settingsButton_, closeButton_};
    for (QPushButton* button : shellCommands) {
        DesignSize::keep(button, measure::shellCommand);
    }
    DesignSize::equalWidths(shellCommands, measure::shellCommand.width());
    for (QLabel* label : {activeClockCaption_, activeClock_, idleClockCaption_, idleClock_,
                          totalCaption_, totalFigure_}) {
        label->setMinimumHeight(measure::lineHeight);
    }
    keepValueWidth(activeClock_, measure::activeClockWidth, QStringLiteral("00:00:00"));
    keepValueWidth(idleClock_, measure::idleClockWidth, QStringLiteral("00:00:00"));
    keepValueWidth(totalFigure_, measure::totalFigureWidth, QStringLiteral("000 hrs 00 mins"));
    // The caption of the idle clock ends where that clock begins.
    idleClockCaption_->setMinimumWidth(measure::idleCaptionWidth);
    totalCaption_->setMinimumWidth(measure::totalCaptionWidth);
    DesignSize::keep(allRecordsOption_, measure::allRecordsOption);
    DesignSize::keep(sinceDateOption_, measure::sinceDateOption);
    DesignSize::keep(sinceDate_, measure::sinceDate);

    auto* window = new QVBoxLayout(this);
    window->setSpacing(0);
    window->setContentsMargins(measure::margin, measure::margin, measure::margin, measure::margin);
    // The window's size follows the layout's: fixed for the user, new
    // whenever a text changes the room it needs.
    window->setSizeConstraint(QLayout::SetFixedSize);

    window->addWidget(projects_->searchBar());
    window->addWidget(list);
    window->addSpacing(measure::rowGap);
    QHBoxLayout* commands = row(window);
    commands->setSpacing(measure::rowGap);
    for (QPushButton* button : projectCommands) {
        commands->addWidget(button);
    }

    // The active clock follows its caption; the idle clock keeps its place
    // unless that line needs more room.
    window->addSpacing(measure::commandsToClocks);
    auto* clocks = new QGridLayout;
    clocks_ = clocks;
    clocks->setSpacing(0);
    QHBoxLayout* active = row(nullptr);
    active->addWidget(activeClockCaption_);
    active->addSpacing(measure::textGap);
    active->addWidget(activeClock_);
    active->addStretch();
    clocks->addLayout(active, 0, 0);
    clocks->setColumnMinimumWidth(1, measure::textGap);
    clocks->addWidget(idleClockCaption_, 0, 2);
    clocks->setColumnMinimumWidth(3, measure::textGap);
    clocks->addWidget(idleClock_, 0, 4);
    clocks->setColumnStretch(5, 1);
    window->addLayout(clocks);
    placeActiveClock();

    window->addSpacing(measure::rowGap);
    QHBoxLayout* total = row(window);
    total->addWidget(totalCaption_);
    total->addSpacing(measure::totalCaptionToFigure);
    total->addWidget(totalFigure_);
    total->addStretch();

    window->addSpacing(measure::totalToOptions);
    for (QRadioButton* option : {allRecordsOption_, sinceDateOption_}) {
        QHBoxLayout* line = row(window);
        line->addSpacing(measure::optionIndent);
        line->addWidget(option);
        line->addStretch();
    }

    QHBoxLayout* bottom = row(window);
    bottom->addSpacing(measure::dateIndent);
    bottom->addWidget(sinceDate_, 0, Qt::AlignTop);
    bottom->addSpacing(measure::rowGap);
    bottom->addStretch();
    auto* shell = new QHBoxLayout;
    shell->setSpacing(measure::rowGap);
    shell->setContentsMargins(0, measure::shellCommandsDrop, 0, 0);
    for (QPushButton* button : shellCommands) {
        shell->addWidget(button, 0, Qt::AlignTop);
    }
    bottom->addLayout(shell);
}

void MainWindow::placeActiveClock() {
    // Where the clock begins when its caption leaves room; the caption ends
    // one gap before it.
    activeClockCaption_->setMinimumWidth(
        std::max(0, activeClockLeft_ - measure::margin - measure::textGap));
    if (clocks_ == nullptr) {
        return;
    }
    // Room for the widest caption with the clock at the further of its two
    // places, whichever caption shows now.
    const int line = std::max(activeCaptionRoom_,
                              measure::activeClockLeftTiming - measure::margin - measure::textGap) +
                     measure::textGap + activeClock_->minimumWidth();
    clocks_->setColumnMinimumWidth(
        0, std::max(measure::idleColumn - measure::margin - measure::textGap, line));
}

QPushButton* MainWindow::makeButton(const char* name, const QString& caption) {
    // No button answers Enter or Escape on its own.
    auto* button = PlainButton::create(caption, name, this);
    button->setAccessibleName(caption);
    return button;
}

QLabel* MainWindow::makeLabel(const char* name, const QString& caption, bool bold) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

void MainWindow::open() {
    showNormal();
    raise();
    activateWindow();
}

void MainWindow::allowClose() {
    closeAllowed_ = true;
}

void MainWindow::putAway() {
    if (trayAvailable_()) {
        hide();
    } else {
        showMinimized();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closeAllowed_) {
        event->accept();
        return;
    }
    event->ignore();
    // Without a tray icon the minimized window is all that is left of the
    // program: closing it from the taskbar or the window menu ends it.
    if (isMinimized() && !trayAvailable_()) {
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

std::optional<ProjectId> MainWindow::currentProject() const {
    return projects_->currentProject();
}

std::vector<ProjectId> MainWindow::selectedProjects() const {
    return projects_->selectedProjects();
}

void MainWindow::selectProject(ProjectId id) {
    projects_->selectProject(id);
}

void MainWindow::reserveActiveClockCaptions(const QStringList& captions) {
    const QMargins margins = activeClockCaption_->contentsMargins();
    activeCaptionRoom_ = 0;
    for (const QString& caption : captions) {
        activeCaptionRoom_ = std::max(
            activeCaptionRoom_, activeClockCaption_->fontMetrics().horizontalAdvance(caption) +
                                    margins.left() + margins.right());
    }
    placeActiveClock();
}

void MainWindow::showTiming(const TimingShown& timing) {
    projects_->markProject(timing.active);
    // The layout gives each label the room its new text needs.
    activeClockCaption_->setText(timing.caption);
    activeClockLeft_ =
        timing.active ? measure::activeClockLeftTiming : measure::activeClockLeftIdle;
    placeActiveClock();
    activeClock_->setText(timing.activeClock);
    idleClock_->setText(timing.idleClock);
    // Told in words, and not by the tray icon's colour alone.
    const QString state = timing.paused ? QStringLiteral("paused") : QString();
    activeClock_->setAccessibleDescription(state);
    activeClock_->setToolTip(state);
}

void MainWindow::showTotal(const QString& text) {
    totalFigure_->setText(text);
}

void MainWindow::showCommands(const CommandsShown& commands) {
    setActiveButton_->setEnabled(commands.setActive);
    stopButton_->setEnabled(commands.stop);
    deleteButton_->setEnabled(commands.deleteProject);
}

void MainWindow::setDateSeparator(const QString& separator) {
    sinceDate_->setDisplayFormat(QStringLiteral("dd%1MM%1yyyy").arg(separator));
}

MainView::SinceOption MainWindow::sinceOption() const {
    return sinceDateOption_->isChecked() ? SinceOption::SinceDate : SinceOption::AllRecords;
}

Moment MainWindow::sinceDate() const {
    const QDate date = sinceDate_->date();
    return Moment::fromCivil({date.year(), date.month(), date.day(), 0, 0, 0});
}

void MainWindow::setSinceDate(Moment date) {
    const CivilTime civil = date.toCivil();
    // A value set by the program is no change made by the user.
    const QSignalBlocker blocker(sinceDate_);
    sinceDate_->setDate(QDate(civil.year, civil.month, civil.day));
}

void MainWindow::enableSinceDate(bool enabled) {
    sinceDate_->setEnabled(enabled);
}

QString MainWindow::promptProjectName(const QString& prompt) {
    return boxes_->promptName(prompt);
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
