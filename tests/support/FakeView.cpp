// SPDX-License-Identifier: MIT
#include "support/FakeView.h"

#include <gtest/gtest.h>

namespace hourglen {

void FakeView::addProjects(const std::vector<ProjectRow>& added) {
    for (const ProjectRow& row : added) {
        if (!rows.empty()) {
            EXPECT_LT(rows.back().id, row.id) << "identities grow in the catalogue's order";
        }
        rows.push_back(
            {{row.title, row.timeSpent, row.dateStarted, row.lastActive}, false, false, row.id});
    }
}

void FakeView::updateProject(const ProjectRow& row) {
    const int position = positionOf(row.id);
    ASSERT_NE(position, 0);
    rows[position - 1].texts = {row.title, row.timeSpent, row.dateStarted, row.lastActive};
}

void FakeView::removeProject(ProjectId id) {
    const int position = positionOf(id);
    ASSERT_NE(position, 0);
    rows.erase(rows.begin() + (position - 1));
    if (current == position) {
        current = 0;
    } else if (current > position) {
        --current;
    }
}

std::optional<ProjectId> FakeView::currentProject() const {
    const int position = selectedRow();
    return position == 0 ? std::nullopt : std::optional(rows[position - 1].id);
}

std::vector<ProjectId> FakeView::selectedProjects() const {
    std::vector<ProjectId> ids;
    for (const Row& row : rows) {
        if (row.selected) {
            ids.push_back(row.id);
        }
    }
    return ids;
}

void FakeView::selectProject(ProjectId id) {
    const int position = positionOf(id);
    ASSERT_NE(position, 0);
    if (const int selected = selectedRow(); selected != position && selected != 0) {
        setRowSelected(selected, false);
    }
    makeSelectedRow(position);
}

void FakeView::showTiming(const TimingShown& timing) {
    for (Row& row : rows) {
        row.marker = row.id == timing.active;
    }
    curLast = timing.caption;
    clockPlacedForTiming = timing.active.has_value();
    if (timing.activeClock != activeTime) {
        activeTime = timing.activeClock;
        activeTimeCaptions << activeTime;
    }
    timeIdle = timing.idleClock;
    pausedShown = timing.paused;
    pauseNote = timing.pauseNote;
    idleNote = timing.idleNote;
}

void FakeView::showCommands(const CommandsShown& commands) {
    activeEnabled = commands.setActive;
    stopEnabled = commands.stop;
    deleteEnabled = commands.deleteProject;
    pauseEnabled = commands.pause;
    renameEnabled = commands.rename;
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

QString FakeView::promptNewName(const QString& prompt, const QString& current) {
    promptedNames << current;
    return promptProjectName(prompt);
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

void FakeView::addEntries(const std::vector<TrayEntry>& entries) {
    for (const TrayEntry& entry : entries) {
        menu.push_back({entry.title, false, entry.id});
    }
    dashVisible = !menu.empty();
}

void FakeView::removeEntry(ProjectId id) {
    const auto found = std::find_if(menu.begin(), menu.end(),
                                    [&](const MenuEntry& entry) { return entry.id == id; });
    ASSERT_NE(found, menu.end());
    menu.erase(found);
    dashVisible = !menu.empty();
}

void FakeView::renameEntry(ProjectId id, const QString& title) {
    const auto found = std::find_if(menu.begin(), menu.end(),
                                    [&](const MenuEntry& entry) { return entry.id == id; });
    ASSERT_NE(found, menu.end());
    found->caption = title;
}

void FakeView::showTray(const TrayShown& shown) {
    trayState = shown.state;
    std::optional<QString> newTip;
    if (shown.tip != tip) {
        tip = shown.tip;
        newTip = tip;
    }
    for (MenuEntry& entry : menu) {
        entry.checked = entry.id == shown.checked;
    }
    trayChanges.push_back({shown.state, newTip});
}

void FakeView::clickRow(int position) {
    for (Row& row : rows) {
        row.selected = false;
    }
    makeSelectedRow(position);
}

int FakeView::positionOf(ProjectId id) const {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].id == id) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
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
