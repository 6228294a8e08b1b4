// SPDX-License-Identifier: MIT
#include "Catalogue.h"

#include "ParallelFor.h"
#include "ProjectName.h"

#include <algorithm>
#include <utility>

namespace hourglen {

// Keeps the projects and their identities in two vectors that run in step: projects_[i] belongs to
// ids_[i]. load appends what listFolder admits, create appends one project, and remove and
// moveToTrash erase from both vectors at one index. Lookups by identity go through indexOf, which
// needs ids_ ascending; nextId hands out rising numbers to keep it so. create, remove and
// moveToTrash change the disk first and the vectors after, so a failed file operation leaves the
// list as it was.
Catalogue::Listing Catalogue::listFolder(FileSystem& fileSystem, const std::string& dir,
                                         std::size_t room) {
    Listing listing;
    for (std::string& name : fileSystem.listOrdinaryFiles(dir)) {
        if (!isProjectFileName(name)) {
            continue;
        }
        // Tested after the name filter, so other files take up no room. With room 2 and five
        // project files, two are listed and leftOut is 3; with room 0 all five are counted.
        if (listing.names.size() >= room) {
            ++listing.leftOut;
            continue;
        }
        listing.names.push_back(std::move(name));
    }
    return listing;
}

// The singular wording spells out its 1, the plural takes the count as %n; in both, %1 is the cap
// and %2 the folder.
Text Catalogue::leftOutWarning(std::size_t leftOut, const std::string& dir) {
    return Text::counted(words("Catalogue", "Only the first %1 projects could be loaded; 1 more "
                                            "project file in %2 was left out."),
                         countedWords("Catalogue", "Only the first %1 projects could be loaded; %n "
                                                   "more project files in %2 were left out."),
                         static_cast<std::int64_t>(leftOut), {mostProjects, dir});
}

Catalogue::Catalogue(FileSystem& fileSystem, std::string dir)
    : fileSystem_(fileSystem), dir_(std::move(dir)) {}

Catalogue::Loaded Catalogue::load() {
    // The subtraction cannot wrap below zero: load takes no more than this room and create refuses
    // at mostProjects, so the size stays within the cap.
    const Listing listing = listFolder(fileSystem_, dir_, mostProjects - projects_.size());
    Loaded loaded;
    loaded.first = projects_.size();
    loaded.leftOut = listing.leftOut;
    leftOut_ += listing.leftOut;
    std::vector<Project> read(listing.names.size(), Project(fileSystem_));
    loaded.statuses.assign(listing.names.size(), Status::success());
    // Both vectors have their full length before the work starts, and each task writes only to
    // slot i of each, so the tasks need no lock between them.
    forEachInParallel(listing.names.size(), [&](std::size_t i) {
        loaded.statuses[i] = read[i].load(dir_, listing.names[i]);
    });
    // Room in both vectors is claimed before the first append, so running out of memory here
    // cannot leave one longer than the other.
    projects_.reserve(projects_.size() + read.size());
    ids_.reserve(ids_.size() + read.size());
    // A project whose file failed to load is appended too; otherwise statuses[i] would no longer
    // describe project first + i.
    for (Project& project : read) {
        projects_.push_back(std::move(project));
        ids_.push_back(nextId());
    }
    return loaded;
}

std::optional<std::size_t> Catalogue::indexOf(ProjectId id) const {
    // Finds the first identity not below `id`, which may be a later one: with 1, 2 and 4 held,
    // asking for 3 lands on 4, and the comparison below turns that into nothing.
    const auto found = std::lower_bound(ids_.begin(), ids_.end(), id);
    if (found == ids_.end() || *found != id) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - ids_.begin());
}

// The pointer goes into projects_, so it holds only until a project is added or erased; keep the
// identity across such calls and look it up again.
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
    if (const std::optional<Text> problem = projectNameProblem(name)) {
        return Status::failure(
            Text(words("Catalogue", "Project %1 cannot be created: %2"), {name, *problem}));
    }
    // Asks the disk and not the list, so a file that load left out, or one that appeared since,
    // also blocks the name.
    if (fileExists(fileSystem_, dir_ + projectFileNameFor(name))) {
        return Status::failure(Text(words("Catalogue", "Project %1 already exists."), {name}));
    }
    if (projects_.size() >= mostProjects) {
        return Status::failure(Text(words("Catalogue", "Project %1 cannot be created: the list "
                                                       "already holds %2 projects, the most it "
                                                       "can hold."),
                                    {name, mostProjects}));
    }
    // Reached only once the name and the room are accepted, so a refused project does not bring a
    // folder into being.
    if (!fileSystem_.directoryExists(dir_)) {
        if (const Status folder = fileSystem_.createDirectory(dir_); !folder.ok()) {
            return Status::failure(Text(words("Catalogue", "Project %1 could not be created: %2"),
                                        {name, folder.text()}));
        }
    }
    Project project(fileSystem_);
    if (const Status created = project.create(dir_, name); !created.ok()) {
        return Status::failure(Text(words("Catalogue", "Project %1 could not be created: %2"),
                                    {name, created.text()}));
    }
    // The identity is drawn only after the file exists; on every failure above, `made` keeps the
    // caller's value.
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
    // A failed removal counts as a failure only while the file is still there. The title for the
    // message is read before the erase below, after which `project` no longer refers to this
    // entry.
    if (const Status removed = project.remove();
        !removed.ok() && fileExists(fileSystem_, project.fileName())) {
        return Status::failure(Text(words("Catalogue", "Project %1 could not be deleted: %2"),
                                    {project.title(), removed.text()}));
    }
    projects_.erase(projects_.begin() + static_cast<std::ptrdiff_t>(*index));
    ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(*index));
    return Status::success();
}

Status Catalogue::moveToTrash(ProjectId id, Trash& trash, bool& kept) {
    // Set before the lookup, so the caller gets a definite value even when the identity is unknown
    // and the trash is not asked.
    kept = true;
    const std::optional<std::size_t> index = indexOf(id);
    if (!index) {
        return Status::success();
    }
    Project& project = projects_[*index];
    if (const Status moved = trash.moveToTrash(project.fileName(), kept);
        !moved.ok() && fileExists(fileSystem_, project.fileName())) {
        return Status::failure(
            Text(words("Catalogue", "Project %1 could not be moved to the trash: %2"),
                 {project.title(), moved.text()}));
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
    // Only volume and file number are compared, as they identify the file. Both stamps must
    // succeed: two untouched ones hold equal zeros and would pass for one file.
    return fileSystem.stampFile(a, first).ok() && fileSystem.stampFile(b, second).ok() &&
           first.volume == second.volume && first.file == second.file;
}

} // namespace

Status Catalogue::rename(ProjectId id, const std::string& title) {
    Project* project = find(id);
    if (project == nullptr) {
        return Status::failure(
            Text(words("Catalogue", "The project to rename is no longer in the list.")));
    }
    // A copy, so that the messages can still name the former title after the rename has been
    // tried.
    const std::string old = project->title();
    if (title == old) {
        return Status::success();
    }
    if (title.empty()) {
        return Status::failure(
            Text(words("Catalogue", "Project %1 cannot be renamed to %2: a project needs a name."),
                 {old, title}));
    }
    if (const std::optional<Text> problem = projectNameProblem(title)) {
        return Status::failure(Text(words("Catalogue", "Project %1 cannot be renamed to %2: %3"),
                                    {old, title, *problem}));
    }
    const std::optional<ProjectId> holder = findTitle(title);
    const std::string path = dir_ + projectFileNameFor(title);
    // The list is searched as well as the disk, since a listed project's file may be gone. Where
    // letter case is ignored, renaming "work" to "Work" finds the new path taken by the project's
    // own file, which sameFile lets through.
    if ((holder && *holder != id) ||
        (fileExists(fileSystem_, path) && !sameFile(fileSystem_, project->fileName(), path))) {
        return Status::failure(Text(words("Catalogue", "Project %1 already exists."), {title}));
    }
    // Only the Project object changes, in its slot, so ids_ needs no update.
    if (const Status renamed = project->rename(dir_, title); !renamed.ok()) {
        return Status::failure(Text(words("Catalogue", "Project %1 could not be renamed to %2: %3"),
                                    {old, title, renamed.text()}));
    }
    return Status::success();
}

ProjectId Catalogue::nextId() {
    // Counts up before use, so the first identity is 1; removing a project does not lower the
    // counter.
    return ProjectId{++lastId_};
}

} // namespace hourglen
