// SPDX-License-Identifier: MIT
#pragma once

#include "FileSystem.h"
#include "Project.h"
#include "ProjectId.h"
#include "Status.h"
#include "Trash.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hourglen {

// The projects the program knows during one run, in the order of the folder
// they were read from, each with its identity. It is read from the projects
// folder once and afterwards changes only by New Project, Rename and Delete
// Project; a project made during the run goes at the end, and a renamed one
// keeps its place and its identity.
class Catalogue {
public:
    // The most projects a catalogue holds: the list and the tray menu once
    // counted their entries in 16 bits, and a projects folder made since may
    // be read by a program that still does.
    static constexpr std::size_t mostProjects = 32767;

    // A projects folder's project files as every reader of the folder takes
    // them: its ordinary files whose names end in ".csv", in the listing's
    // order, the first `room` of them; the rest are counted as left out.
    struct Listing {
        std::vector<std::string> names;
        std::size_t leftOut = 0;
    };
    static Listing listFolder(FileSystem& fileSystem, const std::string& dir,
                              std::size_t room = mostProjects);
    // What every reader says of the project files left out.
    static Text leftOutWarning(std::size_t leftOut, const std::string& dir);

    // `dir` ends with the path separator.
    Catalogue(FileSystem& fileSystem, std::string dir);

    const std::string& dir() const { return dir_; }

    // The projects read by load: `statuses[i]` tells how the file of
    // project `first + i` was read (a failure names the file and what was
    // left out); `leftOut` counts the project files past the most.
    struct Loaded {
        std::size_t first = 0;
        std::vector<Status> statuses;
        std::size_t leftOut = 0;
    };
    // Reads the folder's projects after those the catalogue holds. Each
    // project reads only its own file, so the files are read side by side.
    Loaded load();

    // The project files that load left out, past the most.
    std::size_t leftOut() const { return leftOut_; }
    std::size_t size() const { return projects_.size(); }
    bool empty() const { return projects_.empty(); }
    const std::vector<Project>& projects() const { return projects_; }
    const Project& at(std::size_t index) const { return projects_[index]; }
    ProjectId idAt(std::size_t index) const { return ids_[index]; }
    // Where the project stands in the catalogue; nothing for one it does not
    // hold (any more).
    std::optional<std::size_t> indexOf(ProjectId id) const;
    Project* find(ProjectId id);
    const Project* find(ProjectId id) const;
    // The first project with exactly this title.
    std::optional<ProjectId> findTitle(std::string_view title) const;

    // New Project: makes the project's file with its first record, and the
    // folder where it is missing. On failure, nothing is made and the reason
    // is the warning to show.
    [[nodiscard]] Status create(const std::string& name, ProjectId& made);
    // Delete Project: removes the project's file and the project. A file that
    // is gone already takes the project off too; one that stays keeps it, and
    // the reason is the warning to show.
    [[nodiscard]] Status remove(ProjectId id);
    // Delete Project where the desktop has a trash: the file goes there, and
    // the project off the catalogue. A file that stays keeps the project, and
    // the reason is the warning to show. `kept` as Trash::moveToTrash says.
    [[nodiscard]] Status moveToTrash(ProjectId id, Trash& trash, bool& kept);
    // Rename: the project's file takes the new title's name in the same
    // folder, in one step. The title must be one New Project takes, and no
    // other project or file may have it; a change of letter case alone is a
    // rename too. On failure nothing changes and the reason is the warning
    // to show.
    [[nodiscard]] Status rename(ProjectId id, const std::string& title);

private:
    ProjectId nextId();

    FileSystem& fileSystem_;
    std::string dir_;
    std::vector<Project> projects_;
    // The identity of each project, beside it; ascending.
    std::vector<ProjectId> ids_;
    std::uint32_t lastId_ = 0;
    std::size_t leftOut_ = 0;
};

} // namespace hourglen
