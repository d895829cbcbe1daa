// The value BASS answers for a channel position it cannot give; without
// windows.h, so that the portable position arithmetic shares it.
#pragma once
#include <stdint.h>

const uint64_t kBassPositionError = ~uint64_t(0);
