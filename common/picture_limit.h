// The largest encoded picture taken from any source: a cover bigger than this is
// passed over like one that cannot be read, before any memory is set aside for it.
#pragma once
#include <stdint.h>

const uint32_t kMaxPictureBytes = 64u << 20;
