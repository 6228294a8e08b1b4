// SPDX-License-Identifier: MIT
#pragma once

#include "Moment.h"
#include "RecordReader.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hourglen {

// The minutes of one file's records ordered by the clock minute each began in,
// so that the minutes of the records after any moment come without reading
// the file again: one search instead of a pass over every record.
class SinceIndex {
public:
    // The records of one stretch of the file, in file order, as one thread
    // reads them; once built, the index keeps the stretches as they are.
    // Parts lie side by side while their threads add to them: each on its
    // own cache line, so that no thread's additions make another's wait.
    class alignas(64) Part {
    public:
        void reserve(std::size_t records);
        void add(const Record& record);

    private:
        friend class SinceIndex;
        std::vector<std::int64_t> keys_;
        // While adding, each record's minutes; once built, the sum of the
        // minutes of this key and of every later one in the part.
        std::vector<std::int32_t> minutes_;
        std::int64_t magnitude_ = 0;
        bool inOrder_ = true;
    };

    // Makes the index of `parts`, stretches that follow one another in the
    // file, sorting and summing them on every core. The parts are taken.
    void build(std::vector<Part>& parts);

    // The minutes of the records that began in a later clock minute than
    // `from`, as a reading of the file in order counts them. False, and `sum`
    // left alone, when the records hold so many minutes that such a reading
    // could leave the 32-bit range part-way: only the reading itself can then
    // tell whether it fails.
    bool since(Moment from, std::int32_t& sum) const;

    // Distinct minutes held, for the memory it takes.
    std::size_t size() const;

private:
    // In order, none empty; a minute that ends one part may begin the next.
    std::vector<Part> parts_;
    // For each part, the minutes of all the parts after it.
    std::vector<std::int32_t> later_;
    bool exact_ = true;
};

// The number of the clock minute that a moment given as day and second lies in.
constexpr std::int64_t minuteNumber(std::int32_t dayNumber, std::int32_t secondOfDay) {
    return static_cast<std::int64_t>(dayNumber) * 1440 + secondOfDay / 60;
}

} // namespace hourglen
