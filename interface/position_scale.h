// The scale on which the host's volume and seek controls and the bar's two
// trackbars hold their positions: 0..1000.
#pragma once
#include <stdint.h>

const uint32_t kPositionScale = 1000;
