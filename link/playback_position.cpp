#include "link/playback_position.h"

#include "interface/bass_position.h"

uint32_t SeekBarPosition(uint64_t position, uint64_t start, uint64_t length)
{
    if (position == kBassPositionError || position < start) return 0;
    uint64_t played = position - start;
    if (played >= length) return kPositionScale;
    return uint32_t(played * kPositionScale / length);
}
