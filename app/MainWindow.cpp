#include "app/MainWindow.h"

#include "shell/PlainButton.h"
#include "shell/Twips.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace hourglen {

namespace {

const QString programName = QStringLiteral("Hourglen");

int px(int twips) {
    return Twips::toPixels(twips);
}

QRect twipsRect(int left, int top, int width, int height) {
    return Twips::rect(left, top, width, height);
}

// A control never cuts its text: where the default font needs more room than
// the layout gives, the control grows by just that much.
void fitToText(QWidget* widget, const QRect& design) {
    QRect box = design;
    box.setWidth(std::max(box.width(), widget->sizeHint().width()));
    box.setHeight(std::max(box.height(), widget->fontMetrics().height()));
    widget->setGeometry(box);
}

const char* designProperty = "designRect";

QRect designRect(const QWidget* widget) {
    return widget->property(designProperty).toRect();
}

// Where the text of a label ends, for the one placed after it.
int textEnd(const QLabel* label) {
    if (label->alignment() & Qt::AlignRight) {
        return label->geometry().right() + 1;
    }
    return label->x() + label->fontMetrics().horizontalAdvance(label->text());
}

// Puts `label` at its design place, or after the text of `before` when that
// text reaches further, `spaces` spaces apart: one between a caption and its
// value, more before the next caption.
void placeAfter(QLabel* label, int designLeft, const QLabel* before, int spaces) {
    QRect box = designRect(label);
    const int after =
        textEnd(before) + spaces * before->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    box.moveLeft(std::max(designLeft, after));
    fitToText(label, box);
}

} // namespace

MainWindow::MainWindow(const QIcon& marker, std::function<bool()> trayAvailable, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      marker_(marker), trayAvailable_(std::move(trayAvailable)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(programName);
    setFixedSize(px(6375), px(5175));

    // Created in tab order, so the focus chain needs no reordering.
    cmdClose_ = makeButton("cmdClose", QStringLiteral("Close"), twipsRect(5040, 4680, 1215, 375));
    cmdActive_ =
        makeButton("cmdActive", QStringLiteral("Set Active"), twipsRect(120, 2880, 1455, 375));
    cmdStop_ =
        makeButton("cmdStop", QStringLiteral("Stop Timing"), twipsRect(1680, 2880, 1455, 375));
    cmdNewProject_ = makeButton("cmdNewProject", QStringLiteral("New Project"),
                                twipsRect(3240, 2880, 1455, 375));
    cmdDelete_ =
        makeButton("cmdDelete", QStringLiteral("Delete Project"), twipsRect(4800, 2880, 1455, 375));

    lblCurLast_ = makeLabel("lblCurLast", QStringLiteral("Time spent on last active project:"),
                            twipsRect(120, 3480, 2775, 255), false);
    lblActiveTime_ = makeLabel("lblActiveTime", QStringLiteral("00:00:00"),
                               twipsRect(2520, 3480, 855, 255), true);
    activeTimeLeftPx_ = px(2520);
    label2_ = makeLabel("Label2", QStringLiteral("Total time spent on selected projects:"),
                        twipsRect(120, 3840, 2655, 255), false);
    label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotalTime_ = makeLabel("lblTotalTime", QStringLiteral("0 hrs 0 mins"),
                              twipsRect(2880, 3840, 1455, 255), true);

    optSince0_ = new QRadioButton(QStringLiteral("Since start of records"), this);
    optSince0_->setObjectName(QStringLiteral("optSince0"));
    optSince0_->setAccessibleName(optSince0_->text());
    optSince0_->setChecked(true);
    fitToText(optSince0_, twipsRect(240, 4120, 2295, 255));
    optSince1_ = new QRadioButton(QStringLiteral("Since the specified date:"), this);
    optSince1_->setObjectName(QStringLiteral("optSince1"));
    optSince1_->setAccessibleName(optSince1_->text());
    fitToText(optSince1_, twipsRect(240, 4380, 2175, 255));
    auto* options = new QButtonGroup(this);
    options->addButton(optSince0_, 0);
    options->addButton(optSince1_, 1);
    connect(options, &QButtonGroup::idClicked, this, &MainWindow::optionClicked);

    dtPicker1_ = new QDateEdit(this);
    dtPicker1_->setObjectName(QStringLiteral("DTPicker1"));
    dtPicker1_->setAccessibleName(QStringLiteral("Date"));
    dtPicker1_->setCalendarPopup(true);
    fitToText(dtPicker1_, twipsRect(480, 4630, 1815, 315));
    connect(dtPicker1_, &QDateEdit::dateChanged, this, &MainWindow::datePickerChanged);

    lvProjects_ = new QTreeWidget(this);
    lvProjects_->setObjectName(QStringLiteral("lvProjects"));
    lvProjects_->setAccessibleName(QStringLiteral("Projects"));
    lvProjects_->setGeometry(twipsRect(120, 120, 6135, 2655));
    lvProjects_->setColumnCount(4);
    lvProjects_->setHeaderLabels({QStringLiteral("Project"), QStringLiteral("Time Spent"),
                                  QStringLiteral("Date Started"), QStringLiteral("Last Active")});
    lvProjects_->setRootIsDecorated(false);
    lvProjects_->setItemsExpandable(false);
    lvProjects_->setSortingEnabled(false);
    lvProjects_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvProjects_->setAllColumnsShowFocus(true);
    lvProjects_->setUniformRowHeights(true);
    lvProjects_->setIconSize(QSize(16, 16));
    lvProjects_->header()->setStretchLastSection(false);
    lvProjects_->header()->setSectionsMovable(false);
    lvProjects_->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const int columnTwips[] = {1650, 1100, 1100, 1100};
    for (int c = 0; c < 4; ++c) {
        lvProjects_->setColumnWidth(
            c, std::max(px(columnTwips[c]), lvProjects_->header()->sectionSizeHint(c)));
    }
    connect(lvProjects_, &QTreeWidget::clicked, this, &MainWindow::listClicked);
    lvProjects_->installEventFilter(this);

    cmdAbout_ = makeButton("cmdAbout", QStringLiteral("About"), twipsRect(2400, 4680, 1215, 375));
    label1_ =
        makeLabel("Label1", QStringLiteral("Time Idle:"), twipsRect(4080, 3480, 735, 255), false);
    lblTimeIdle_ =
        makeLabel("lblTimeIdle", QStringLiteral("00:00:00"), twipsRect(4800, 3480, 975, 255), true);
    cmdSettings_ =
        makeButton("cmdSettings", QStringLiteral("Settings"), twipsRect(3720, 4680, 1215, 375));
    placeLabels();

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

QPushButton* MainWindow::makeButton(const char* name, const QString& caption, QRect box) {
    // No button answers Enter or Escape on its own.
    auto* button = PlainButton::create(caption, QString::fromLatin1(name), this);
    button->setAccessibleName(caption);
    fitToText(button, box);
    return button;
}

QLabel* MainWindow::makeLabel(const char* name, const QString& caption, QRect box, bool bold) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    label->setProperty(designProperty, box);
    fitToText(label, box);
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
    putAway();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvProjects_ && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A modifier on its own moves no selection.
        const bool modifier = key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control ||
                              key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta ||
                              key->key() == Qt::Key_AltGr;
        if (!key->isAutoRepeat() && !modifier) {
            emit listKeyReleased();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::placeLabels() {
    // Each label keeps its design place unless the text before it reaches
    // further; the clock follows the caption before it, which is longer while
    // a project is active.
    placeAfter(lblActiveTime_, activeTimeLeftPx_, lblCurLast_, 1);
    placeAfter(label1_, designRect(label1_).left(), lblActiveTime_, 4);
    placeAfter(lblTimeIdle_, designRect(lblTimeIdle_).left(), label1_, 1);
    placeAfter(lblTotalTime_, designRect(lblTotalTime_).left(), label2_, 1);
}

int MainWindow::roughWidth(const QString& text) {
    if (latinAdvance_.empty()) {
        const QFontMetrics metrics(lvProjects_->font());
        latinAdvance_.resize(256);
        for (int c = 0; c < 256; ++c) {
            latinAdvance_[static_cast<std::size_t>(c)] =
                metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
        }
    }
    int width = 0;
    for (const QChar c : text) {
        width += c.unicode() < 256 ? latinAdvance_[c.unicode()]
                                   : QFontMetrics(lvProjects_->font()).horizontalAdvance(c);
    }
    return width;
}

void MainWindow::fitColumn(int position, int column) {
    // Figures in the list show whole; a column only ever grows for them. The
    // figures and dates of a column differ in few characters, so a text is
    // laid out only when its characters take more room than those of every
    // text laid out before it: no other can be the widest.
    const QString text = lvProjects_->topLevelItem(position - 1)->text(column);
    const int rough = roughWidth(text);
    int& widestRough = widestRough_[static_cast<std::size_t>(column)];
    if (rough <= widestRough) {
        return;
    }
    widestRough = rough;
    const QFontMetrics metrics(lvProjects_->font());
    if (cellMargin_ < 0) {
        QStyleOptionViewItem option;
        option.initFrom(lvProjects_->viewport());
        option.font = lvProjects_->font();
        const QModelIndex index = lvProjects_->model()->index(position - 1, column);
        cellMargin_ = lvProjects_->itemDelegate()->sizeHint(option, index).width() -
                      metrics.horizontalAdvance(text);
    }
    const int need = metrics.horizontalAdvance(text) + cellMargin_;
    if (need > lvProjects_->columnWidth(column)) {
        lvProjects_->setColumnWidth(column, need);
    }
}

void MainWindow::setLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    fitToText(label, designRect(label));
    placeLabels();
}

QTreeWidget* MainWindow::projectList() const {
    return lvProjects_;
}

void MainWindow::appendRow(const QStringList& texts) {
    lvProjects_->addTopLevelItem(new QTreeWidgetItem(texts));
    for (int c = 1; c < texts.size(); ++c) {
        fitColumn(rowCount(), c);
    }
}

void MainWindow::removeRow(int position) {
    delete lvProjects_->takeTopLevelItem(position - 1);
}

void MainWindow::setRowText(int position, Column column, const QString& text) {
    lvProjects_->topLevelItem(position - 1)->setText(static_cast<int>(column), text);
    if (column != Column::Project) {
        fitColumn(position, static_cast<int>(column));
    }
}

void MainWindow::setRowMarker(int position, bool on) {
    lvProjects_->topLevelItem(position - 1)->setIcon(0, on ? marker_ : QIcon());
}

void MainWindow::redrawList() {
    lvProjects_->viewport()->update();
}

int MainWindow::rowCount() const {
    return lvProjects_->topLevelItemCount();
}

int MainWindow::selectedRow() const {
    // The current row when it is selected; otherwise the first selected row.
    QTreeWidgetItem* current = lvProjects_->currentItem();
    if (current != nullptr && current->isSelected()) {
        return lvProjects_->indexOfTopLevelItem(current) + 1;
    }
    const QList<QTreeWidgetItem*> selected = lvProjects_->selectedItems();
    int first = 0;
    for (QTreeWidgetItem* item : selected) {
        const int position = lvProjects_->indexOfTopLevelItem(item) + 1;
        if (first == 0 || position < first) {
            first = position;
        }
    }
    return first;
}

bool MainWindow::isRowSelected(int position) const {
    return lvProjects_->topLevelItem(position - 1)->isSelected();
}

void MainWindow::setRowSelected(int position, bool selected) {
    lvProjects_->topLevelItem(position - 1)->setSelected(selected);
}

void MainWindow::makeSelectedRow(int position) {
    QTreeWidgetItem* item = lvProjects_->topLevelItem(position - 1);
    lvProjects_->setCurrentItem(item, 0, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    lvProjects_->scrollToItem(item);
}

void MainWindow::setCurLastCaption(const QString& text) {
    setLabelText(lblCurLast_, text);
}

void MainWindow::setActiveTimeCaption(const QString& text) {
    setLabelText(lblActiveTime_, text);
}

void MainWindow::setActiveTimeLeft(int twips) {
    activeTimeLeftPx_ = px(twips);
    placeLabels();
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
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.textValue();
}

void MainWindow::warn(const QString& text) {
    QMessageBox box(QMessageBox::Warning, programName, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MainWindow::confirm(const QString& text) {
    QMessageBox box(QMessageBox::Question, programName, text, QMessageBox::Ok | QMessageBox::Cancel,
                    this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

bool MainWindow::askRetry(const QString& text) {
    QMessageBox box(QMessageBox::Warning, programName, text, QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    QPushButton* retry = box.addButton(QStringLiteral("Try Again"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Give Up"), QMessageBox::RejectRole);
    box.setDefaultButton(retry);
    box.exec();
    return box.clickedButton() == retry;
}

} // namespace hourglen
