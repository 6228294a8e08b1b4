// SPDX-License-Identifier: MIT
#include "SinceIndex.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace hourglen {

void SinceIndex::reserve(std::size_t records) {
    keys_.reserve(records);
    minutes_.reserve(records);
}

void SinceIndex::add(const Record& record) {
    const std::int64_t key = minuteNumber(record.dayNumber, record.secondOfDay);
    if (!keys_.empty() && key < keys_.back()) {
        inOrder_ = false;
    }
    keys_.push_back(key);
    minutes_.push_back(record.minutes);
    // While the magnitudes of all minutes together fit, no partial sum of any
    // of them can leave the range, whatever their order and signs.
    if (exact_) {
        magnitude_ += record.minutes < 0 ? -static_cast<std::int64_t>(record.minutes)
                                         : static_cast<std::int64_t>(record.minutes);
        exact_ = magnitude_ <= std::numeric_limits<std::int32_t>::max();
    }
}

void SinceIndex::finish() {
    if (!exact_) {
        // Never asked; the memory goes.
        keys_ = {};
        minutes_ = {};
        return;
    }
    if (!inOrder_) {
        // Files are written in time order; only a hand edit or a clock set
        // back gets here.
        std::vector<std::size_t> order(keys_.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return keys_[a] < keys_[b]; });
        std::vector<std::int64_t> keys(keys_.size());
        std::vector<std::int32_t> minutes(minutes_.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            keys[i] = keys_[order[i]];
            minutes[i] = minutes_[order[i]];
        }
        keys_ = std::move(keys);
        minutes_ = std::move(minutes);
        inOrder_ = true;
    }
    // Records of one minute become one entry.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (kept > 0 && keys_[kept - 1] == keys_[i]) {
            minutes_[kept - 1] += minutes_[i];
        } else {
            keys_[kept] = keys_[i];
            minutes_[kept] = minutes_[i];
            ++kept;
        }
    }
    keys_.resize(kept);
    minutes_.resize(kept);
    keys_.shrink_to_fit();
    minutes_.shrink_to_fit();
    // The magnitudes fit, so no sum of these overflows.
    std::int32_t after = 0;
    for (std::size_t i = kept; i-- > 0;) {
        after += minutes_[i];
        minutes_[i] = after;
    }
}

bool SinceIndex::since(Moment from, std::int32_t& sum) const {
    if (!exact_) {
        return false;
    }
    const std::int64_t fromMinute = minuteNumber(from.dayNumber(), from.secondOfDay());
    const auto first = std::upper_bound(keys_.begin(), keys_.end(), fromMinute);
    const auto index = static_cast<std::size_t>(first - keys_.begin());
    sum = index < minutes_.size() ? minutes_[index] : 0;
    return true;
}

} // namespace hourglen
