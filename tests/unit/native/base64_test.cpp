#include "art/tags/base64.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "tests/unit/native/tag_test_bytes.h"

namespace {

ByteRange TextRange(const std::string &text)
{
    return ByteRange{reinterpret_cast<const uint8_t *>(text.data()), text.size()};
}

// The whole text decoded, or nothing when MeasureBase64 refuses it.
std::optional<std::string> Decode(const std::string &text)
{
    size_t length = 0;
    if (!MeasureBase64(TextRange(text), &length)) return std::nullopt;
    std::string decoded(length, '\0');
    Base64Cursor cursor = StartBase64(TextRange(text));
    EXPECT_TRUE(ReadBase64(&cursor, reinterpret_cast<uint8_t *>(&decoded[0]), length));
    uint8_t past = 0;
    EXPECT_FALSE(ReadBase64(&cursor, &past, 1)) << "nothing after the measured length";
    return decoded;
}

TEST(Base64, DecodesTheStandardAlphabetAndRefusesEverythingElse)
{
    const struct {
        const char *name;
        std::string text;
        std::optional<std::string> decoded;
    } cases[] = {
        {"empty", "", std::string()},
        {"whole groups", "TWFueSBo", std::string("Many h")},
        {"both padding bytes", "TQ==", std::string("M")},
        {"one padding byte", "TWE=", std::string("Ma")},
        {"no padding", "TWE", std::string("Ma")},
        {"part of the padding", "TQ=", std::string("M")},
        {"line breaks and spaces anywhere", "TW\r\nFu \tTQ\n=\n=\n", std::string("ManM")},
        {"the last two letters", "+/+/", std::string("\xfb\xff\xbf")},
        {"whole groups on both sides of a line break", "TWFu\nTWFuTWFu\nTQ", std::string("ManManManM")},
        {"a line break inside a group, then whole groups", "TW\nFuTWFuTWFu", std::string("ManManMan")},
        {"only whitespace", " \n", std::string()},
        {"a lone letter at the end", "TWFuT", std::nullopt},
        {"a letter after the padding", "TQ==TQ==", std::nullopt},
        {"padding after a whole group", "TWFu=", std::nullopt},
        {"more padding than the group lacks", "TWE==", std::nullopt},
        {"only padding", "==", std::nullopt},
        {"the URL-safe alphabet", "-_-_", std::nullopt},
        {"a punctuation mark", "TW!u", std::nullopt},
        {"a byte above ASCII", "TWF\xc3\xa9", std::nullopt},
        {"a NUL", std::string("TW\0u", 4), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Decode(c.text), c.decoded);
    }
}

TEST(Base64, SkipsAndReadsFromWhereTheCursorStands)
{
    std::string text = "AAEC\nAwQF";  // 00 01 02 03 04 05
    Base64Cursor cursor = StartBase64(TextRange(text));
    ASSERT_TRUE(SkipBase64(&cursor, 2));
    uint8_t bytes[3] = {};
    ASSERT_TRUE(ReadBase64(&cursor, bytes, sizeof bytes));
    EXPECT_EQ(Bytes(bytes, bytes + 3), (Bytes{2, 3, 4}));
    EXPECT_FALSE(SkipBase64(&cursor, 2)) << "one byte is left";
}

}  // namespace
