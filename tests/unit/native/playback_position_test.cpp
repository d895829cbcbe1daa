#include "link/playback_position.h"

#include <gtest/gtest.h>

#include "interface/bass_position.h"

namespace {

TEST(PlaybackPosition, PerMilleOfTheTrackRoundedDown)
{
    struct {
        uint64_t position, start, length;
        uint32_t expected;
    } cases[] = {
        {100, 100, 900, 0},      // at the start
        {1000, 100, 900, 1000},  // at the end
        {5000, 100, 900, 1000},  // beyond the end: the full scale
        {2500, 1000, 3000, 500},
        {1000 + 2999, 1000, 3000, 999},   // 999.7 per mille shows 999
        {50, 100, 900, 0},                // before the track's start
        {kBassPositionError, 0, 900, 0},  // the library's error value
    };
    for (const auto &c : cases)
        EXPECT_EQ(SeekBarPosition(c.position, c.start, c.length), c.expected)
            << c.position << " in [" << c.start << ", +" << c.length << ")";
}

}  // namespace
