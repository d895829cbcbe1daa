// Finds the cover picture of an MP4 file held in memory: the payload of the first
// "data" atom inside the first "covr" atom that holds a picture, by a depth-first
// walk of the atoms. An empty "data" atom holds none.
#pragma once
#include <cstddef>
#include <cstdint>

#include "common/byte_reader.h"

// Bounds that keep the walk short and within the stack on a damaged file.
const int kMaxAtomDepth = 64;
const uint32_t kMaxAtomCount = 50000;

struct AtomWalk {
    uint32_t atomCount;  // atoms read so far, over all levels
    ByteRange cover;     // the first cover found; data is null while there is none
};

// Reads one level of atoms laid end to end in level, descending into containers.
// An atom that is damaged (size 0, 1, below its header or its children's offset, or
// past the level's end) ends the level; what was found before it is kept.
void WalkAtoms(ByteRange level, uint32_t parentType, int depth, AtomWalk *walk);
// True when file begins with an "ftyp" atom; *cover then holds the file's first
// cover, with a null data pointer when it has none.
bool FindMp4Cover(ByteRange file, ByteRange *cover);
// The length of the head that BeginsAsMp4 looks at.
const size_t kMp4HeadSize = 8;
// False when a file beginning with head is refused as no MP4 file: its first atom is no "ftyp".
bool BeginsAsMp4(ByteRange head);
