// SPDX-License-Identifier: MIT
#include "Text.h"

#include <utility>

namespace hourglen {

// Makes user texts and words them in English. asIs leaves the pattern's English pointer null,
// which english() takes as the sign to return the words without filling.
Text Text::asIs(std::string words) {
    Text text;
    text.asIs_ = std::move(words);
    return text;
}

Text Text::counted(Pattern one, Pattern many, std::int64_t count, std::vector<TextPart> parts) {
    // A count of one is not stored, so `one` has to spell its number out.
    return count == 1 ? Text(one, std::move(parts)) : Text(many, count, std::move(parts));
}

std::string Text::english() const {
    if (isAsIs()) {
        return asIs_;
    }
    return fillPattern(
        pattern_.english,
        [this](int place, bool) -> std::string {
            // Places count from 0, so %3 with two parts asks for place 2 and adds nothing.
            if (place >= static_cast<int>(parts_.size())) {
                return {};
            }
            const auto& value = parts_[static_cast<std::size_t>(place)].value;
            if (const auto* name = std::get_if<std::string>(&value)) {
                return *name;
            }
            if (const auto* number = std::get_if<std::int64_t>(&value)) {
                return std::to_string(*number);
            }
            return std::get<std::shared_ptr<const Text>>(value)->english();
        },
        [this](bool) { return std::to_string(count_); });
}

} // namespace hourglen
