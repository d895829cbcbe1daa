// The entries of the first image file directory of a TIFF structure (a TIFF file,
// a JPEG's Exif block), read in the byte order its header names. Portable.
#pragma once
#include <cstddef>
#include <cstdint>

#include "art/tiff_bytes.h"
#include "common/byte_reader.h"

const uint16_t kTiffShort = 3, kTiffLong = 4;

struct TiffDirectory {
    TiffBytes tiff;
    uint64_t entries;     // offset of the first entry
    uint16_t entryCount;  // as the directory claims
};

struct TiffEntry {
    uint16_t tag, type;
    uint32_t count;
    uint32_t value;  // the first value of a SHORT or LONG entry, else 0
};

// True when bytes begin with a TIFF header's byte order, "II" or "MM", and 42 in it.
bool BeginsAsTiff(ByteRange bytes);
// The directory the header at the start of bytes points at; false when bytes do not
// begin as TIFF, or the directory's count of entries lies outside them.
bool OpenFirstTiffDirectory(ByteRange bytes, TiffDirectory *directory);
// Entry index, below entryCount; false when it runs past the end of the bytes.
bool ReadTiffEntry(const TiffDirectory &directory, uint16_t index, TiffEntry *entry);
