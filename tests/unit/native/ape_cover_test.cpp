/*
 * Checks how SplitApeCoverItem cuts a cover item's value at its first NUL, giving the bytes after
 * it as the picture and returning false when there is no NUL.
 */
#include "art/tags/ape_cover.h"

#include <gtest/gtest.h>
#include <optional>

#include "tests/unit/native/tag_test_bytes.h"

namespace {

struct SplitCase {
    const char *name;
    Bytes value;
    // No value means the split must fail; an empty Bytes means it succeeds with a picture of no
    // bytes, as for a name and NUL only.
    std::optional<Bytes> picture;
};

TEST(ApeCoverItem, PictureFollowsTheNamesNul)
{
    const SplitCase cases[] = {
        {"name, NUL, picture", {'a', '.', 'j', 'p', 'g', 0, 0xFF, 0xD8, 0xFF}, Bytes{0xFF, 0xD8, 0xFF}},
        {"picture holding NULs", {'a', 0, 0x89, 0, 0, 'P'}, Bytes{0x89, 0, 0, 'P'}},
        {"empty name", {0, 0x89, 'P'}, Bytes{0x89, 'P'}},
        {"name and NUL only", {'a', '.', 'p', 'n', 'g', 0}, Bytes{}},
        {"no NUL within the value", {'a', '.', 'p', 'n', 'g'}, std::nullopt},
        {"empty value", {}, std::nullopt},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.name);
        ByteRange value{c.value.data(), c.value.size()};
        ByteRange picture = {};
        ASSERT_EQ(SplitApeCoverItem(value, &picture), c.picture.has_value());
        if (c.picture) EXPECT_EQ(Bytes(picture.data, picture.data + picture.size), *c.picture);
    }
}

}  // namespace
