// SPDX-License-Identifier: MIT
#include "SinceIndex.h"

#include "ParallelFor.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace hourglen {

void SinceIndex::Part::reserve(std::size_t records) {
    keys_.reserve(records);
    minutes_.reserve(records);
}

void SinceIndex::Part::add(const Record& record) {
    const std::int64_t key = minuteNumber(record.dayNumber, record.secondOfDay);
    if (!keys_.empty() && key < keys_.back()) {
        inOrder_ = false;
    }
    keys_.push_back(key);
    minutes_.push_back(record.minutes);
    magnitude_ += record.minutes < 0 ? -static_cast<std::int64_t>(record.minutes)
                                     : static_cast<std::int64_t>(record.minutes);
}

namespace {

using Entry = std::pair<std::int64_t, std::int32_t>;

bool keyBefore(const Entry& a, const Entry& b) {
    return a.first < b.first;
}

// Moves each key, with its minutes, back to where it belongs, in time that
// grows with the moves; gives up, leaving them in some order, once the moves
// pass a few for each key.
bool sortNearlyOrdered(std::vector<std::int64_t>& keys, std::vector<std::int32_t>& minutes) {
    std::size_t budget = 8 * keys.size();
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const std::int64_t key = keys[i];
        const std::int32_t minute = minutes[i];
        std::size_t j = i;
        for (; j > 0 && key < keys[j - 1]; --j) {
            if (budget-- == 0) {
                return false;
            }
            keys[j] = keys[j - 1];
            minutes[j] = minutes[j - 1];
        }
        keys[j] = key;
        minutes[j] = minute;
    }
    return true;
}

void sortEntries(std::vector<std::int64_t>& keys, std::vector<std::int32_t>& minutes) {
    std::vector<Entry> entries(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        entries[i] = {keys[i], minutes[i]};
    }
    std::sort(entries.begin(), entries.end(), keyBefore);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = entries[i].first;
        minutes[i] = entries[i].second;
    }
}

} // namespace

void SinceIndex::build(std::vector<Part>& parts) {
    parts_.clear();
    later_.clear();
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
    for (Part& part : parts) {
        if (!part.keys_.empty()) {
            parts_.push_back(std::move(part));
        }
    }
    parts.clear();
    if (parts_.empty()) {
        return;
    }

    // Files are written in time order; only a hand edit or a clock set back
    // leaves a part to sort, mostly a few records out of place. Records of
    // one minute are summed, so their order among themselves does not
    // matter.
    forEachInParallel(parts_.size(), [&](std::size_t k) {
        Part& part = parts_[k];
        if (!part.inOrder_ && !sortNearlyOrdered(part.keys_, part.minutes_)) {
            sortEntries(part.keys_, part.minutes_);
        }
    });
    // Where two neighbouring parts overlap in time, the records of the
    // overlap are merged and shared out between them again, the earlier ones
    // to the first. That puts every part after the one before it, unless the
    // overlaps reach across a whole part; then everything is sorted as one.
    std::vector<Entry> window;
    for (std::size_t k = 1; k < parts_.size(); ++k) {
        Part& first = parts_[k - 1];
        Part& second = parts_[k];
        if (first.keys_.back() <= second.keys_.front()) {
            continue;
        }
        const auto tail = static_cast<std::size_t>(
            std::upper_bound(first.keys_.begin(), first.keys_.end(), second.keys_.front()) -
            first.keys_.begin());
        const auto head = static_cast<std::size_t>(
            std::lower_bound(second.keys_.begin(), second.keys_.end(), first.keys_.back()) -
            second.keys_.begin());
        window.clear();
        for (std::size_t i = tail; i < first.keys_.size(); ++i) {
            window.emplace_back(first.keys_[i], first.minutes_[i]);
        }
        for (std::size_t i = 0; i < head; ++i) {
            window.emplace_back(second.keys_[i], second.minutes_[i]);
        }
        std::inplace_merge(window.begin(), window.begin() + (first.keys_.size() - tail),
                           window.end(), keyBefore);
        std::size_t w = 0;
        for (std::size_t i = tail; i < first.keys_.size(); ++i, ++w) {
            first.keys_[i] = window[w].first;
            first.minutes_[i] = window[w].second;
        }
        for (std::size_t i = 0; i < head; ++i, ++w) {
            second.keys_[i] = window[w].first;
            second.minutes_[i] = window[w].second;
        }
    }
    bool ordered = true;
    for (std::size_t k = 1; k < parts_.size(); ++k) {
        ordered = ordered && parts_[k - 1].keys_.back() <= parts_[k].keys_.front();
    }
    if (!ordered) {
        Part& all = parts_.front();
        for (std::size_t k = 1; k < parts_.size(); ++k) {
            all.keys_.insert(all.keys_.end(), parts_[k].keys_.begin(), parts_[k].keys_.end());
            all.minutes_.insert(all.minutes_.end(), parts_[k].minutes_.begin(),
                                parts_[k].minutes_.end());
        }
        parts_.resize(1);
        sortEntries(all.keys_, all.minutes_);
    }

    // In each part, records of one minute become one entry, summed with
    // every later entry of the part. The magnitudes fit, so no sum of these
    // overflows.
    std::vector<std::int32_t> totals(parts_.size(), 0);
    forEachInParallel(parts_.size(), [&](std::size_t k) {
        std::vector<std::int64_t>& keys = parts_[k].keys_;
        std::vector<std::int32_t>& minutes = parts_[k].minutes_;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (kept > 0 && keys[kept - 1] == keys[i]) {
                minutes[kept - 1] += minutes[i];
            } else {
                keys[kept] = keys[i];
                minutes[kept] = minutes[i];
                ++kept;
            }
        }
        keys.resize(kept);
        minutes.resize(kept);
        // What a reading's estimate left over is given back, where it is
        // much.
        if (keys.capacity() > kept + kept / 2) {
            keys.shrink_to_fit();
            minutes.shrink_to_fit();
        }
        std::int32_t after = 0;
        for (std::size_t i = kept; i-- > 0;) {
            after += minutes[i];
            minutes[i] = after;
        }
        totals[k] = after;
    });
    later_.assign(parts_.size(), 0);
    for (std::size_t k = parts_.size() - 1; k-- > 0;) {
        later_[k] = later_[k + 1] + totals[k + 1];
    }
}

bool SinceIndex::since(Moment from, std::int32_t& sum) const {
    if (!exact_) {
        return false;
    }
    const std::int64_t fromMinute = minuteNumber(from.dayNumber(), from.secondOfDay());
    // The first part that holds a later minute; every part after it holds
    // only later ones.
    const auto part = std::upper_bound(
        parts_.begin(), parts_.end(), fromMinute,
        [](std::int64_t minute, const Part& p) { return minute < p.keys_.back(); });
    if (part == parts_.end()) {
        sum = 0;
        return true;
    }
    const auto first = static_cast<std::size_t>(
        std::upper_bound(part->keys_.begin(), part->keys_.end(), fromMinute) - part->keys_.begin());
    sum = part->minutes_[first] + later_[static_cast<std::size_t>(part - parts_.begin())];
    return true;
}

std::size_t SinceIndex::size() const {
    std::size_t entries = 0;
    for (const Part& part : parts_) {
        entries += part.keys_.size();
    }
    return entries;
}

} // namespace hourglen
