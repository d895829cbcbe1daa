// Reads every byte of a range that a reader handed back, so that a range reaching
// outside its input shows under AddressSanitizer.
#pragma once
#include <cstddef>
#include <cstdint>

inline volatile uint8_t gTouchedBytes;

inline size_t TouchBytes(const uint8_t *bytes, size_t length)
{
    for (size_t i = 0; i < length; ++i) gTouchedBytes ^= bytes[i];
    return length;
}
