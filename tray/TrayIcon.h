// SPDX-License-Identifier: MIT
#pragma once

#include "shell/ImageList.h"
#include "tracking/TrayView.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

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

    void appendMenuEntry(const QString& caption) override;
    void removeMenuEntry(int position) override;
    void setMenuCheck(int position, bool checked) override;
    void setMenuDashVisible(bool visible) override;
    void updateTrayIcon(TrayState state, const std::optional<QString>& tip) override;

signals:
    void openRequested();     // left double-click and "Open Hourglen"
    void settingsRequested(); // "Settings"
    void exitRequested();     // "Exit"
    void middleClicked();     // manual pause or resume
    void projectPicked(int k);

private:
    void addProjectAction(const QString& caption, bool checked);
    // The project entries, made once: when the menu first opens.
    void buildProjectActions();

    struct State;
    std::unique_ptr<State> d_;
};

} // namespace hourglen
