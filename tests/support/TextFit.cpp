// SPDX-License-Identifier: MIT
#include "support/TextFit.h"

#include "shell/Mnemonic.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

#include <cmath>

namespace hourglen {

namespace {

QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// The width a text takes when laid out, in whole pixels as a cell or a label
// has them. Direction marks show nothing, though a font's metrics may give
// them a fraction of a pixel.
int advance(const QFont& font, QString text) {
    text.remove(QChar(0x200E));
    text.remove(QChar(0x200F));
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

int lineHeight(const QFont& font) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).height()));
}

bool labelFits(const QLabel* label) {
    const QRect room = label->contentsRect();
    const int indent = label->indent() > 0 ? label->indent() : 0;
    if (label->wordWrap()) {
        return label->heightForWidth(label->width()) <= label->height();
    }
    // With a buddy, an "&" marks the mnemonic and is not drawn.
    const QString text = label->buddy() != nullptr ? withoutMnemonic(label->text()) : label->text();
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, advance(label->font(), line));
    }
    return widest + indent <= room.width() &&
           lineHeight(label->font()) * lines.size() <= room.height();
}

bool buttonFits(const QAbstractButton* button) {
    // A button's size hint is its text with the style's frame and, for an
    // option or a check box, the indicator beside it.
    const QSize need = button->sizeHint();
    return need.width() <= button->width() && need.height() <= button->height() &&
           lineHeight(button->font()) <= button->height();
}

bool groupTitleFits(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return advance(box->font(), box->title()) <= label.width() &&
           box->rect().contains(label.adjusted(0, 0, -1, -1));
}

// The list cells as the style lays them out for painting: the text's rect
// less the margin the painter keeps on either side.
void checkList(const QTreeView* list, const QList<int>& elidedColumns, QStringList& found) {
    const QAbstractItemModel* model = list->model();
    const QHeaderView* header = list->header();
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString title = model->headerData(c, Qt::Horizontal).toString();
        if (header->sectionSize(c) < header->sectionSizeHint(c)) {
            found << QStringLiteral("%1: header \"%2\" cut").arg(nameOf(list), title);
        }
        if (header->sectionViewportPosition(c) + header->sectionSize(c) >
            list->viewport()->width()) {
            found << QStringLiteral("%1: column \"%2\" reaches past the list")
                         .arg(nameOf(list), title);
        }
    }
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            if (elidedColumns.contains(c)) {
                continue;
            }
            const QModelIndex cell = model->index(r, c);
            const QString text = cell.data(Qt::DisplayRole).toString();
            QStyleOptionViewItem option;
            option.initFrom(list->viewport());
            option.font = list->font();
            option.text = text;
            option.features = QStyleOptionViewItem::HasDisplay;
            option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            option.rect = QRect(header->sectionViewportPosition(c), 0, header->sectionSize(c),
                                list->fontMetrics().height() + 4);
            if (const QIcon icon = cell.data(Qt::DecorationRole).value<QIcon>(); !icon.isNull()) {
                option.features |= QStyleOptionViewItem::HasDecoration;
                option.decorationSize = list->iconSize();
                option.icon = icon;
            }
            const QRect room =
                list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
            if (advance(list->font(), text) > room.width() - 2 * margin) {
                found << QStringLiteral("%1: cell \"%2\" cut").arg(nameOf(list), text);
            }
        }
    }
    if (list->horizontalScrollBar()->isVisible()) {
        found << QStringLiteral("%1: horizontal scroll bar").arg(nameOf(list));
    }
}

// A table's column titles, each whole in its section.
void checkTableHeader(const QTableView* table, QStringList& found) {
    const QHeaderView* header = table->horizontalHeader();
    if (header->isHidden() || table->model() == nullptr) {
        return;
    }
    for (int c = 0; c < header->count(); ++c) {
        if (!header->isSectionHidden(c) && header->sectionSize(c) < header->sectionSizeHint(c)) {
            found << QStringLiteral("%1: header \"%2\" cut")
                         .arg(nameOf(table),
                              table->model()->headerData(c, Qt::Horizontal).toString());
        }
    }
}

bool isControl(const QWidget* w, const QWidget* window) {
    const QWidget* parent = w->parentWidget();
    return !w->isWindow() && w->isVisibleTo(window) &&
           (parent == window || qobject_cast<const QGroupBox*>(parent) != nullptr);
}

} // namespace

QStringList TextFit::faults(const QWidget* window) {
    return faults(window, {});
}

QStringList TextFit::faults(const QWidget* window, const QList<int>& elidedColumns) {
    QStringList found;
    QList<const QWidget*> controls;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || w->window() != window) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (!labelFits(label)) {
                found << QStringLiteral("%1: text \"%2\" cut").arg(nameOf(w), label->text());
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (!button->text().isEmpty() && !buttonFits(button)) {
                found << QStringLiteral("%1: text \"%2\" cut").arg(nameOf(w), button->text());
            }
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            if (!groupTitleFits(box)) {
                found << QStringLiteral("%1: title \"%2\" cut").arg(nameOf(w), box->title());
            }
        } else if (const auto* list = qobject_cast<const QTreeView*>(w)) {
            checkList(list, elidedColumns, found);
        } else if (const auto* table = qobject_cast<const QTableView*>(w)) {
            checkTableHeader(table, found);
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            if (combo->width() < combo->sizeHint().width()) {
                found
                    << QStringLiteral("%1: choice \"%2\" cut").arg(nameOf(w), combo->currentText());
            }
        }
        if (isControl(w, window)) {
            controls << w;
            const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
            if (!window->rect().contains(inWindow)) {
                found << QStringLiteral("%1: outside the window").arg(nameOf(w));
            }
        }
    }
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            const QWidget* a = controls[i];
            const QWidget* b = controls[j];
            if (a->parentWidget() == b->parentWidget() && a->geometry().intersects(b->geometry())) {
                found << QStringLiteral("%1 and %2 overlap").arg(nameOf(a), nameOf(b));
            }
        }
    }
    return found;
}

QStringList TextFit::misplaced(const QWidget* window, const Places& places, int tolerance) {
    QStringList found;
    for (const auto& [name, want] : places) {
        const QWidget* w = window->findChild<QWidget*>(QString::fromLatin1(name));
        if (w == nullptr) {
            found << QStringLiteral("%1: missing").arg(QString::fromLatin1(name));
            continue;
        }
        const QRect got = w->geometry();
        const bool near = std::abs(got.left() - want.left()) <= tolerance &&
                          std::abs(got.top() - want.top()) <= tolerance &&
                          std::abs(got.right() - want.right()) <= tolerance &&
                          std::abs(got.bottom() - want.bottom()) <= tolerance;
        if (!near) {
            found << QStringLiteral("%1: at %2,%3 %4x%5, drawn at %6,%7 %8x%9")
                         .arg(QString::fromLatin1(name))
                         .arg(got.x())
                         .arg(got.y())
                         .arg(got.width())
                         .arg(got.height())
                         .arg(want.x())
                         .arg(want.y())
                         .arg(want.width())
                         .arg(want.height());
        }
    }
    return found;
}

QRect TextFit::twips(int left, int top, int width, int height) {
    auto px = [](int t) { return static_cast<int>(std::lround(t / 15.0)); };
    return {px(left), px(top), px(width), px(height)};
}

AppFont::AppFont(const QFont& font) : original_(QApplication::font()) {
    QApplication::setFont(font);
}

QFont AppFont::classic() {
    QFont font = QApplication::font();
    font.setPixelSize(7);
    return font;
}

AppFont::~AppFont() {
    QApplication::setFont(original_);
}

} // namespace hourglen
