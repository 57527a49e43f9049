// Text files by their byte-order mark: both UTF-16 byte orders give the same
// text, a pair of surrogates stays one character, and a lone surrogate or a
// half code unit makes the file unreadable.
#include <gtest/gtest.h>

#include "core/TextCodec.h"

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(static_cast<char>(value));
    return bytes;
}

TEST(TextCodec, Utf16InBothByteOrders)
{
    // "Kr\u00e4n" and U+1F3D7 (a surrogate pair), then a line break.
    const QString expected = QStringLiteral("Kr\u00e4n\U0001F3D7\r\n");
    const struct { const char* name; QByteArray bytes; bool readable; QString text; } cases[] = {
        {"little endian", Bytes({0xFF, 0xFE, 'K', 0, 'r', 0, 0xE4, 0, 'n', 0, 0x3C, 0xD8, 0xD7, 0xDF, '\r', 0, '\n', 0}),
         true, expected},
        {"big endian", Bytes({0xFE, 0xFF, 0, 'K', 0, 'r', 0, 0xE4, 0, 'n', 0xD8, 0x3C, 0xDF, 0xD7, 0, '\r', 0, '\n'}),
         true, expected},
        {"lone high surrogate", Bytes({0xFF, 0xFE, 'K', 0, 0x3C, 0xD8, 'n', 0}), false, QString()},
        {"lone low surrogate", Bytes({0xFE, 0xFF, 0xDF, 0xD7, 0, 'n'}), false, QString()},
        {"half a code unit", Bytes({0xFF, 0xFE, 'K', 0, 'r'}), false, QString()},
        {"only the mark", Bytes({0xFF, 0xFE}), true, QString()},
    };
    for (const auto& c : cases) {
        QString text = QStringLiteral("old");
        EXPECT_EQ(velmarond::DecodeTextBytes(c.bytes, text), c.readable) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

} // namespace
