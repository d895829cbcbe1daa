// Base64 text in the standard alphabet, read as Vorbis comments hold pictures:
// whitespace anywhere is passed over and the padding at the end may be missing.
// Decoding goes a byte at a time, so that only the bytes wanted need memory.
#pragma once
#include <cstddef>
#include <cstdint>

#include "common/byte_reader.h"

// True with *decodedLength set to the number of bytes text decodes to; false when
// text holds any other byte, a character after the padding, padding after a whole
// group or more than its last group lacks, or a lone character in its last group.
bool MeasureBase64(ByteRange text, size_t *decodedLength);

// A read position in text that MeasureBase64 accepted.
struct Base64Cursor {
    ByteRange text;
    size_t at;      // the next character
    uint32_t bits;  // decoded bits not yet handed out, bitCount of them
    uint32_t bitCount;
};

Base64Cursor StartBase64(ByteRange text);
// Decodes the next count bytes into out; false when fewer are left.
bool ReadBase64(Base64Cursor *cursor, uint8_t *out, size_t count);
// Passes over the next count bytes; false when fewer are left.
bool SkipBase64(Base64Cursor *cursor, uint64_t count);
