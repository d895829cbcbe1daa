// The ID3v2 tag of a DSF file (DSD audio), which the audio library does not hand
// over: the file begins with the "DSD " chunk, whose bytes 20 to 27 give the offset
// of the tag near the file's end, or 0.
#pragma once
#include <cstddef>
#include <cstdint>

#include "art/tags/file_reader.h"

// The "DSD " chunk that the head check reads before anything else.
const size_t kDsfHeadSize = 28;

// The file's bytes from the tag's offset to its end, at most kMaxId3v2TagBytes of
// them, in a block from TagAlloc for the caller to free, and their count in *length.
// Null, with no more read than the head, when the file is no DSF file; null too when
// the offset is 0, lies within the head or past the file's end, the bytes there do
// not begin "ID3", or no memory is left.
uint8_t *ReadDsfTag(const FileReader &file, size_t *length);
