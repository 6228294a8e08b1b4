// SPDX-License-Identifier: MIT
// Where the main window's controls stand: rows of a layout whose measures
// fit the classic small dialog font, growing with a larger one.
#include "app/MainWindow.h"

#include "app/ProjectList.h"
#include "language/Wording.h"
#include "shell/DesignSize.h"
#include "shell/FontScale.h"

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
// The timing's note keeps room for three lines, so that a note of any
// length, beside Count them, changes neither the window's width nor its
// height.
constexpr int noteLines = 3;
} // namespace measure

// The width `text` takes in `label`, measured as the label measures its own
// text: where glyphs advance by fractions of a pixel (on Windows at 144 dots
// per inch) the rounded sum of the advances can fall a pixel short of it.
int labelTextWidth(const QLabel* label, const QString& text) {
    const QMargins margins = label->contentsMargins();
    return label->fontMetrics()
               .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                             static_cast<int>(label->alignment()) | Qt::TextExpandTabs, text)
               .width() +
           margins.left() + margins.right();
}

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
    for (QChar& c : sample) {
        if (c.isDigit()) {
            c = wideDigit;
        }
    }
    label->setMinimumWidth(std::max(width, labelTextWidth(label, sample)));
}

QHBoxLayout* row(QLayout* parent) {
    auto* box = new QHBoxLayout;
    box->setSpacing(0);
    if (auto* vertical = qobject_cast<QBoxLayout*>(parent)) {
        vertical->addLayout(box);
    }
    return box;
}

} // namespace

// The window as rows of a layout: the list, the project commands, the clocks,
// the timing's note with Pause, the total with its options and the window's
// own commands.
void MainWindow::layOut() {
    QTreeView* list = projects_->view();
    DesignSize::keep(list, measure::list);
    // As many rows show in a larger font as in the classic one.
    list->setFixedHeight(FontScale(list->font()).pixels(measure::list.height()));
    projects_->setLeastSizes(measure::list.width(), measure::columns);
    const QList<QPushButton*> projectCommands{setActiveButton_, stopButton_, newProjectButton_,
                                              deleteButton_, pauseButton_};
    for (QPushButton* button : projectCommands) {
        DesignSize::keep(button, measure::projectCommand);
    }
    DesignSize::equalWidths(projectCommands, measure::projectCommand.width());
    DesignSize::keep(countIdleButton_, {0, measure::projectCommand.height()});
    // The note takes what the row leaves and wraps within it.
    timingNote_->setWordWrap(true);
    timingNote_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    timingNote_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    timingNote_->setFixedHeight(std::max(
        measure::projectCommand.height(),
        timingNote_->fontMetrics().lineSpacing() * measure::noteLines +
            timingNote_->contentsMargins().top() + timingNote_->contentsMargins().bottom()));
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
    // Three digits of hours and two of minutes, in the words of the language.
    keepValueWidth(totalFigure_, measure::totalFigureWidth, minutesText(100 * 60 + 10));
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
    for (QPushButton* button : projectCommands.first(4)) {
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

    // Pause stands under Delete Project, the note under the clocks.
    window->addSpacing(measure::rowGap);
    QHBoxLayout* note = row(window);
    note->setSpacing(measure::rowGap);
    note->addWidget(timingNote_, 1);
    note->addWidget(countIdleButton_, 0, Qt::AlignVCenter);
    note->addWidget(pauseButton_, 0, Qt::AlignVCenter);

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
    const int activeClockLeft =
        timingShown_ ? measure::activeClockLeftTiming : measure::activeClockLeftIdle;
    activeClockCaption_->setMinimumWidth(
        std::max(0, activeClockLeft - measure::margin - measure::textGap));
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

void MainWindow::reserveActiveClockCaptions(const QStringList& captions) {
    activeCaptionRoom_ = 0;
    for (const QString& caption : captions) {
        activeCaptionRoom_ =
            std::max(activeCaptionRoom_, labelTextWidth(activeClockCaption_, caption));
    }
    placeActiveClock();
}

} // namespace hourglen
