// SPDX-License-Identifier: MIT
#include "support/FakeView.h"

#include <gtest/gtest.h>

namespace hourglen {

void FakeView::appendRow(const QStringList& texts) {
    EXPECT_EQ(texts.size(), 4);
    rows.push_back({texts, false, false});
}

void FakeView::removeRow(int position) {
    ASSERT_GE(position, 1);
    ASSERT_LE(position, rowCount());
    rows.erase(rows.begin() + (position - 1));
    if (current == position) {
        current = 0;
    } else if (current > position) {
        --current;
    }
}

void FakeView::setRowText(int position, Column column, const QString& text) {
    ASSERT_GE(position, 1);
    ASSERT_LE(position, rowCount());
    rows[position - 1].texts[static_cast<int>(column)] = text;
}

void FakeView::setRowMarker(int position, bool on) {
    ASSERT_GE(position, 1);
    ASSERT_LE(position, rowCount());
    rows[position - 1].marker = on;
}

int FakeView::selectedRow() const {
    return current != 0 && rows[current - 1].selected ? current : 0;
}

bool FakeView::isRowSelected(int position) const {
    EXPECT_GE(position, 1);
    EXPECT_LE(position, rowCount());
    return rows.at(position - 1).selected;
}

void FakeView::setRowSelected(int position, bool selected) {
    ASSERT_GE(position, 1);
    ASSERT_LE(position, rowCount());
    rows[position - 1].selected = selected;
}

void FakeView::makeSelectedRow(int position) {
    ASSERT_GE(position, 1);
    ASSERT_LE(position, rowCount());
    rows[position - 1].selected = true;
    current = position;
}

QString FakeView::promptProjectName(const QString& prompt) {
    prompts << prompt;
    if (names.empty()) {
        ADD_FAILURE() << "unexpected prompt: " << prompt.toStdString();
        return {};
    }
    QString name = names.front();
    names.pop_front();
    return name;
}

bool FakeView::confirm(const QString& text) {
    confirmations << text;
    if (whileConfirming) {
        whileConfirming();
    }
    if (confirmAnswers.empty()) {
        ADD_FAILURE() << "unexpected confirmation: " << text.toStdString();
        return false;
    }
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

bool FakeView::askRetry(const QString& text) {
    retryQuestions << text;
    if (whileAskingRetry) {
        whileAskingRetry();
    }
    if (retryAnswers.empty()) {
        ADD_FAILURE() << "unexpected retry question: " << text.toStdString();
        return false;
    }
    const bool answer = retryAnswers.front();
    retryAnswers.pop_front();
    return answer;
}

void FakeView::appendMenuEntry(const QString& caption) {
    menu.push_back({caption, false});
}

void FakeView::removeMenuEntry(int position) {
    ASSERT_GE(position, 1);
    ASSERT_LE(position, static_cast<int>(menu.size()));
    menu.erase(menu.begin() + (position - 1));
}

void FakeView::setMenuCheck(int position, bool checked) {
    ASSERT_GE(position, 1);
    ASSERT_LE(position, static_cast<int>(menu.size()));
    menu[position - 1].checked = checked;
}

void FakeView::updateTrayIcon(TrayState state, const std::optional<QString>& newTip) {
    trayState = state;
    if (newTip) {
        tip = *newTip;
    }
    trayChanges.push_back({state, newTip});
}

void FakeView::clickRow(int position) {
    for (Row& row : rows) {
        row.selected = false;
    }
    makeSelectedRow(position);
}

std::vector<int> FakeView::markedRows() const {
    std::vector<int> marked;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].marker) {
            marked.push_back(static_cast<int>(i) + 1);
        }
    }
    return marked;
}

std::vector<int> FakeView::checkedEntries() const {
    std::vector<int> checked;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        if (menu[i].checked) {
            checked.push_back(static_cast<int>(i) + 1);
        }
    }
    return checked;
}

QStringList FakeView::captions() const {
    QStringList list;
    for (const MenuEntry& entry : menu) {
        list << entry.caption;
    }
    return list;
}

QString FakeView::rowText(int position, Column column) const {
    return rows.at(position - 1).texts.at(static_cast<int>(column));
}

} // namespace hourglen
