// The scale on which the host's volume and seek controls and the bar's two
// trackbars hold their positions: 0..1000.
#pragma once
#include <stdint.h>

const uint32_t kPositionScale = 1000;

// A position read or received from a control, brought into 0..kPositionScale.
inline int32_t ClampToPositionScale(int32_t position)
{
    return position < 0 ? 0 : position > int32_t(kPositionScale) ? int32_t(kPositionScale) : position;
}
