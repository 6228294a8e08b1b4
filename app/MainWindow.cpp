// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"

#include "app/ProjectListModel.h"
#include "shell/DesignSize.h"
#include "shell/FontScale.h"
#include "shell/ObjectNames.h"
#include "shell/PlainButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace hourglen {

namespace {

const QString programName = QStringLiteral("Hourglen");

// Marks the message boxes that stay centred over the window.
const char* const centredProperty = "centredOverMainWindow";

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
constexpr int columns[] = {110, 73, 73, 73};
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
    options->addButton(allRecordsOption_, 0);
    options->addButton(sinceDateOption_, 1);
    connect(options, &QButtonGroup::idClicked, this, &MainWindow::optionClicked);

    sinceDate_ = new QDateEdit(this);
    sinceDate_->setObjectName(objectNames::sinceDate);
    sinceDate_->setAccessibleName(QStringLiteral("Date"));
    sinceDate_->setCalendarPopup(true);
    connect(sinceDate_, &QDateEdit::dateChanged, this, &MainWindow::datePickerChanged);

    projectList_ = new QTreeView(this);
    projectList_->setObjectName(objectNames::projectList);
    projectList_->setAccessibleName(QStringLiteral("Projects"));
    projects_ =
        new ProjectListModel(marker,
                             {QStringLiteral("Project"), QStringLiteral("Time Spent"),
                              QStringLiteral("Date Started"), QStringLiteral("Last Active")},
                             projectList_);
    projectList_->setModel(projects_);
    projectList_->setRootIsDecorated(false);
    projectList_->setItemsExpandable(false);
    projectList_->setSortingEnabled(false);
    projectList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    projectList_->setAllColumnsShowFocus(true);
    projectList_->setUniformRowHeights(true);
    projectList_->setIconSize(QSize(16, 16));
    projectList_->setTextElideMode(Qt::ElideRight);
    // The figures always show whole: the list grows with them, and the
    // title's column takes what they leave, cutting a long title.
    projectList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = projectList_->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c) {
        projectList_->setColumnWidth(c, std::max(measure::columns[c], header->sectionSizeHint(c)));
    }
    projectColumnMin_ = std::max(measure::columns[0], header->sectionSizeHint(0));
    connect(projectList_, &QTreeView::clicked, this, &MainWindow::listClicked);
    projectList_->installEventFilter(this);
    // A right click reaches the list's viewport, the Menu key the list itself.
    projectList_->viewport()->installEventFilter(this);

    projectMenu_ = new QMenu(this);
    projectMenu_->setObjectName(objectNames::projectMenu);
    addRowAction(QStringLiteral("Records…"), &MainWindow::recordsRequested);
    // Needs no row: with none selected it reports every project.
    projectMenu_->addAction(QStringLiteral("Report…"), this, &MainWindow::reportRequested);
    projectMenu_->addAction(QStringLiteral("Open Project Folder"), this,
                            &MainWindow::openFolderRequested);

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

    connect(setActiveButton_, &QPushButton::clicked, this, &MainWindow::setActiveClicked);
    connect(stopButton_, &QPushButton::clicked, this, &MainWindow::stopClicked);
    connect(newProjectButton_, &QPushButton::clicked, this, &MainWindow::newProjectClicked);
    connect(deleteButton_, &QPushButton::clicked, this, &MainWindow::deleteClicked);
    connect(settingsButton_, &QPushButton::clicked, this, &MainWindow::settingsClicked);
    connect(aboutButton_, &QPushButton::clicked, this, &MainWindow::aboutClicked);
    connect(closeButton_, &QPushButton::clicked, this, &MainWindow::putAway);

    secondTimer_ = new QTimer(this);
    secondTimer_->setObjectName(QStringLiteral("secondTimer"));
    secondTimer_->setInterval(1000);
    connect(secondTimer_, &QTimer::timeout, this, &MainWindow::timerTicked);

    closeButton_->setFocus(Qt::OtherFocusReason);
}

// The window as rows of a layout: the list, the project commands, the clocks,
// the total with its options and the window's own commands.
void MainWindow::layOut() {
    DesignSize::keep(projectList_, measure::list);
    // As many rows show in a larger font as in the classic one.
    projectList_->setFixedHeight(FontScale(projectList_->font()).pixels(measure::list.height()));
    fitListWidth();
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

    window->addWidget(projectList_);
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

template <typename Signal> void MainWindow::addRowAction(const QString& text, Signal signal) {
    rowActions_ << projectMenu_->addAction(text, this, signal);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A box takes its final size as it shows, so it is placed again then.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) &&
        watched->property(centredProperty).toBool()) {
        centre(static_cast<QWidget*>(watched));
    }
    if (watched != projectList_ && watched != projectList_->viewport()) {
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ContextMenu) {
        showListMenu(static_cast<QContextMenuEvent*>(event));
        return true;
    }
    if (watched == projectList_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && selectedRow() != 0) {
            emit recordsRequested();
            return true;
        }
    }
    if (watched == projectList_ && event->type() == QEvent::KeyRelease) {
        // A key held down repeats its release; it is released once.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            emit listKeyReleased();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::showListMenu(QContextMenuEvent* event) {
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Mouse) {
        // The right press has selected the row under the pointer as a click
        // would; the buttons and the total follow it as after a click.
        if (projectList_->indexAt(projectList_->viewport()->mapFromGlobal(at)).isValid()) {
            emit listClicked();
        }
    } else if (const int row = selectedRow(); row != 0) {
        // At the middle of the whole row.
        const QRect rect = projectList_->visualRect(cell(row, 0)) |
                           projectList_->visualRect(cell(row, ProjectListModel::columns - 1));
        at = projectList_->viewport()->mapToGlobal(rect.center());
    }
    const bool onRow = selectedRow() != 0;
    for (QAction* action : rowActions_) {
        action->setEnabled(onRow);
    }
    projectMenu_->popup(at);
}

int MainWindow::roughWidth(const QString& text) {
    if (latinAdvance_.empty()) {
        latinAdvance_.assign(256, -1);
    }
    int width = 0;
    for (const QChar c : text) {
        if (c.unicode() >= 256) {
            width += QFontMetrics(projectList_->font()).horizontalAdvance(c);
            continue;
        }
        // Measured when first met: a character the font lacks, such as a
        // control character, makes the font look through its fallbacks, which
        // then stay loaded.
        int& advance = latinAdvance_[c.unicode()];
        if (advance < 0) {
            advance = QFontMetrics(projectList_->font()).horizontalAdvance(c);
        }
        width += advance;
    }
    return width;
}

void MainWindow::fitColumn(int position, int column) {
    // Figures in the list show whole; a column only ever grows for them. The
    // figures and dates of a column differ in few characters, so a text is
    // laid out only when its characters take more room than those of every
    // text laid out before it: no other can be the widest.
    const QString text = projects_->text(position - 1, column);
    const int rough = roughWidth(text);
    int& widestRough = widestRough_[static_cast<std::size_t>(column)];
    if (rough <= widestRough) {
        return;
    }
    widestRough = rough;
    const QFontMetricsF metrics(projectList_->font());
    if (cellMargin_ < 0) {
        QStyleOptionViewItem option;
        option.initFrom(projectList_->viewport());
        option.font = projectList_->font();
        cellMargin_ =
            projectList_->itemDelegate()->sizeHint(option, cell(position, column)).width() -
            static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
    }
    // Rounded up, and a pixel more: the cell lays its text out at fractional
    // advances, which a whole-pixel width could cut by one.
    const int need = static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + cellMargin_ + 1;
    if (need > projectList_->columnWidth(column)) {
        projectList_->setColumnWidth(column, need);
        fitListWidth();
    }
}

void MainWindow::fitListWidth() {
    // Room for the figures' columns, the title's least width and a vertical
    // scroll bar, so that the window keeps its width when one appears.
    int width = projectColumnMin_ + 2 * projectList_->frameWidth() +
                projectList_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                   projectList_->verticalScrollBar());
    for (int c = 1; c < 4; ++c) {
        width += projectList_->columnWidth(c);
    }
    projectList_->setMinimumWidth(std::max(measure::list.width(), width));
}

void MainWindow::setLabelText(QLabel* label, const QString& text) {
    // The layout gives the label the room its new text needs.
    label->setText(text);
}

QTreeView* MainWindow::projectList() const {
    return projectList_;
}

QModelIndex MainWindow::cell(int position, int column) const {
    return projects_->index(position - 1, column);
}

void MainWindow::appendRow(const QStringList& texts) {
    projects_->appendRow(texts);
    for (int c = 1; c < std::min<int>(texts.size(), ProjectListModel::columns); ++c) {
        fitColumn(rowCount(), c);
    }
}

void MainWindow::removeRow(int position) {
    projects_->removeRow(position - 1);
}

void MainWindow::setRowText(int position, Column column, const QString& text) {
    projects_->setText(position - 1, static_cast<int>(column), text);
    if (column != Column::Project) {
        fitColumn(position, static_cast<int>(column));
    }
}

void MainWindow::setRowMarker(int position, bool on) {
    projects_->setMarker(position - 1, on);
}

void MainWindow::redrawList() {
    projectList_->viewport()->update();
}

int MainWindow::rowCount() const {
    return projects_->rowCount();
}

int MainWindow::selectedRow() const {
    // The current row when it is selected; otherwise the first selected row.
    const QItemSelectionModel* selection = projectList_->selectionModel();
    const QModelIndex current = selection->currentIndex();
    if (current.isValid() && selection->isSelected(current.siblingAtColumn(0))) {
        return current.row() + 1;
    }
    int first = 0;
    for (const QItemSelectionRange& range : selection->selection()) {
        if (first == 0 || range.top() + 1 < first) {
            first = range.top() + 1;
        }
    }
    return first;
}

bool MainWindow::isRowSelected(int position) const {
    return projectList_->selectionModel()->isSelected(cell(position));
}

void MainWindow::setRowSelected(int position, bool selected) {
    projectList_->selectionModel()->select(
        cell(position), (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                            QItemSelectionModel::Rows);
}

void MainWindow::makeSelectedRow(int position) {
    projectList_->selectionModel()->setCurrentIndex(cell(position), QItemSelectionModel::Select |
                                                                        QItemSelectionModel::Rows);
    projectList_->scrollTo(cell(position));
}

void MainWindow::setCurLastCaption(const QString& text) {
    setLabelText(activeClockCaption_, text);
}

void MainWindow::reserveCurLastRoom(const QStringList& captions) {
    const QMargins margins = activeClockCaption_->contentsMargins();
    activeCaptionRoom_ = 0;
    for (const QString& caption : captions) {
        activeCaptionRoom_ = std::max(
            activeCaptionRoom_, activeClockCaption_->fontMetrics().horizontalAdvance(caption) +
                                    margins.left() + margins.right());
    }
    placeActiveClock();
}

void MainWindow::setActiveTimeCaption(const QString& text) {
    setLabelText(activeClock_, text);
}

void MainWindow::placeActiveClock(bool timing) {
    activeClockLeft_ = timing ? measure::activeClockLeftTiming : measure::activeClockLeftIdle;
    placeActiveClock();
}

void MainWindow::setTimeIdleCaption(const QString& text) {
    setLabelText(idleClock_, text);
}

void MainWindow::setTotalCaption(const QString& text) {
    setLabelText(totalFigure_, text);
}

void MainWindow::setActiveEnabled(bool enabled) {
    setActiveButton_->setEnabled(enabled);
}

void MainWindow::setStopEnabled(bool enabled) {
    stopButton_->setEnabled(enabled);
}

void MainWindow::setDeleteEnabled(bool enabled) {
    deleteButton_->setEnabled(enabled);
}

void MainWindow::setTimerEnabled(bool enabled) {
    if (!enabled) {
        secondTimer_->stop();
    } else if (!secondTimer_->isActive()) {
        secondTimer_->start();
    }
}

void MainWindow::setPausedShown(bool paused) {
    const QString state = paused ? QStringLiteral("paused") : QString();
    activeClock_->setAccessibleDescription(state);
    activeClock_->setToolTip(state);
}

void MainWindow::setDateSeparator(const QString& separator) {
    sinceDate_->setDisplayFormat(QStringLiteral("dd%1MM%1yyyy").arg(separator));
}

MainView::SinceOption MainWindow::sinceOption() const {
    return sinceDateOption_->isChecked() ? SinceOption::SinceDate : SinceOption::AllRecords;
}

Moment MainWindow::datePickerValue() const {
    const QDate date = sinceDate_->date();
    return Moment::fromCivil({date.year(), date.month(), date.day(), 0, 0, 0});
}

void MainWindow::setDatePickerValue(Moment date) {
    const CivilTime civil = date.toCivil();
    // A value set by the program is no change made by the user.
    const QSignalBlocker blocker(sinceDate_);
    sinceDate_->setDate(QDate(civil.year, civil.month, civil.day));
}

void MainWindow::setDatePickerEnabled(bool enabled) {
    sinceDate_->setEnabled(enabled);
}

QString MainWindow::promptProjectName(const QString& prompt) {
    QInputDialog dialog(this);
    dialog.setWindowTitle(programName);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    if (execCentred(dialog) != QDialog::Accepted) {
        return {};
    }
    return dialog.textValue();
}

void MainWindow::centre(QWidget* box) const {
    // Over the window while it shows, else over its screen; a window that the
    // window manager has not placed yet moves, and its boxes go with it.
    const QRect over =
        isVisible() && !isMinimized() ? frameGeometry() : screen()->availableGeometry();
    // Before its first showing a box only knows the size it asks for.
    const QSize size = box->isVisible() ? box->size() : box->sizeHint();
    box->move(over.center() - QPoint(size.width() / 2, size.height() / 2));
}

int MainWindow::execCentred(QDialog& box) {
    box.installEventFilter(this);
    box.setProperty(centredProperty, true);
    return box.exec();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    for (QDialog* box : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        if (box->isVisible() && box->property(centredProperty).toBool()) {
            centre(box);
        }
    }
    QWidget::moveEvent(event);
}

void MainWindow::warn(const QString& text) {
    QMessageBox box(QMessageBox::Warning, programName, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    execCentred(box);
}

bool MainWindow::confirm(const QString& text) {
    QMessageBox box(QMessageBox::Question, programName, text, QMessageBox::Ok | QMessageBox::Cancel,
                    this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    return execCentred(box) == QMessageBox::Ok;
}

bool MainWindow::askRetry(const QString& text) {
    QMessageBox box(QMessageBox::Warning, programName, text, QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    QPushButton* retry = box.addButton(QStringLiteral("Try Again"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Give Up"), QMessageBox::RejectRole);
    box.setDefaultButton(retry);
    execCentred(box);
    return box.clickedButton() == retry;
}

} // namespace hourglen
