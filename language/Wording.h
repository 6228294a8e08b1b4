// SPDX-License-Identifier: MIT
#pragma once

#include "core/Status.h"
#include "core/Text.h"

#include <QString>
#include <cstdint>

namespace hourglen {

// A text made where no translation system is at hand, in the language the
// program shows: its pattern translated, then filled.
QString worded(const Text& text);
QString worded(const Status& status);

// A translated text whose plural form follows a count of any size; %n in it
// is the count, in the form the translation asks for.
QString countedTranslation(const char* context, const char* source, std::int64_t count,
                           const char* comment = nullptr);

// A count with its noun: `one` (the English singular, "1 record") for a count
// of one, else `many` ("%n records") in the plural form the count takes.
// English has a text of its own for one, so that the sources read as the
// program has always written them; a translation gives `many` every form
// its language has.
QString countedText(const char* context, const char* one, const char* many, std::int64_t count);

// A figure of minutes as hours and minutes, "2 hrs 5 mins" in English, with
// each number in the plural form it takes.
QString minutesText(std::int64_t minutes);

} // namespace hourglen
