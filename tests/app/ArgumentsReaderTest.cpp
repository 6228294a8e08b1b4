// SPDX-License-Identifier: MIT
#include "app/ArgumentsReader.h"
#include "support/QStringPrinter.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hourglen {
namespace {

using State = ArgumentsReader::State;

// The message as a later start writes it.
QByteArray message(const QStringList& arguments) {
    // QDataStream writes the list as a quint32 count, then for each string a quint32 length in
    // bytes and its UTF-16 code units. An empty list is thus four bytes, and a null string is the
    // length 0xFFFFFFFF with nothing after it.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << arguments;
    return bytes;
}

// Builds a bare run of big-endian 32-bit numbers, so that a case can claim a count or a length
// without the data behind it.
QByteArray words(std::initializer_list<quint32> values) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const quint32 value : values) {
        out << value;
    }
    return bytes;
}

State fedInPieces(ArgumentsReader& reader, const QByteArray& bytes, qsizetype piece) {
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        // The last piece is cut to what is left: 4 bytes in pieces of 3 go in as 3 and then 1.
        reader.feed(bytes.constData() + at,
                    static_cast<std::size_t>(qMin(piece, bytes.size() - at)));
    }
    return reader.state();
}

TEST(ArgumentsReader, ReadsWhatAStartWritesInPiecesOfAnySize) {
    // The 300000 letters take 600000 bytes, so even pieces of 4096 split one string over many
    // calls.
    const std::vector<QStringList> lines = {
        {QStringLiteral("hourglen"), QStringLiteral("stop")},
        {},
        {QString(), QStringLiteral(""), QStringLiteral("Ünïcödé € 😀")},
        {QStringLiteral("hourglen"), QString(300000, QLatin1Char('x'))},
    };
    for (const QStringList& line : lines) {
        for (const qsizetype piece : {1, 3, 7, 4096}) {
            SCOPED_TRACE(::testing::Message() << line.size() << " words in pieces of " << piece);
            ArgumentsReader reader;
            const QByteArray bytes = message(line);
            // Not done before the last byte.
            fedInPieces(reader, bytes.left(bytes.size() - 1), piece);
            EXPECT_EQ(reader.state(), State::Reading);
            reader.feed(bytes.constData() + bytes.size() - 1, 1);
            ASSERT_EQ(reader.state(), State::Done);
            EXPECT_EQ(reader.arguments(), line);
        }
    }
}

// Counts and lengths are bounded before anything is set aside for them.
TEST(ArgumentsReader, RefusesCountsAndLengthsNoMessageOfItsSizeCanHold) {
    constexpr auto most = static_cast<quint32>(ArgumentsReader::mostBytes);
    // The bound covers the whole message, headers included. {1, most - 6} needs 4 + 4 + most - 6
    // bytes, two too many; {2, most - 10} ends two bytes short of the bound, where the second
    // string's length needs four; {1, 3} is odd, and a UTF-16 code unit takes two bytes.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"a count of four thousand million", words({0xFFFFFFFE})},
        {"more strings than lengths can fit", words({most / 4})},
        {"a string of two thousand million bytes", words({1, 0x7FFFFFFE})},
        {"a string past the bound", words({1, most - 6})},
        {"a string that leaves no room for the next length", words({2, most - 10})},
        {"half a code unit", words({1, 3})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArgumentsReader reader;
        EXPECT_EQ(reader.feed(c.bytes.constData(), static_cast<std::size_t>(c.bytes.size())),
                  State::Refused);
        EXPECT_TRUE(reader.arguments().isEmpty());
        // Nothing more is read.
        EXPECT_EQ(reader.feed("\0\0\0\0", 4), State::Refused);
    }
    // The largest that fits is read.
    ArgumentsReader reader;
    // 4 + 4 + (most - 8) is exactly the bound, so the reader waits for the string's data instead
    // of refusing.
    const QByteArray edge = words({1, most - 8});
    EXPECT_EQ(reader.feed(edge.constData(), static_cast<std::size_t>(edge.size())), State::Reading);
}

} // namespace
} // namespace hourglen
