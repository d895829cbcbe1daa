#include "bar/trackbar_position.h"

#include <gtest/gtest.h>

namespace {

TEST(TrackbarPosition, ThumbCentreUnderThePointer)
{
    // Channel 8..208: an even thumb's centre runs from 13 to 203, an odd one's from 13 to 202.
    struct {
        int x, left, right, thumb;
        int32_t expected;
    } cases[] = {
        {13, 8, 208, 10, 0},      {203, 8, 208, 10, 1000}, {108, 8, 208, 10, 500},
        {14, 8, 208, 10, 5},      // 1000 / 190 per pixel, truncated
        {12, 8, 208, 10, -5},     // truncated toward zero, not down
        {8, 8, 208, 10, -26},     // the channel's far left: a little below 0
        {208, 8, 208, 10, 1026},  // its far right: a little above 1000
        {-500, 8, 208, 10, -26},  // a pointer outside the channel counts as its end
        {5000, 8, 208, 10, 1026}, {202, 8, 208, 11, 1000}, {13, 8, 208, 11, 0},
    };
    for (const auto &c : cases) {
        int32_t position = 12345;
        ASSERT_TRUE(PositionFromPointer(c.x, c.left, c.right, c.thumb, &position)) << c.x;
        EXPECT_EQ(position, c.expected) << "x " << c.x << " on " << c.left << ".." << c.right << ", thumb " << c.thumb;
    }
}

TEST(TrackbarPosition, ChannelAsWideAsTheThumbGivesNoPosition)
{
    int32_t position = 12345;
    EXPECT_FALSE(PositionFromPointer(15, 8, 18, 10, &position));
    EXPECT_EQ(position, 12345);
}

TEST(TrackbarPosition, SeekByteWithinTheTrack)
{
    const uint64_t kTerabyte = uint64_t(1) << 40;
    struct {
        uint32_t position;
        uint64_t start, length, expected;
    } cases[] = {
        {500, 100, 900, 550},
        {1000, 100, 900, 999},  // the track's last byte, not the one after it
        {0, 100, 900, 100},
        {1, 100, 900, 100},  // 0.9 bytes in, truncated
        {333, 1764000, 35280000, 13512240},
        {1000, 7, 1, 7},                         // a one-byte track has only its first byte
        {500, 3, kTerabyte, 3 + kTerabyte / 2},  // no 32-bit step on the way
    };
    for (const auto &c : cases) {
        uint64_t byte = 0;
        ASSERT_TRUE(SeekTargetByte(c.position, c.start, c.length, &byte)) << c.position;
        EXPECT_EQ(byte, c.expected) << c.position << " in [" << c.start << ", +" << c.length << ")";
    }
}

TEST(TrackbarPosition, EmptyTrackGivesNoSeek)
{
    uint64_t byte = 42;
    EXPECT_FALSE(SeekTargetByte(500, 100, 0, &byte));
    EXPECT_EQ(byte, 42u);
}

}  // namespace
