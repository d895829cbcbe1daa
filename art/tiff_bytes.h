// Numbers of a TIFF structure (a TIFF file, a JPEG's EXIF block) in the byte
// order its header names: "MM" big-endian, "II" little-endian.
#pragma once
#include <cstddef>
#include <cstdint>

#include "common/byte_reader.h"

struct TiffBytes {
    ByteRange bytes;
    bool bigEndian;

    uint16_t U16(size_t offset) const { return bigEndian ? bytes.U16BE(offset) : bytes.U16LE(offset); }
    uint32_t U32(size_t offset) const { return bigEndian ? bytes.U32BE(offset) : bytes.U32LE(offset); }
};
