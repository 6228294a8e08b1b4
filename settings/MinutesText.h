// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>

namespace hourglen {

// The idle timeout as the Settings dialog shows and takes it: whole minutes
// shown, a number of minutes read from what the user typed.
class MinutesText {
public:
    // `timeoutMs` in whole minutes, the remainder dropped toward zero.
    static QString fromTimeout(std::int32_t timeoutMs);

    // The number at the start of `text`: blanks (spaces, tabs, line breaks)
    // are skipped wherever they stand; then an optional sign, digits, an
    // optional "." with more digits and an optional exponent. Reading stops
    // at the first character that cannot continue the number; no number at
    // all reads as 0. The decimal point is "." whatever the user's locale.
    static double readMinutes(const QString& text);

    // Minutes in milliseconds, to the nearest with halves to even, held to
    // the signed 32-bit range.
    static std::int32_t toTimeout(double minutes);
};

} // namespace hourglen
