// The Header Object at the start of an ASF file (WMA, WMV), read from the file: the
// objects that hold the file's attributes, its pictures among them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "art/tags/file_reader.h"
#include "common/picture_limit.h"

// The Header Object's own fields: its GUID, its 64-bit size, the count of the
// objects inside it and two reserved bytes. Its objects follow them.
const size_t kAsfHeadSize = 30;
// The most of a header that is read: the largest picture and the objects beside it.
const uint32_t kMaxAsfHeaderBytes = kMaxPictureBytes + (1u << 20);

// The Header Object's bytes as far as it declares, at most kMaxAsfHeaderBytes of
// them, in a block from TagAlloc for the caller to free, and their count in *length.
// Null, with no more read than the head, when the file does not begin with the
// Header Object's GUID or its size is less than its own fields or more than the file;
// null too when no memory is left.
uint8_t *ReadAsfHeader(const FileReader &file, size_t *length);
