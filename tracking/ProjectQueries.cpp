// SPDX-License-Identifier: MIT
#include "ProjectQueries.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <limits>

namespace hourglen {

namespace {

// Positions are 16-bit, so the catalogue stops here.
constexpr std::size_t maxProjects = std::numeric_limits<std::int16_t>::max();

} // namespace

std::vector<Project> readProjects(FileSystem& fileSystem, const std::string& dir,
                                  std::vector<std::string>& problems) {
    std::vector<Project> projects;
    for (const std::string& name : fileSystem.listOrdinaryFiles(dir)) {
        if (!isProjectFileName(name) || projects.size() >= maxProjects) {
            continue;
        }
        projects.emplace_back(fileSystem);
        const Status loaded = projects.back().load(dir, name);
        if (!loaded.ok()) {
            problems.push_back(loaded.reason());
        }
    }
    return projects;
}

std::int64_t totalMinutes(const std::vector<const Project*>& projects,
                          const std::optional<Moment>& since, std::vector<QString>& unreadable) {
    std::int64_t total = 0;
    for (const Project* project : projects) {
        if (!since) {
            if (project->counted()) {
                total += project->getTime();
            } else {
                unreadable.push_back(QString::fromStdString(project->title()));
            }
            continue;
        }
        std::int32_t minutes = 0;
        if (project->getTimeSince(*since, minutes).ok()) {
            total += minutes;
        } else {
            unreadable.push_back(QString::fromStdString(project->title()));
        }
    }
    return total;
}

std::optional<std::size_t> titleNamed(std::size_t count,
                                      const std::function<const std::string&(std::size_t)>& titleAt,
                                      const QString& wanted) {
    const std::string bytes = wanted.toStdString();
    std::optional<std::size_t> readsAlike;
    bool several = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& title = titleAt(i);
        if (title == bytes) {
            return i;
        }
        if (QString::fromStdString(title) == wanted) {
            several = several || readsAlike.has_value();
            readsAlike = i;
        }
    }
    return several ? std::nullopt : readsAlike;
}

QString projectsFolderFor(const QString& programDir) {
    const QString separator = QDir::separator();
    QString base = QDir::toNativeSeparators(programDir);
    if (!base.endsWith(separator)) {
        base += separator;
    }
    // A projects folder that exists is used wherever it lies, so that no
    // one's projects are ever left behind.
    if (QFileInfo(base + QStringLiteral("projects")).isDir() ||
        QFileInfo(programDir).isWritable()) {
        return base + QStringLiteral("projects") + separator;
    }
    const QString data =
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return data + separator + QStringLiteral("projects") + separator;
}

} // namespace hourglen
