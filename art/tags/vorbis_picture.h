// The cover picture held in a stream's Vorbis comments (Ogg Vorbis, Opus), as BASS
// serves them: NUL-ended UTF-8 strings "KEY=value", the last followed by an empty
// string. A METADATA_BLOCK_PICTURE comment holds a FLAC picture block in base64, a
// COVERART comment the base64 of the picture alone; keys match in any letter case.
#pragma once
#include <cstddef>
#include <cstdint>

#include "common/byte_reader.h"

struct VorbisPicture {
    uint8_t *bytes;  // owned, from TagAlloc; a caller may take it over and leave null
    uint32_t length;
};

// The length of the comment block at comments, its closing empty string included;
// the caller guarantees that the block is closed so.
size_t VorbisCommentsLength(const char *comments);
// The first METADATA_BLOCK_PICTURE picture of type 3 (front cover), else the first
// that decodes, else the first COVERART picture that decodes. The scan stops at an
// empty string or at the end of comments; a comment not ended within them is passed
// over. A picture decodes when its value is base64, its lengths fit in the decoded
// bytes and it holds 1 to kMaxPictureBytes bytes. Null when none does, or no memory
// is left.
VorbisPicture *FindVorbisPicture(ByteRange comments);
// Accepts null.
void FreeVorbisPicture(VorbisPicture *picture);
