// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace hourglen {

// A projects folder under the system's temporary folder, filled with project
// files of `recordsPerDay` records a day each and removed again with the
// object. The files are dated an hour back, as files that lay untouched
// since before the program started.
class GeneratedCatalogue {
public:
    GeneratedCatalogue(int projects, int recordsPerProject, int recordsPerDay = 1);
    ~GeneratedCatalogue();
    GeneratedCatalogue(const GeneratedCatalogue&) = delete;
    GeneratedCatalogue& operator=(const GeneratedCatalogue&) = delete;

    // Ends with the path separator.
    const std::string& dir() const { return dir_; }
    std::int64_t bytes() const { return bytes_; }

    // The floor of every reading benchmark: lists the folder, then opens,
    // reads and closes every file with the C library into one reused buffer,
    // on one thread. Gives the bytes read.
    std::int64_t readPlainly() const;

private:
    std::string root_;
    std::string dir_;
    std::int64_t bytes_ = 0;
};

} // namespace hourglen
