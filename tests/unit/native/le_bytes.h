// Little-endian fields for crafted DSF chunks and ASF objects.
#pragma once
#include <cstdint>

#include "tests/unit/native/tag_test_bytes.h"

inline Bytes Le(uint64_t n, int bytes)
{
    Bytes out;
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(n >> (8 * i)));
    return out;
}
