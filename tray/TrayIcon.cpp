// SPDX-License-Identifier: MIT
#include "TrayIcon.h"

#include "platform/DesktopNotices.h"
#include "platform/TrayHost.h"

#include <QAction>
#include <QByteArray>
#include <QFont>
#include <QMenu>
#include <QSystemTrayIcon>

#include <algorithm>
#include <deque>
#include <vector>

namespace hourglen {

namespace {

// The notification area shows at most this many characters of a tip.
constexpr qsizetype tipLength = 63;
// How long a message shows, where the notification area lets the program say.
constexpr int messageMs = 10000;
const QString programName = QStringLiteral("Hourglen");

int pictureOf(TrayState state) {
    switch (state) {
    case TrayState::Idle:
        return ImageList::greyClock;
    case TrayState::Active:
        return ImageList::greenClock;
    case TrayState::Paused:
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
    // While a project is timed: Pause or Resume, Stop Timing and their
    // separator, between Settings' separator and the projects. They are put
    // in and taken out rather than hidden, which the D-Bus menu of a
    // StatusNotifierItem host does not follow for entries hidden before it
    // first reads the menu.
    QAction* settingsDash = nullptr;
    QAction* pause = nullptr;
    QAction* stop = nullptr;
    QAction* timingDash = nullptr;
    bool timingShown = false;
    QAction* dash = nullptr;
    // The project entries, in the catalogue's order, and each one's project;
    // identities grow in that order. The titles wait one after another in
    // UTF-8, since a string each would take megabytes for a catalogue of many
    // thousands of projects.
    std::deque<ProjectId> ids;
    QByteArray titles;
    // Where each entry's title ends in titles. A deque grows without copying
    // itself, which would leave the old copies behind as free memory.
    std::deque<qsizetype> titleEnds;
    // The entry of the project being timed carries the check mark.
    std::optional<ProjectId> checked;

    // The menu's entries are made when it first opens: a menu takes each
    // entry in a time that grows with the entries it already holds.
    bool built = false;
    // Listed: one menu entry for each project, changed as the projects are.
    std::vector<QAction*> projects;
    // Grouped: the active project's entry, then submenus of stretches of
    // the projects, each of which makes its entries, or its own submenus,
    // when it opens. A change makes them again, when the menu next opens.
    bool grouped = false;
    bool stale = false;
    QAction* activeEntry = nullptr;
    std::vector<QMenu*> groups;
    QString tip;

    std::size_t entryCount() const { return ids.size(); }
    qsizetype titleStart(std::size_t entry) const { return entry == 0 ? 0 : titleEnds[entry - 1]; }
    QString title(std::size_t entry) const {
        const qsizetype start = titleStart(entry);
        return QString::fromUtf8(titles.constData() + start, titleEnds[entry] - start);
    }
    // A grouped entry keeps the identity of its project in itself.
    QAction* groupedAction(QMenu* in, std::size_t entry) const {
        auto* action = new QAction(menuText(title(entry), statusNotifier), in);
        action->setData(QVariant::fromValue(ids[entry].value));
        if (ids[entry] == checked) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        return action;
    }
};

TrayIcon::TrayIcon(const ImageList& images, QObject* parent)
    : QObject(parent), d_(std::make_unique<State>(images)) {
    d_->statusNotifier = statusNotifierHost();
    d_->icon = new QSystemTrayIcon(this);

    QAction* open = d_->menu.addAction(tr("Open Hourglen"));
    QFont bold = open->font();
    bold.setBold(true);
    open->setFont(bold);
    d_->menu.setDefaultAction(open);
    connect(open, &QAction::triggered, this, &TrayIcon::openRequested);

    QAction* settings = d_->menu.addAction(tr("Settings"));
    connect(settings, &QAction::triggered, this, &TrayIcon::settingsRequested);

    d_->settingsDash = d_->menu.addSeparator();
    d_->pause = new QAction(tr("Pause"), &d_->menu);
    connect(d_->pause, &QAction::triggered, this, &TrayIcon::pauseRequested);
    d_->stop = new QAction(tr("Stop Timing"), &d_->menu);
    connect(d_->stop, &QAction::triggered, this, &TrayIcon::stopRequested);
    d_->timingDash = new QAction(&d_->menu);
    d_->timingDash->setSeparator(true);
    // Project entries go between the two separators.
    d_->dash = d_->menu.addSeparator();
    d_->dash->setVisible(false);

    QAction* exit = d_->menu.addAction(tr("Exit"));
    connect(exit, &QAction::triggered, this, &TrayIcon::exitRequested);

    connect(&d_->menu, &QMenu::aboutToShow, this, &TrayIcon::buildProjectActions);
    // One connection for every project entry, rather than one each; the
    // submenus' entries come here too.
    connect(&d_->menu, &QMenu::triggered, this, [this](QAction* action) {
        std::optional<ProjectId> picked;
        if (d_->grouped) {
            if (action->data().isValid()) {
                picked = ProjectId{action->data().value<std::uint32_t>()};
            }
        } else {
            const auto found = std::find(d_->projects.begin(), d_->projects.end(), action);
            if (found != d_->projects.end()) {
                picked = d_->ids[static_cast<std::size_t>(found - d_->projects.begin())];
            }
        }
        if (!picked) {
            return;
        }
        // Check marks follow the active project only, through showTray: undo
        // the toggle that picking the checked entry made.
        if (action->isCheckable()) {
            action->setChecked(true);
        }
        emit projectPicked(*picked);
    });
    d_->icon->setContextMenu(&d_->menu);
    connect(d_->icon, &QSystemTrayIcon::messageClicked, this, &TrayIcon::openRequested);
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

void TrayIcon::clearProjectActions() {
    // Out of the menu now, deleted later: the entry just picked may be one
    // of them, its signal still under way.
    const auto drop = [this](QAction* action) {
        d_->menu.removeAction(action);
        action->deleteLater();
    };
    for (QAction* action : d_->projects) {
        drop(action);
    }
    d_->projects.clear();
    if (d_->activeEntry != nullptr) {
        drop(d_->activeEntry);
        d_->activeEntry = nullptr;
    }
    for (QMenu* group : d_->groups) {
        d_->menu.removeAction(group->menuAction());
        group->deleteLater();
    }
    d_->groups.clear();
}

void TrayIcon::buildProjectActions() {
    if (d_->built && !d_->stale) {
        return;
    }
    clearProjectActions();
    d_->built = true;
    d_->stale = false;
    const std::size_t count = d_->entryCount();
    d_->grouped = count > static_cast<std::size_t>(mostListedProjects);
    if (!d_->grouped) {
        d_->projects.reserve(count);
        for (std::size_t entry = 0; entry < count; ++entry) {
            addProjectAction(d_->title(entry), d_->ids[entry] == d_->checked);
        }
        return;
    }
    // The active project first, where the user looks for it.
    if (const std::optional<std::size_t> active =
            d_->checked ? entryOf(*d_->checked) : std::nullopt) {
        d_->activeEntry = d_->groupedAction(&d_->menu, *active);
        d_->menu.insertAction(d_->dash, d_->activeEntry);
    }
    addGroups(&d_->menu, d_->dash, 0, count);
}

void TrayIcon::addGroups(QMenu* menu, QAction* before, std::size_t first, std::size_t end) {
    // Stretches of at least mostListedProjects projects, and no more than
    // mostProjectGroups of them, each named by its first and last project.
    const std::size_t size = std::max<std::size_t>(
        mostListedProjects, (end - first + mostProjectGroups - 1) / mostProjectGroups);
    for (std::size_t from = first; from < end; from += size) {
        const std::size_t to = std::min(end, from + size);
        auto* group =
            new QMenu(menuText(d_->title(from) + QStringLiteral(" – ") + d_->title(to - 1),
                               d_->statusNotifier),
                      menu);
        menu->insertMenu(before, group);
        if (menu == &d_->menu) {
            d_->groups.push_back(group);
        }
        if (d_->statusNotifier) {
            fillGroup(group, from, to);
        } else {
            connect(group, &QMenu::aboutToShow, this, [this, group, from, to] {
                if (group->isEmpty()) {
                    fillGroup(group, from, to);
                }
            });
        }
    }
}

void TrayIcon::fillGroup(QMenu* group, std::size_t first, std::size_t end) {
    if (end - first > static_cast<std::size_t>(mostListedProjects)) {
        addGroups(group, nullptr, first, end);
        return;
    }
    for (std::size_t entry = first; entry < end; ++entry) {
        group->addAction(d_->groupedAction(group, entry));
    }
}

void TrayIcon::projectsChanged() {
    d_->stale = true;
    // A StatusNotifierItem host reads the menu whenever it likes, and an open
    // menu shows what it holds.
    if (d_->statusNotifier || d_->menu.isVisible()) {
        buildProjectActions();
    }
}

void TrayIcon::addTrayIcon() {
    // A StatusNotifierItem host reads the exported menu whenever it likes, and
    // not every host asks for it to be prepared first.
    if (d_->statusNotifier) {
        buildProjectActions();
    }
    d_->tip = tr("No project active");
    d_->icon->setIcon(d_->images.picture(pictureOf(TrayState::Idle)));
    d_->icon->setToolTip(d_->tip);
    d_->icon->show();
}

void TrayIcon::removeTrayIcon() {
    d_->icon->hide();
}

void TrayIcon::addEntries(const std::vector<TrayEntry>& entries) {
    bool regroup = false;
    for (const TrayEntry& entry : entries) {
        d_->ids.push_back(entry.id);
        d_->titles += entry.title.toUtf8();
        d_->titleEnds.push_back(d_->titles.size());
        if (!d_->built) {
            continue;
        }
        if (!d_->grouped && d_->entryCount() <= static_cast<std::size_t>(mostListedProjects)) {
            addProjectAction(entry.title, entry.id == d_->checked);
        } else {
            regroup = true;
        }
    }
    if (regroup) {
        projectsChanged();
    }
    // The separator after the project entries shows while there are some.
    d_->dash->setVisible(!d_->ids.empty());
}

void TrayIcon::addProjectAction(const QString& title, bool checked) {
    auto* action = new QAction(menuText(title, d_->statusNotifier), &d_->menu);
    if (checked) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    d_->menu.insertAction(d_->dash, action);
    d_->projects.push_back(action);
}

std::optional<std::size_t> TrayIcon::entryOf(ProjectId id) const {
    const auto found = std::lower_bound(d_->ids.begin(), d_->ids.end(), id);
    if (found == d_->ids.end() || *found != id) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - d_->ids.begin());
}

void TrayIcon::removeEntry(ProjectId id) {
    const std::optional<std::size_t> found = entryOf(id);
    if (!found) {
        return;
    }
    const std::size_t entry = *found;
    const auto offset = static_cast<std::ptrdiff_t>(entry);
    d_->ids.erase(d_->ids.begin() + offset);
    const qsizetype start = d_->titleStart(entry);
    const qsizetype length = d_->titleEnds[entry] - start;
    d_->titles.remove(start, length);
    d_->titleEnds.erase(d_->titleEnds.begin() + offset);
    for (auto end = d_->titleEnds.begin() + offset; end != d_->titleEnds.end(); ++end) {
        *end -= length;
    }
    d_->dash->setVisible(!d_->ids.empty());
    if (!d_->built) {
        return;
    }
    if (d_->grouped) {
        projectsChanged();
        return;
    }
    QAction* action = d_->projects[entry];
    d_->projects.erase(d_->projects.begin() + offset);
    d_->menu.removeAction(action);
    action->deleteLater();
}

void TrayIcon::renameEntry(ProjectId id, const QString& title) {
    const std::optional<std::size_t> found = entryOf(id);
    if (!found) {
        return;
    }
    const std::size_t entry = *found;
    // The titles are kept for the grouped menu, which makes its entries and
    // names its submenus from them whenever it is made again.
    const qsizetype start = d_->titleStart(entry);
    const QByteArray utf8 = title.toUtf8();
    const qsizetype grown = utf8.size() - (d_->titleEnds[entry] - start);
    d_->titles.replace(start, d_->titleEnds[entry] - start, utf8);
    for (auto end = d_->titleEnds.begin() + static_cast<std::ptrdiff_t>(entry);
         end != d_->titleEnds.end(); ++end) {
        *end += grown;
    }
    if (!d_->built) {
        return;
    }
    if (d_->grouped) {
        projectsChanged();
        return;
    }
    d_->projects[entry]->setText(menuText(title, d_->statusNotifier));
}

void TrayIcon::setChecked(std::optional<ProjectId> id, bool checked) {
    if (!id || !d_->built) {
        return;
    }
    if (d_->grouped) {
        projectsChanged();
        return;
    }
    if (const std::optional<std::size_t> entry = entryOf(*id)) {
        QAction* action = d_->projects[*entry];
        // Only the checked entry is checkable: styles draw an empty box beside
        // every other checkable entry, which the menu does not show.
        action->setCheckable(checked);
        action->setChecked(checked);
    }
}

void TrayIcon::showTray(const TrayShown& shown) {
    if (shown.checked != d_->checked) {
        setChecked(d_->checked, false);
        d_->checked = shown.checked;
        setChecked(d_->checked, true);
    }
    d_->tip = shown.tip.left(tipLength);
    d_->icon->setIcon(d_->images.picture(pictureOf(shown.state)));
    d_->icon->setToolTip(d_->tip);
    d_->pause->setText(shown.state == TrayState::Paused ? tr("Resume") : tr("Pause"));
    const bool timing = shown.state != TrayState::Idle;
    if (timing == d_->timingShown) {
        return;
    }
    d_->timingShown = timing;
    if (timing) {
        const QList<QAction*> entries = d_->menu.actions();
        QAction* before = entries.at(entries.indexOf(d_->settingsDash) + 1);
        d_->menu.insertActions(before, {d_->pause, d_->stop, d_->timingDash});
    } else {
        for (QAction* action : {d_->pause, d_->stop, d_->timingDash}) {
            d_->menu.removeAction(action);
        }
    }
}

void TrayIcon::tell(const QString& text) {
    if (d_->icon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable() &&
        QSystemTrayIcon::supportsMessages()) {
        d_->icon->showMessage(programName, text, d_->icon->icon(), messageMs);
        return;
    }
    DesktopNotices::notify(programName, text);
}

} // namespace hourglen
