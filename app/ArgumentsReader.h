// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace hourglen {

// Reads the command line that a later start hands to the running program, as
// it arrives in pieces: a QStringList as QDataStream writes it (a 32-bit
// big-endian count, then each string as its 32-bit length in bytes, or
// 0xFFFFFFFF for a null string, and its UTF-16 code units, big-endian). Each
// byte is looked at once, however small the pieces, and nothing is set aside
// for a count or a length before the bytes arrive: a count or a length that
// would take the message past mostBytes refuses it at once.
class ArgumentsReader {
public:
    // Far more than a system passes to one process (Linux: 2 MiB of text).
    static constexpr std::size_t mostBytes = std::size_t{8} << 20;

    enum class State { Reading, Done, Refused };

    // Takes the next piece; bytes after a whole message are left unread.
    State feed(const char* data, std::size_t size);
    State state() const { return state_; }
    // Once Done.
    const QStringList& arguments() const { return arguments_; }

private:
    // Gathers the four bytes of a count or length; true once they are there.
    bool gatherWord(const char*& data, const char* end);
    State refuse();

    State state_ = State::Reading;
    bool haveCount_ = false;
    std::uint32_t remainingStrings_ = 0;
    // Bytes of the current string still to come; 0 between strings.
    std::uint32_t remainingBytes_ = 0;
    bool inString_ = false;
    std::uint32_t word_ = 0;
    int wordBytes_ = 0;
    // The first byte of a code unit whose second is still to come.
    int highByte_ = -1;
    std::size_t total_ = 0;
    QString current_;
    QStringList arguments_;
};

} // namespace hourglen
