// Turning the channel's byte position into the seek bar's 0..1000 scale.
#pragma once
#include <stdint.h>

#include "interface/position_scale.h"

// Per mille of the track played, rounded down, for a track of length bytes
// starting at start in the channel. A position before the track, or the
// library's error value, shows as 0; one past the end as the full scale.
// length must not be 0 (the seek bar is not moved then).
uint32_t SeekBarPosition(uint64_t position, uint64_t start, uint64_t length);
