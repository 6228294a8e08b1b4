// SPDX-License-Identifier: MIT
#include "SinceIndex.h"

#include "ParallelFor.h"

#include <algorithm>
#include <limits>

namespace hourglen {

void SinceIndex::Part::add(const Record& record) {
    const std::int64_t key = minuteNumber(record.dayNumber, record.secondOfDay);
    if (!entries_.empty() && key < entries_.back().key) {
        inOrder_ = false;
    }
    entries_.push_back({key, record.minutes});
    magnitude_ += record.minutes < 0 ? -static_cast<std::int64_t>(record.minutes)
                                     : static_cast<std::int64_t>(record.minutes);
}

namespace {

// Sorts entries that are in order but for a few out of place, moving each
// back to where it belongs, in time that grows with the moves; gives up,
// leaving them in some order, once the moves pass a few for each entry.
template <typename Entry> bool sortNearlyOrdered(std::vector<Entry>& entries) {
    std::size_t budget = 8 * entries.size();
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const Entry moving = entries[i];
        std::size_t j = i;
        for (; j > 0 && moving.key < entries[j - 1].key; --j) {
            if (budget-- == 0) {
                return false;
            }
            entries[j] = entries[j - 1];
        }
        entries[j] = moving;
    }
    return true;
}

} // namespace

void SinceIndex::build(std::vector<Part>& parts) {
    keys_.reset();
    minutes_.reset();
    size_ = 0;
    // While the magnitudes of all minutes together fit, no partial sum of any
    // of them can leave the range, whatever their order and signs.
    std::int64_t magnitude = 0;
    for (const Part& part : parts) {
        magnitude += part.magnitude_;
    }
    exact_ = magnitude <= std::numeric_limits<std::int32_t>::max();
    if (!exact_) {
        // Never asked; the memory goes.
        parts.clear();
        return;
    }
    using Entries = std::vector<Part::Entry>;
    const auto before = [](const Part::Entry& a, const Part::Entry& b) { return a.key < b.key; };

    // Files are written in time order; only a hand edit or a clock set back
    // leaves a part to sort, mostly a few records out of place. Records of
    // one minute are summed, so their order among themselves does not
    // matter.
    forEachInParallel(parts.size(), [&](std::size_t k) {
        if (!parts[k].inOrder_ && !sortNearlyOrdered(parts[k].entries_)) {
            std::sort(parts[k].entries_.begin(), parts[k].entries_.end(), before);
        }
    });
    std::vector<Entries*> runs;
    for (Part& part : parts) {
        if (!part.entries_.empty()) {
            runs.push_back(&part.entries_);
        }
    }
    // Where two neighbouring parts overlap in time, the entries of the
    // overlap are merged and shared out between them again, the earlier ones
    // to the first. That puts every part after the one before it, unless the
    // overlaps reach across a whole part; then everything is sorted as one.
    Entries window;
    for (std::size_t r = 1; r < runs.size(); ++r) {
        Entries& first = *runs[r - 1];
        Entries& second = *runs[r];
        if (first.back().key <= second.front().key) {
            continue;
        }
        const auto tail = std::upper_bound(first.begin(), first.end(), second.front(), before);
        const auto head = std::lower_bound(second.begin(), second.end(), first.back(), before);
        window.resize(static_cast<std::size_t>((first.end() - tail) + (head - second.begin())));
        std::merge(tail, first.end(), second.begin(), head, window.begin(), before);
        const auto split = window.begin() + (first.end() - tail);
        std::copy(window.begin(), split, tail);
        std::copy(split, window.end(), second.begin());
    }
    bool ordered = true;
    for (std::size_t r = 1; r < runs.size(); ++r) {
        ordered = ordered && runs[r - 1]->back().key <= runs[r]->front().key;
    }
    if (!ordered) {
        Entries all;
        for (Entries* run : runs) {
            all.insert(all.end(), run->begin(), run->end());
            *run = {};
        }
        std::sort(all.begin(), all.end(), before);
        runs.assign(1, &parts.front().entries_);
        *runs.front() = std::move(all);
    }

    const std::size_t count = runs.size();
    if (count == 0) {
        parts.clear();
        return;
    }
    // Records of one minute become one entry. Each run's entries go to their
    // own stretch of the index; a run that starts with the minute the runs
    // before it ended with adds those records' minutes to that entry.
    std::vector<std::size_t> distinct(count, 0);
    forEachInParallel(count, [&](std::size_t r) {
        const Entries& run = *runs[r];
        std::size_t keys = 1;
        for (std::size_t i = 1; i < run.size(); ++i) {
            keys += run[i].key != run[i - 1].key ? 1 : 0;
        }
        distinct[r] = keys;
    });
    std::vector<std::size_t> offsets(count + 1, 0);
    std::vector<bool> continues(count, false);
    for (std::size_t r = 0; r < count; ++r) {
        continues[r] = r > 0 && runs[r]->front().key == runs[r - 1]->back().key;
        offsets[r + 1] = offsets[r] + distinct[r] - (continues[r] ? 1 : 0);
    }
    size_ = offsets[count];
    keys_ = std::make_unique_for_overwrite<std::int64_t[]>(size_);
    minutes_ = std::make_unique_for_overwrite<std::int32_t[]>(size_);
    // The minutes of the minute a run continues, kept apart until the runs
    // are all written, and the total of each run's own stretch.
    std::vector<std::int64_t> carried(count, 0);
    std::vector<std::int64_t> totals(count, 0);
    forEachInParallel(count, [&](std::size_t r) {
        const Entries& run = *runs[r];
        std::size_t out = offsets[r];
        std::size_t i = 0;
        if (continues[r]) {
            for (; i < run.size() && run[i].key == run.front().key; ++i) {
                carried[r] += run[i].minutes;
            }
        }
        for (; i < run.size(); ++out) {
            const std::int64_t key = run[i].key;
            std::int64_t sum = 0;
            for (; i < run.size() && run[i].key == key; ++i) {
                sum += run[i].minutes;
            }
            keys_[out] = key;
            minutes_[out] = static_cast<std::int32_t>(sum);
        }
    });
    for (std::size_t r = 0; r < count; ++r) {
        if (continues[r]) {
            minutes_[offsets[r] - 1] += static_cast<std::int32_t>(carried[r]);
        }
    }
    // Each stretch summed from its end, then the stretches after it added.
    // The magnitudes fit, so no sum of these overflows.
    forEachInParallel(count, [&](std::size_t r) {
        std::int32_t after = 0;
        for (std::size_t i = offsets[r + 1]; i-- > offsets[r];) {
            after += minutes_[i];
            minutes_[i] = after;
        }
        totals[r] = after;
    });
    std::vector<std::int32_t> later(count, 0);
    for (std::size_t r = count - 1; r-- > 0;) {
        later[r] = later[r + 1] + static_cast<std::int32_t>(totals[r + 1]);
    }
    forEachInParallel(count, [&](std::size_t r) {
        for (std::size_t i = offsets[r]; i < offsets[r + 1]; ++i) {
            minutes_[i] += later[r];
        }
        *runs[r] = {};
    });
    parts.clear();
}

bool SinceIndex::since(Moment from, std::int32_t& sum) const {
    if (!exact_) {
        return false;
    }
    const std::int64_t fromMinute = minuteNumber(from.dayNumber(), from.secondOfDay());
    const std::int64_t* keys = keys_.get();
    const auto index =
        static_cast<std::size_t>(std::upper_bound(keys, keys + size_, fromMinute) - keys);
    sum = index < size_ ? minutes_[index] : 0;
    return true;
}

} // namespace hourglen
