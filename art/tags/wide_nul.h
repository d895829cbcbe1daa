// The end of UTF-16 text that a 16-bit zero ends, as ID3v2 descriptions and ASF
// picture strings are stored.
#pragma once
#include <cstddef>

#include "common/byte_reader.h"

// Offset of the first 16-bit zero at or after from, counted in 16-bit units from
// from, or the range's size when there is none.
inline size_t FindWideNul(ByteRange bytes, size_t from)
{
    for (size_t i = from; i < bytes.size && bytes.size - i >= 2; i += 2)
        if (bytes.data[i] == 0 && bytes.data[i + 1] == 0) return i;
    return bytes.size;
}
