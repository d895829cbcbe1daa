// Every reader's bounds rest on ByteRange: an offset and a count taken from the
// bytes must never add up past the top of size_t and wrap back inside the range,
// which in the 32-bit DLL a 32-bit length field alone can make happen.
#include <cstdint>
#include <gtest/gtest.h>

#include "common/byte_reader.h"

namespace {

const size_t kSize = 16;
const uint8_t kBytes[kSize] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const ByteRange kRange{kBytes, kSize};

TEST(ByteRange, HasOnlyWhatLiesInside)
{
    struct {
        const char *name;
        size_t offset, count;
        bool inside;
    } cases[] = {
        {"the whole range", 0, kSize, true},
        {"nothing at the end", kSize, 0, true},
        {"nothing past the end", kSize + 1, 0, false},
        {"one byte too many", 8, 9, false},
        {"a 32-bit length that wraps a 32-bit size_t", 8, 0xFFFFFFF8u, false},
        {"a count that wraps to 0", 1, SIZE_MAX, false},
        {"a count that wraps to the range's size", kSize + 1, SIZE_MAX, false},
        {"an offset that wraps to 1", SIZE_MAX, 2, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kRange.Has(c.offset, c.count), c.inside);
    }
}

TEST(ByteRange, ReadsAtTheEndStopAtItsLastByte)
{
    EXPECT_EQ(kRange.U32BE(kSize - 4), 0x0D0E0F10u);
    EXPECT_EQ(kRange.U32LE(kSize - 4), 0x100F0E0Du);
    EXPECT_EQ(kRange.U32BE(kSize - 3), 0u);
    EXPECT_EQ(kRange.U24BE(kSize - 2), 0u);
    EXPECT_EQ(kRange.U16LE(kSize - 1), 0u);
    EXPECT_EQ(kRange.U8(kSize), 0u);
    EXPECT_EQ(kRange.Sub(8, SIZE_MAX).size, 8u);
}

TEST(ByteRange, OffsetsNearTheTopOfSizeTReadNothing)
{
    for (size_t offset : {SIZE_MAX, SIZE_MAX - 1, SIZE_MAX - 2, SIZE_MAX - 3}) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(kRange.U8(offset), 0u);
        EXPECT_EQ(kRange.U16BE(offset), 0u);
        EXPECT_EQ(kRange.U16LE(offset), 0u);
        EXPECT_EQ(kRange.U24BE(offset), 0u);
        EXPECT_EQ(kRange.U32BE(offset), 0u);
        EXPECT_EQ(kRange.U32LE(offset), 0u);
        EXPECT_FALSE(kRange.Equals(offset, "\x01\x02\x03\x04", 4));
        EXPECT_EQ(kRange.Sub(offset, 4).size, 0u);
        EXPECT_EQ(kRange.Find(offset, 1), kSize);
    }
}

}  // namespace
