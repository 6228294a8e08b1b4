// SPDX-License-Identifier: MIT
#pragma once

namespace hourglen {

// A local wall-clock reading broken into its calendar fields.
struct CivilTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The source of the local date and time; tests substitute their own.
class Clock {
public:
    virtual ~Clock() = default;
    // The local date and time now, to the whole second.
    virtual CivilTime localNow() const = 0;
};

} // namespace hourglen
