// SPDX-License-Identifier: MIT
#include "Catalogue.h"

#include "ParallelFor.h"
#include "ProjectName.h"

#include <algorithm>
#include <utility>

namespace hourglen {

Catalogue::Listing Catalogue::listFolder(FileSystem& fileSystem, const std::string& dir,
                                         std::size_t room) {
    Listing listing;
    for (std::string& name : fileSystem.listOrdinaryFiles(dir)) {
        if (!isProjectFileName(name)) {
            continue;
        }
        if (listing.names.size() >= room) {
            ++listing.leftOut;
            continue;
        }
        listing.names.push_back(std::move(name));
    }
    return listing;
}

std::string Catalogue::leftOutWarning(std::size_t leftOut, const std::string& dir) {
    return "Only the first " + std::to_string(mostProjects) + " projects could be loaded; " +
           std::to_string(leftOut) + " more project files in " + dir + " were left out.";
}

Catalogue::Catalogue(FileSystem& fileSystem, std::string dir)
    : fileSystem_(fileSystem), dir_(std::move(dir)) {}

Catalogue::Loaded Catalogue::load() {
    const Listing listing = listFolder(fileSystem_, dir_, mostProjects - projects_.size());
    Loaded loaded;
    loaded.first = projects_.size();
    loaded.leftOut = listing.leftOut;
    leftOut_ += listing.leftOut;
    std::vector<Project> read(listing.names.size(), Project(fileSystem_));
    loaded.statuses.assign(listing.names.size(), Status::success());
    forEachInParallel(listing.names.size(), [&](std::size_t i) {
        loaded.statuses[i] = read[i].load(dir_, listing.names[i]);
    });
    projects_.reserve(projects_.size() + read.size());
    ids_.reserve(ids_.size() + read.size());
    for (Project& project : read) {
        projects_.push_back(std::move(project));
        ids_.push_back(nextId());
    }
    return loaded;
}

std::optional<std::size_t> Catalogue::indexOf(ProjectId id) const {
    const auto found = std::lower_bound(ids_.begin(), ids_.end(), id);
    if (found == ids_.end() || *found != id) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - ids_.begin());
}

Project* Catalogue::find(ProjectId id) {
    const std::optional<std::size_t> index = indexOf(id);
    return index ? &projects_[*index] : nullptr;
}

const Project* Catalogue::find(ProjectId id) const {
    const std::optional<std::size_t> index = indexOf(id);
    return index ? &projects_[*index] : nullptr;
}

std::optional<ProjectId> Catalogue::findTitle(std::string_view title) const {
    for (std::size_t i = 0; i < projects_.size(); ++i) {
        if (projects_[i].title() == title) {
            return ids_[i];
        }
    }
    return std::nullopt;
}

Status Catalogue::create(const std::string& name, ProjectId& made) {
    if (const std::string problem = projectNameProblem(name); !problem.empty()) {
        return Status::failure("Project " + name + " cannot be created: " + problem);
    }
    if (fileExists(fileSystem_, dir_ + projectFileNameFor(name))) {
        return Status::failure("Project " + name + " already exists.");
    }
    if (projects_.size() >= mostProjects) {
        return Status::failure("Project " + name + " cannot be created: the list already holds " +
                               std::to_string(mostProjects) + " projects, the most it can hold.");
    }
    if (!fileSystem_.directoryExists(dir_)) {
        if (const Status folder = fileSystem_.createDirectory(dir_); !folder.ok()) {
            return Status::failure("Project " + name + " could not be created: " + folder.reason());
        }
    }
    Project project(fileSystem_);
    if (const Status created = project.create(dir_, name); !created.ok()) {
        return Status::failure("Project " + name + " could not be created: " + created.reason());
    }
    projects_.push_back(std::move(project));
    made = nextId();
    ids_.push_back(made);
    return Status::success();
}

Status Catalogue::remove(ProjectId id) {
    const std::optional<std::size_t> index = indexOf(id);
    if (!index) {
        return Status::success();
    }
    Project& project = projects_[*index];
    if (const Status removed = project.remove();
        !removed.ok() && fileExists(fileSystem_, project.fileName())) {
        return Status::failure("Project " + project.title() +
                               " could not be deleted: " + removed.reason());
    }
    projects_.erase(projects_.begin() + static_cast<std::ptrdiff_t>(*index));
    ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(*index));
    return Status::success();
}

Status Catalogue::moveToTrash(ProjectId id, Trash& trash, bool& kept) {
    kept = true;
    const std::optional<std::size_t> index = indexOf(id);
    if (!index) {
        return Status::success();
    }
    Project& project = projects_[*index];
    if (const Status moved = trash.moveToTrash(project.fileName(), kept);
        !moved.ok() && fileExists(fileSystem_, project.fileName())) {
        return Status::failure("Project " + project.title() +
                               " could not be moved to the trash: " + moved.reason());
    }
    projects_.erase(projects_.begin() + static_cast<std::ptrdiff_t>(*index));
    ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(*index));
    return Status::success();
}

namespace {

// Both paths name one file, as on a file system that ignores letter case.
bool sameFile(FileSystem& fileSystem, const std::string& a, const std::string& b) {
    FileStamp first;
    FileStamp second;
    return fileSystem.stampFile(a, first).ok() && fileSystem.stampFile(b, second).ok() &&
           first.volume == second.volume && first.file == second.file;
}

} // namespace

Status Catalogue::rename(ProjectId id, const std::string& title) {
    Project* project = find(id);
    if (project == nullptr) {
        return Status::failure("The project to rename is no longer in the list.");
    }
    const std::string old = project->title();
    if (title == old) {
        return Status::success();
    }
    const std::string refused = "Project " + old + " cannot be renamed to " + title + ": ";
    if (title.empty()) {
        return Status::failure(refused + "a project needs a name.");
    }
    if (const std::string problem = projectNameProblem(title); !problem.empty()) {
        return Status::failure(refused + problem);
    }
    const std::optional<ProjectId> holder = findTitle(title);
    const std::string path = dir_ + projectFileNameFor(title);
    if ((holder && *holder != id) ||
        (fileExists(fileSystem_, path) && !sameFile(fileSystem_, project->fileName(), path))) {
        return Status::failure("Project " + title + " already exists.");
    }
    if (const Status renamed = project->rename(dir_, title); !renamed.ok()) {
        return Status::failure("Project " + old + " could not be renamed to " + title + ": " +
                               renamed.reason());
    }
    return Status::success();
}

ProjectId Catalogue::nextId() {
    return ProjectId{++lastId_};
}

} // namespace hourglen
