// SPDX-License-Identifier: MIT
#include "BenchDesktop.h"

#include <iostream>

namespace hourglen {

void BenchDesktop::addProjects(const std::vector<ProjectRow>& rows) {
    for (const ProjectRow& row : rows) {
        ids_.push_back(row.id);
    }
}

void BenchDesktop::removeProject(ProjectId id) {
    ids_.erase(std::remove(ids_.begin(), ids_.end(), id), ids_.end());
}

std::optional<ProjectId> BenchDesktop::currentProject() const {
    return ids_.empty() ? std::nullopt : std::optional(ids_.front());
}

void BenchDesktop::showTotal(const QString& text) {
    total = text;
}

void BenchDesktop::warn(const QString& text) {
    // A benchmark that warns measures the wrong thing; say why.
    std::cerr << text.toStdString() << '\n';
    ++warnings;
}

} // namespace hourglen
