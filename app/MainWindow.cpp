// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"

#include "app/ProjectListModel.h"
#include "shell/DesignSize.h"
#include "shell/PlainButton.h"
#include "shell/Twips.h"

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

int px(int twips) {
    return Twips::toPixels(twips);
}

// The room between a caption and its value, or between two values on a line:
// about one space of the classic dialog font.
const int textGap = px(60);

// A value label keeps the width of its widest value, so that a running clock
// or a new total does not make the window change its size on every change.
void keepValueWidth(QLabel* label, int widthTwips, const QString& widest) {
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
        std::max(px(widthTwips), label->fontMetrics().horizontalAdvance(sample) + margins));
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
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(programName);

    // Created in tab order, so the focus chain needs no reordering.
    cmdClose_ = makeButton("cmdClose", QStringLiteral("Close"));
    cmdActive_ = makeButton("cmdActive", QStringLiteral("Set Active"));
    cmdStop_ = makeButton("cmdStop", QStringLiteral("Stop Timing"));
    cmdNewProject_ = makeButton("cmdNewProject", QStringLiteral("New Project"));
    cmdDelete_ = makeButton("cmdDelete", QStringLiteral("Delete Project"));

    lblCurLast_ =
        makeLabel("lblCurLast", QStringLiteral("Time spent on last active project:"), false);
    lblActiveTime_ = makeLabel("lblActiveTime", QStringLiteral("00:00:00"), true);
    label2_ = makeLabel("Label2", QStringLiteral("Total time spent on selected projects:"), false);
    label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotalTime_ = makeLabel("lblTotalTime", QStringLiteral("0 hrs 0 mins"), true);

    optSince0_ = new QRadioButton(QStringLiteral("Since start of records"), this);
    optSince0_->setObjectName(QStringLiteral("optSince0"));
    optSince0_->setAccessibleName(optSince0_->text());
    optSince0_->setChecked(true);
    optSince1_ = new QRadioButton(QStringLiteral("Since the specified date:"), this);
    optSince1_->setObjectName(QStringLiteral("optSince1"));
    optSince1_->setAccessibleName(optSince1_->text());
    auto* options = new QButtonGroup(this);
    options->addButton(optSince0_, 0);
    options->addButton(optSince1_, 1);
    connect(options, &QButtonGroup::idClicked, this, &MainWindow::optionClicked);

    dtPicker1_ = new QDateEdit(this);
    dtPicker1_->setObjectName(QStringLiteral("DTPicker1"));
    dtPicker1_->setAccessibleName(QStringLiteral("Date"));
    dtPicker1_->setCalendarPopup(true);
    connect(dtPicker1_, &QDateEdit::dateChanged, this, &MainWindow::datePickerChanged);

    lvProjects_ = new QTreeView(this);
    lvProjects_->setObjectName(QStringLiteral("lvProjects"));
    lvProjects_->setAccessibleName(QStringLiteral("Projects"));
    projects_ =
        new ProjectListModel(marker,
                             {QStringLiteral("Project"), QStringLiteral("Time Spent"),
                              QStringLiteral("Date Started"), QStringLiteral("Last Active")},
                             lvProjects_);
    lvProjects_->setModel(projects_);
    lvProjects_->setRootIsDecorated(false);
    lvProjects_->setItemsExpandable(false);
    lvProjects_->setSortingEnabled(false);
    lvProjects_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvProjects_->setAllColumnsShowFocus(true);
    lvProjects_->setUniformRowHeights(true);
    lvProjects_->setIconSize(QSize(16, 16));
    lvProjects_->setTextElideMode(Qt::ElideRight);
    // The figures always show whole: the list grows with them, and the
    // title's column takes what they leave, cutting a long title.
    lvProjects_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = lvProjects_->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    const int columnTwips[] = {1650, 1100, 1100, 1100};
    for (int c = 1; c < 4; ++c) {
        lvProjects_->setColumnWidth(c, std::max(px(columnTwips[c]), header->sectionSizeHint(c)));
    }
    projectColumnMin_ = std::max(px(columnTwips[0]), header->sectionSizeHint(0));
    connect(lvProjects_, &QTreeView::clicked, this, &MainWindow::listClicked);
    lvProjects_->installEventFilter(this);
    // A right click reaches the list's viewport, the Menu key the list itself.
    lvProjects_->viewport()->installEventFilter(this);

    listMenu_ = new QMenu(this);
    listMenu_->setObjectName(QStringLiteral("listMenu"));
    addRowAction(QStringLiteral("Records…"), &MainWindow::recordsRequested);
    // Needs no row: with none selected it reports every project.
    listMenu_->addAction(QStringLiteral("Report…"), this, &MainWindow::reportRequested);
    listMenu_->addAction(QStringLiteral("Open Project Folder"), this,
                         &MainWindow::openFolderRequested);

    cmdAbout_ = makeButton("cmdAbout", QStringLiteral("About"));
    label1_ = makeLabel("Label1", QStringLiteral("Time Idle:"), false);
    lblTimeIdle_ = makeLabel("lblTimeIdle", QStringLiteral("00:00:00"), true);
    cmdSettings_ = makeButton("cmdSettings", QStringLiteral("Settings"));

    // A screen reader announces each value with its caption.
    lblCurLast_->setBuddy(lblActiveTime_);
    label1_->setBuddy(lblTimeIdle_);
    label2_->setBuddy(lblTotalTime_);

    activeTimeLeftPx_ = px(2520);
    layOut();

    cmdActive_->setEnabled(false);
    cmdStop_->setEnabled(false);
    cmdDelete_->setEnabled(false);

    connect(cmdActive_, &QPushButton::clicked, this, &MainWindow::setActiveClicked);
    connect(cmdStop_, &QPushButton::clicked, this, &MainWindow::stopClicked);
    connect(cmdNewProject_, &QPushButton::clicked, this, &MainWindow::newProjectClicked);
    connect(cmdDelete_, &QPushButton::clicked, this, &MainWindow::deleteClicked);
    connect(cmdSettings_, &QPushButton::clicked, this, &MainWindow::settingsClicked);
    connect(cmdAbout_, &QPushButton::clicked, this, &MainWindow::aboutClicked);
    connect(cmdClose_, &QPushButton::clicked, this, &MainWindow::putAway);

    tmrActive_ = new QTimer(this);
    tmrActive_->setObjectName(QStringLiteral("tmrActive"));
    tmrActive_->setInterval(1000);
    connect(tmrActive_, &QTimer::timeout, this, &MainWindow::timerTicked);

    cmdClose_->setFocus(Qt::OtherFocusReason);
}

// The window as drawn in twips (a 120-twip margin, the list, the project
// commands, the clocks, the total with its options and the window's own
// commands), as rows of a layout: at the classic dialog font every control
// gets its drawn place and size, and a larger font makes the rows grow.
void MainWindow::layOut() {
    DesignSize::keep(lvProjects_, 6135, 2655);
    // As many rows as were drawn show in a larger font too.
    lvProjects_->setFixedHeight(Twips(lvProjects_->font()).pixels(2655));
    fitListWidth();
    for (QPushButton* button : {cmdActive_, cmdStop_, cmdNewProject_, cmdDelete_}) {
        DesignSize::keep(button, 1455, 375);
    }
    DesignSize::equalWidths({cmdActive_, cmdStop_, cmdNewProject_, cmdDelete_}, 1455);
    for (QPushButton* button : {cmdAbout_, cmdSettings_, cmdClose_}) {
        DesignSize::keep(button, 1215, 375);
    }
    DesignSize::equalWidths({cmdAbout_, cmdSettings_, cmdClose_}, 1215);
    for (QLabel* label :
         {lblCurLast_, lblActiveTime_, label1_, lblTimeIdle_, label2_, lblTotalTime_}) {
        label->setMinimumHeight(px(255));
    }
    keepValueWidth(lblActiveTime_, 855, QStringLiteral("00:00:00"));
    keepValueWidth(lblTimeIdle_, 975, QStringLiteral("00:00:00"));
    keepValueWidth(lblTotalTime_, 1455, QStringLiteral("000 hrs 00 mins"));
    // The caption of the idle clock ends where that clock begins.
    label1_->setMinimumWidth(px(4800 - 4080) - textGap);
    label2_->setMinimumWidth(px(2655));
    DesignSize::keep(optSince0_, 2295, 255);
    DesignSize::keep(optSince1_, 2175, 255);
    DesignSize::keep(dtPicker1_, 1815, 315);

    auto* window = new QVBoxLayout(this);
    window->setSpacing(0);
    window->setContentsMargins(px(120), px(120), px(6375 - 6255), px(5175 - 5055));
    // The window's size follows the layout's: fixed for the user, new
    // whenever a text changes the room it needs.
    window->setSizeConstraint(QLayout::SetFixedSize);

    window->addWidget(lvProjects_);
    window->addSpacing(px(2880) - px(120 + 2655));
    QHBoxLayout* commands = row(window);
    commands->setSpacing(px(1680) - px(120 + 1455));
    for (QPushButton* button : {cmdActive_, cmdStop_, cmdNewProject_, cmdDelete_}) {
        commands->addWidget(button);
    }

    // The active clock follows its caption; the idle clock keeps its place
    // unless that line needs more room.
    window->addSpacing(px(3480) - px(2880 + 375));
    auto* clocks = new QGridLayout;
    clocks_ = clocks;
    clocks->setSpacing(0);
    QHBoxLayout* active = row(nullptr);
    active->addWidget(lblCurLast_);
    active->addSpacing(textGap);
    active->addWidget(lblActiveTime_);
    active->addStretch();
    clocks->addLayout(active, 0, 0);
    clocks->setColumnMinimumWidth(1, textGap);
    clocks->addWidget(label1_, 0, 2);
    clocks->setColumnMinimumWidth(3, textGap);
    clocks->addWidget(lblTimeIdle_, 0, 4);
    clocks->setColumnStretch(5, 1);
    window->addLayout(clocks);
    placeActiveTime();

    window->addSpacing(px(3840) - px(3480 + 255));
    QHBoxLayout* total = row(window);
    total->addWidget(label2_);
    total->addSpacing(px(2880) - px(120 + 2655));
    total->addWidget(lblTotalTime_);
    total->addStretch();

    window->addSpacing(px(4120) - px(3840 + 255));
    QHBoxLayout* since0 = row(window);
    since0->addSpacing(px(240 - 120));
    since0->addWidget(optSince0_);
    since0->addStretch();
    QHBoxLayout* since1 = row(window);
    since1->addSpacing(px(240 - 120));
    since1->addWidget(optSince1_);
    since1->addStretch();

    QHBoxLayout* bottom = row(window);
    bottom->addSpacing(px(480 - 120));
    bottom->addWidget(dtPicker1_, 0, Qt::AlignTop);
    bottom->addSpacing(px(2400) - px(480 + 1815));
    bottom->addStretch();
    auto* shell = new QHBoxLayout;
    shell->setSpacing(px(3720) - px(2400 + 1215));
    // The buttons stand a little lower than the date picker.
    shell->setContentsMargins(0, px(4680) - px(4630), 0, 0);
    for (QPushButton* button : {cmdAbout_, cmdSettings_, cmdClose_}) {
        shell->addWidget(button, 0, Qt::AlignTop);
    }
    bottom->addLayout(shell);
}

void MainWindow::placeActiveTime() {
    // Where the clock begins when its caption leaves room; the caption ends
    // one gap before it.
    lblCurLast_->setMinimumWidth(std::max(0, activeTimeLeftPx_ - px(120) - textGap));
    if (clocks_ == nullptr) {
        return;
    }
    // Room for the widest caption with the clock at the further of its two
    // places, whichever caption shows now.
    const int line =
        std::max(curLastRoom_, px(2880 - 120) - textGap) + textGap + lblActiveTime_->minimumWidth();
    clocks_->setColumnMinimumWidth(0, std::max(px(4080 - 120) - textGap, line));
}

QPushButton* MainWindow::makeButton(const char* name, const QString& caption) {
    // No button answers Enter or Escape on its own.
    auto* button = PlainButton::create(caption, QString::fromLatin1(name), this);
    button->setAccessibleName(caption);
    return button;
}

QLabel* MainWindow::makeLabel(const char* name, const QString& caption, bool bold) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(name));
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
    rowActions_ << listMenu_->addAction(text, this, signal);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A box takes its final size as it shows, so it is placed again then.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) &&
        watched->property(centredProperty).toBool()) {
        centre(static_cast<QWidget*>(watched));
    }
    if (watched != lvProjects_ && watched != lvProjects_->viewport()) {
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ContextMenu) {
        showListMenu(static_cast<QContextMenuEvent*>(event));
        return true;
    }
    if (watched == lvProjects_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && selectedRow() != 0) {
            emit recordsRequested();
            return true;
        }
    }
    if (watched == lvProjects_ && event->type() == QEvent::KeyRelease) {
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
        if (lvProjects_->indexAt(lvProjects_->viewport()->mapFromGlobal(at)).isValid()) {
            emit listClicked();
        }
    } else if (const int row = selectedRow(); row != 0) {
        // At the middle of the whole row.
        const QRect rect = lvProjects_->visualRect(cell(row, 0)) |
                           lvProjects_->visualRect(cell(row, ProjectListModel::columns - 1));
        at = lvProjects_->viewport()->mapToGlobal(rect.center());
    }
    const bool onRow = selectedRow() != 0;
    for (QAction* action : rowActions_) {
        action->setEnabled(onRow);
    }
    listMenu_->popup(at);
}

int MainWindow::roughWidth(const QString& text) {
    if (latinAdvance_.empty()) {
        latinAdvance_.assign(256, -1);
    }
    int width = 0;
    for (const QChar c : text) {
        if (c.unicode() >= 256) {
            width += QFontMetrics(lvProjects_->font()).horizontalAdvance(c);
            continue;
        }
        // Measured when first met: a character the font lacks, such as a
        // control character, makes the font look through its fallbacks, which
        // then stay loaded.
        int& advance = latinAdvance_[c.unicode()];
        if (advance < 0) {
            advance = QFontMetrics(lvProjects_->font()).horizontalAdvance(c);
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
    const QFontMetricsF metrics(lvProjects_->font());
    if (cellMargin_ < 0) {
        QStyleOptionViewItem option;
        option.initFrom(lvProjects_->viewport());
        option.font = lvProjects_->font();
        cellMargin_ =
            lvProjects_->itemDelegate()->sizeHint(option, cell(position, column)).width() -
            static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
    }
    // Rounded up, and a pixel more: the cell lays its text out at fractional
    // advances, which a whole-pixel width could cut by one.
    const int need = static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + cellMargin_ + 1;
    if (need > lvProjects_->columnWidth(column)) {
        lvProjects_->setColumnWidth(column, need);
        fitListWidth();
    }
}

void MainWindow::fitListWidth() {
    // Room for the figures' columns, the title's least width and a vertical
    // scroll bar, so that the window keeps its width when one appears.
    int width = projectColumnMin_ + 2 * lvProjects_->frameWidth() +
                lvProjects_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                  lvProjects_->verticalScrollBar());
    for (int c = 1; c < 4; ++c) {
        width += lvProjects_->columnWidth(c);
    }
    lvProjects_->setMinimumWidth(std::max(px(6135), width));
}

void MainWindow::setLabelText(QLabel* label, const QString& text) {
    // The layout gives the label the room its new text needs.
    label->setText(text);
}

QTreeView* MainWindow::projectList() const {
    return lvProjects_;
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
    lvProjects_->viewport()->update();
}

int MainWindow::rowCount() const {
    return projects_->rowCount();
}

int MainWindow::selectedRow() const {
    // The current row when it is selected; otherwise the first selected row.
    const QItemSelectionModel* selection = lvProjects_->selectionModel();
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
    return lvProjects_->selectionModel()->isSelected(cell(position));
}

void MainWindow::setRowSelected(int position, bool selected) {
    lvProjects_->selectionModel()->select(
        cell(position), (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                            QItemSelectionModel::Rows);
}

void MainWindow::makeSelectedRow(int position) {
    lvProjects_->selectionModel()->setCurrentIndex(cell(position), QItemSelectionModel::Select |
                                                                       QItemSelectionModel::Rows);
    lvProjects_->scrollTo(cell(position));
}

void MainWindow::setCurLastCaption(const QString& text) {
    setLabelText(lblCurLast_, text);
}

void MainWindow::reserveCurLastRoom(const QStringList& captions) {
    const QMargins margins = lblCurLast_->contentsMargins();
    curLastRoom_ = 0;
    for (const QString& caption : captions) {
        curLastRoom_ =
            std::max(curLastRoom_, lblCurLast_->fontMetrics().horizontalAdvance(caption) +
                                       margins.left() + margins.right());
    }
    placeActiveTime();
}

void MainWindow::setActiveTimeCaption(const QString& text) {
    setLabelText(lblActiveTime_, text);
}

void MainWindow::setActiveTimeLeft(int twips) {
    activeTimeLeftPx_ = px(twips);
    placeActiveTime();
}

void MainWindow::setTimeIdleCaption(const QString& text) {
    setLabelText(lblTimeIdle_, text);
}

void MainWindow::setTotalCaption(const QString& text) {
    setLabelText(lblTotalTime_, text);
}

void MainWindow::setActiveEnabled(bool enabled) {
    cmdActive_->setEnabled(enabled);
}

void MainWindow::setStopEnabled(bool enabled) {
    cmdStop_->setEnabled(enabled);
}

void MainWindow::setDeleteEnabled(bool enabled) {
    cmdDelete_->setEnabled(enabled);
}

void MainWindow::setTimerEnabled(bool enabled) {
    if (!enabled) {
        tmrActive_->stop();
    } else if (!tmrActive_->isActive()) {
        tmrActive_->start();
    }
}

void MainWindow::setPausedShown(bool paused) {
    const QString state = paused ? QStringLiteral("paused") : QString();
    lblActiveTime_->setAccessibleDescription(state);
    lblActiveTime_->setToolTip(state);
}

void MainWindow::setDateSeparator(const QString& separator) {
    dtPicker1_->setDisplayFormat(QStringLiteral("dd%1MM%1yyyy").arg(separator));
}

MainView::SinceOption MainWindow::sinceOption() const {
    return optSince1_->isChecked() ? SinceOption::SinceDate : SinceOption::AllRecords;
}

Moment MainWindow::datePickerValue() const {
    const QDate date = dtPicker1_->date();
    return Moment::fromCivil({date.year(), date.month(), date.day(), 0, 0, 0});
}

void MainWindow::setDatePickerValue(Moment date) {
    const CivilTime civil = date.toCivil();
    // A value set by the program is no change made by the user.
    const QSignalBlocker blocker(dtPicker1_);
    dtPicker1_->setDate(QDate(civil.year, civil.month, civil.day));
}

void MainWindow::setDatePickerEnabled(bool enabled) {
    dtPicker1_->setEnabled(enabled);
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
