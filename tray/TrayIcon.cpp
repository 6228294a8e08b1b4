#include "TrayIcon.h"

#include "platform/TrayHost.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QSystemTrayIcon>

#include <vector>

namespace hourglen {

namespace {

// The notification area shows at most this many characters of a tip.
constexpr qsizetype tipLength = 63;

int pictureOf(TrayState state) {
    switch (state) {
    case TrayState::trayIdle:
        return ImageList::greyClock;
    case TrayState::trayActive:
        return ImageList::greenClock;
    case TrayState::trayPaused:
        return ImageList::yellowClock;
    }
    return ImageList::greyClock;
}

// A title is shown as the user wrote it: "&" would otherwise mark a mnemonic,
// and so would "_" in the D-Bus menu that a StatusNotifierItem host draws.
QString menuText(const QString& title, bool dbusMenu) {
    QString text = title;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    if (dbusMenu) {
        text.replace(QLatin1Char('_'), QLatin1String("__"));
    }
    return text;
}

} // namespace

struct TrayIcon::State {
    explicit State(const ImageList& pictures) : images(pictures) {}

    const ImageList& images;
    // The icon lives on a StatusNotifierItem host rather than in an XEmbed or
    // Windows notification area.
    bool statusNotifier = false;
    QSystemTrayIcon* icon = nullptr;
    QMenu menu;
    QAction* dash = nullptr;
    std::vector<QAction*> projects;
    QString tip = QStringLiteral("No project active");
};

TrayIcon::TrayIcon(const ImageList& images, QObject* parent)
    : QObject(parent), d_(std::make_unique<State>(images)) {
    d_->statusNotifier = statusNotifierHost();
    d_->icon = new QSystemTrayIcon(this);

    QAction* open = d_->menu.addAction(QStringLiteral("Open Hourglen"));
    QFont bold = open->font();
    bold.setBold(true);
    open->setFont(bold);
    d_->menu.setDefaultAction(open);
    connect(open, &QAction::triggered, this, &TrayIcon::openRequested);

    QAction* settings = d_->menu.addAction(QStringLiteral("Settings"));
    connect(settings, &QAction::triggered, this, &TrayIcon::settingsRequested);

    d_->menu.addSeparator();
    // Project entries go between the two separators.
    d_->dash = d_->menu.addSeparator();
    d_->dash->setVisible(false);

    QAction* exit = d_->menu.addAction(QStringLiteral("Exit"));
    connect(exit, &QAction::triggered, this, &TrayIcon::exitRequested);

    d_->icon->setContextMenu(&d_->menu);
    connect(d_->icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // A StatusNotifierItem host never sends a double-click: its
                // left click opens instead.
                if (reason == QSystemTrayIcon::DoubleClick ||
                    (reason == QSystemTrayIcon::Trigger && d_->statusNotifier)) {
                    emit openRequested();
                } else if (reason == QSystemTrayIcon::MiddleClick) {
                    emit middleClicked();
                }
                // Elsewhere a single click does nothing; the right button's
                // menu is shown by the platform itself.
            });
}

TrayIcon::~TrayIcon() {
    // The icon goes before the menu it points at.
    delete d_->icon;
}

bool TrayIcon::trayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::addTrayIcon() {
    d_->tip = QStringLiteral("No project active");
    d_->icon->setIcon(d_->images.picture(pictureOf(TrayState::trayIdle)));
    d_->icon->setToolTip(d_->tip);
    d_->icon->show();
}

void TrayIcon::removeTrayIcon() {
    d_->icon->hide();
}

void TrayIcon::appendMenuEntry(const QString& caption) {
    auto* action = new QAction(menuText(caption, d_->statusNotifier), &d_->menu);
    d_->menu.insertAction(d_->dash, action);
    d_->projects.push_back(action);
    connect(action, &QAction::triggered, this, [this, action] {
        // Check marks follow the active project only, through setMenuCheck:
        // undo the toggle that picking the checked entry made.
        if (action->isCheckable()) {
            action->setChecked(true);
        }
        for (std::size_t i = 0; i < d_->projects.size(); ++i) {
            if (d_->projects[i] == action) {
                emit projectPicked(static_cast<int>(i) + 1);
                return;
            }
        }
    });
}

void TrayIcon::removeMenuEntry(int position) {
    if (position < 1 || position > static_cast<int>(d_->projects.size())) {
        return;
    }
    QAction* action = d_->projects[static_cast<std::size_t>(position - 1)];
    d_->projects.erase(d_->projects.begin() + (position - 1));
    d_->menu.removeAction(action);
    action->deleteLater();
}

void TrayIcon::setMenuCheck(int position, bool checked) {
    if (position < 1 || position > static_cast<int>(d_->projects.size())) {
        return;
    }
    QAction* action = d_->projects[static_cast<std::size_t>(position - 1)];
    // Only the checked entry is checkable: styles draw an empty box beside
    // every other checkable entry, which the menu does not show.
    action->setCheckable(checked);
    action->setChecked(checked);
}

void TrayIcon::setMenuDashVisible(bool visible) {
    d_->dash->setVisible(visible);
}

void TrayIcon::updateTrayIcon(TrayState state, const std::optional<QString>& tip) {
    if (tip) {
        d_->tip = tip->left(tipLength);
    }
    d_->icon->setIcon(d_->images.picture(pictureOf(state)));
    d_->icon->setToolTip(d_->tip);
}

} // namespace hourglen
