/*
 * Integer arithmetic that maps a pointer's x to a scale position, and a scale position to a byte
 * of the channel.
 */
#include "bar/trackbar_position.h"

#include "interface/position_scale.h"

bool PositionFromPointer(int x, int channelLeft, int channelRight, int thumbWidth, int32_t *position)
{
    int32_t divisor = channelRight - channelLeft - thumbWidth;
    if (divisor == 0) return false;
    int32_t clamped = x < channelLeft ? channelLeft : x > channelRight ? channelRight : x;
    // With a channel from 10 to 220 and a thumb 10 wide, the centre starts at 15 and x = 115 gives
    // 100 * 1000 / 200 = 500.
    int32_t thumbCentre = channelLeft + thumbWidth / 2;
    *position = (clamped - thumbCentre) * int32_t(kPositionScale) / divisor;
    return true;
}

bool SeekTargetByte(uint32_t position, uint64_t start, uint64_t length, uint64_t *byte)
{
    if (length == 0) return false;
    uint64_t offset = uint64_t(position) * length / kPositionScale;
    // Position 1000 yields an offset equal to length, one past the end.
    if (offset >= length) offset = length - 1;
    *byte = start + offset;
    return true;
}
