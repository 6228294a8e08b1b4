// SPDX-License-Identifier: MIT
#include "app/ArgumentsReader.h"

namespace hourglen {

namespace {

// Keeps its place between calls of feed in members, so a piece may end anywhere, even inside a
// count, a length or a code unit. The count comes first, then a length and its bytes for each
// string; gatherWord supplies the counts and lengths. Once the state is Done or Refused, further
// calls to feed change nothing.
constexpr std::uint32_t nullString = 0xFFFFFFFF;
constexpr std::size_t wordBytes = 4;

} // namespace

// Strings already read are dropped too, so a refused message leaves no partial arguments.
ArgumentsReader::State ArgumentsReader::refuse() {
    state_ = State::Refused;
    arguments_.clear();
    current_.clear();
    return state_;
}

// The shifts push the last word out of word_, so only wordBytes_ is reset. The bytes 00 00, then
// 00 0A in the next piece, give false, then true with word_ at 10.
bool ArgumentsReader::gatherWord(const char*& data, const char* end) {
    while (wordBytes_ < 4 && data != end) {
        word_ = word_ << 8 | static_cast<unsigned char>(*data++);
        ++wordBytes_;
    }
    if (wordBytes_ < 4) {
        return false;
    }
    wordBytes_ = 0;
    total_ += wordBytes;
    return true;
}

ArgumentsReader::State ArgumentsReader::feed(const char* data, std::size_t size) {
    const char* const end = data + size;
    while (state_ == State::Reading && data != end) {
        if (!haveCount_) {
            if (!gatherWord(data, end)) {
                break;
            }
            haveCount_ = true;
            remainingStrings_ = word_;
            // Each string takes its length at least.
            if (remainingStrings_ > (mostBytes - total_) / wordBytes) {
                return refuse();
            }
            if (remainingStrings_ == 0) {
                state_ = State::Done;
            }
            continue;
        }
        if (!inString_) {
            if (!gatherWord(data, end)) {
                break;
            }
            const std::uint32_t length = word_ == nullString ? 0 : word_;
            // The strings still to come need room for their lengths too.
            const std::size_t stillNeeded = std::size_t{remainingStrings_ - 1} * wordBytes;
            // The length is compared first, so the subtraction in the last test cannot wrap below
            // zero.
            if (length % 2 != 0 || length > mostBytes - total_ ||
                stillNeeded > mostBytes - total_ - length) {
                return refuse();
            }
            inString_ = true;
            remainingBytes_ = length;
        }
        // The string's bytes that this piece holds, two to a code unit.
        const auto available = static_cast<std::size_t>(end - data);
        // An empty string is finished here in the same pass, with take at 0, even when its length
        // was the last of the data.
        const std::size_t take = available < remainingBytes_ ? available : remainingBytes_;
        for (std::size_t i = 0; i < take; ++i) {
            const auto byte = static_cast<unsigned char>(data[i]);
            if (highByte_ < 0) {
                highByte_ = byte;
            } else {
                // The bytes 20 and AC become U+20AC.
                current_.append(QChar(static_cast<char16_t>(highByte_ << 8 | byte)));
                highByte_ = -1;
            }
        }
        data += take;
        total_ += take;
        remainingBytes_ -= static_cast<std::uint32_t>(take);
        if (remainingBytes_ == 0) {
            arguments_.append(current_);
            current_.clear();
            inString_ = false;
            if (--remainingStrings_ == 0) {
                state_ = State::Done;
            }
        }
    }
    return state_;
}

} // namespace hourglen
