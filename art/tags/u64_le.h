// The 64-bit little-endian fields of DSF chunks and ASF objects, read through the
// bounded cursor: 0 past its end, as its narrower fields are.
#pragma once
#include <cstdint>

#include "common/byte_reader.h"

inline uint64_t U64LE(ByteRange bytes, size_t offset)
{
    if (!bytes.Has(offset, 8)) return 0;
    return uint64_t(bytes.U32LE(offset)) | uint64_t(bytes.U32LE(offset + 4)) << 32;
}
