// SPDX-License-Identifier: MIT
#pragma once

#include "shell/ImageList.h"
#include "tracking/TrayView.h"

#include <QObject>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;

namespace hourglen {

// The notification-area icon and its menu. It decides nothing: mouse actions
// and menu picks leave as signals, state comes in through TrayView.
class TrayIcon : public QObject, public TrayView {
    Q_OBJECT
public:
    explicit TrayIcon(const ImageList& images, QObject* parent = nullptr);
    ~TrayIcon() override;

    void addTrayIcon();
    void removeTrayIcon();
    // False where the desktop offers no notification area at all.
    static bool trayAvailable();
    // Up to this many projects a menu lists each of them; beyond, the tray
    // menu shows the active project and then submenus of stretches of the
    // projects, as many as it takes up to mostProjectGroups, each of which
    // does the same with its own stretch.
    static constexpr int mostListedProjects = 200;
    static constexpr int mostProjectGroups = 16;

    void addEntries(const std::vector<TrayEntry>& entries) override;
    void removeEntry(ProjectId id) override;
    void renameEntry(ProjectId id, const QString& title) override;
    void showTray(const TrayShown& shown) override;
    // The icon's message where the notification area shows messages, else
    // the desktop's own notification.
    void tell(const QString& text) override;

signals:
    void openRequested();     // left double-click, "Open Hourglen", a message clicked
    void settingsRequested(); // "Settings"
    void exitRequested();     // "Exit"
    void middleClicked();     // manual pause or resume
    void pauseRequested();    // "Pause" or "Resume"
    void stopRequested();     // "Stop Timing"
    void projectPicked(ProjectId id);

private:
    void addProjectAction(const QString& title, bool checked);
    // Where the project's entry stands among the project entries.
    std::optional<std::size_t> entryOf(ProjectId id) const;
    void setChecked(std::optional<ProjectId> id, bool checked);
    // The project entries as the entries now are: made when the menu opens
    // and again after a change that the menu shown cannot take by itself.
    void buildProjectActions();
    void clearProjectActions();
    // The menu from now on, or when it next opens.
    void projectsChanged();
    // Submenus for the entries first to end - 1, put in `menu` before
    // `before` (at its end for none).
    void addGroups(QMenu* menu, QAction* before, std::size_t first, std::size_t end);
    void fillGroup(QMenu* group, std::size_t first, std::size_t end);

    struct State;
    std::unique_ptr<State> d_;
};

} // namespace hourglen
