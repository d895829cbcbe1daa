// Where a press on one of the bar's trackbars puts the thumb, and which byte
// of the channel a dropped seek-bar thumb stands for. Portable: the trackbar
// procedure feeds it the control's rectangles and the track's stream window.
#pragma once
#include <stdint.h>

// The position (0..1000 scale, not clamped) that puts the thumb's centre under
// the pointer at x, for a channel from channelLeft to channelRight and a thumb
// thumbWidth wide; false when the channel is exactly as wide as the thumb.
bool PositionFromPointer(int x, int channelLeft, int channelRight, int thumbWidth, int32_t *position);

// The byte of the channel for a seek-bar position (0..1000) within a track of
// length bytes starting at start, never past the track's last byte; false when
// the length is 0.
bool SeekTargetByte(uint32_t position, uint64_t start, uint64_t length, uint64_t *byte);
