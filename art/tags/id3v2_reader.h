// Reads an ID3v2.2, ID3v2.3 or ID3v2.4 tag where it lies in memory: its frames one
// after another, without a table, and the picture of an "APIC" frame ("PIC" in 2.2).
// Nothing of the tag is copied, except a body that whole-tag unsynchronisation makes
// the reader decode.
#pragma once
#include <cstddef>
#include <cstdint>

#include "common/byte_reader.h"
#include "common/picture_limit.h"

// Every revision of 2.2 is read as 2.2; from 2.3 on the whole version word counts.
const uint16_t kId3v22 = 0x0200;
const uint16_t kId3v23 = 0x0300;
const uint16_t kId3v24 = 0x0400;
// Real tags hold a few dozen frames; the frames after this many are not read.
const uint32_t kMaxId3v2Frames = 4096;
// The most of a tag that is read: the largest picture, its fields and the frames
// before it. A whole-tag unsynchronised body is decoded this far, and a tag that the
// band reads from a file itself is read this far.
const uint32_t kMaxId3v2TagBytes = kMaxPictureBytes + (1u << 20);

struct ID3v2Frame {
    uint8_t id[4];           // the id bytes as stored; a 2.2 frame's three, then a NUL
    uint32_t size;           // bytes after the frame header
    uint16_t flags;          // status flags * 256 + format flags
    uint16_t version;        // the tag's version word, which decides the flags' layout
    const uint8_t *content;  // in the tag, past the extra fields
    uint32_t contentLength;  // size less the extra fields
    uint32_t dataLength;     // the decompressed size or data length indicator; 0 when none
};

struct ID3v2Tag {
    uint16_t version;  // major version * 256 + revision
    uint8_t flags;
    uint8_t *decodedBody;  // owned: the body after whole-tag unsynchronisation, or null
    ByteRange region;      // the frames: in the source, or in decodedBody
};

// Where a scan of the frames stands; a zero-filled cursor starts at the first frame.
struct ID3v2FrameCursor {
    size_t position;
    uint32_t framesRead;
};

struct ApicPicture {
    // Owned: the frame's decoded content with the picture moved to its start, for a
    // frame that had to be decoded (released with TagFree, so a caller may take it
    // over); null when the bytes lie in the tag.
    uint8_t *owned;
    const uint8_t *bytes;
    uint32_t length;
    uint8_t pictureType;
};

// The tag at source; the caller guarantees that the whole tag (its 10-byte header and
// the size it declares) is readable and stays so while the tag is in use. Null when
// it is not an ID3v2.3 tag or later, or when a byte of its size has the top bit set.
ID3v2Tag *ParseID3v2Tag(const uint8_t *source);
// The same for a tag of which only available bytes are readable: null when the
// declared tag does not fit in them.
ID3v2Tag *ParseID3v2TagWithin(const uint8_t *source, size_t available);
// The frame at the cursor, moving the cursor past it; false when the scan ends: at
// padding, a damaged frame, the region's end or kMaxId3v2Frames frames.
bool NextID3v2Frame(const ID3v2Tag *tag, ID3v2FrameCursor *cursor, ID3v2Frame *frame);
// The next frame from the cursor on whose four id bytes equal id.
bool FindID3v2Frame(const ID3v2Tag *tag, const char *id, ID3v2FrameCursor *cursor, ID3v2Frame *frame);
// The picture of an "APIC" frame, or of a "PIC" frame in a 2.2 tag, decompressed and
// decoded as its flags say; null for any other frame, an encrypted or damaged one, an empty picture and one over
// kMaxPictureBytes. It lives no longer than its tag.
ApicPicture *DecodeApicFrame(const ID3v2Frame *frame);
// The first "APIC" ("PIC" in 2.2) picture of the front cover, else the first such
// picture; frames that give no picture are passed over. At most one picture is decoded at a time. A
// picture in a body that whole-tag unsynchronisation decoded takes that body over,
// and the tag then has no frames left.
ApicPicture *FindFrontCoverApic(ID3v2Tag *tag);
// A new buffer holding the n bytes at input with each 0x00 that follows a 0xFF
// removed, and its length in *decodedLength; null when no memory is left.
uint8_t *RemoveUnsynchronisation(const uint8_t *input, size_t n, size_t *decodedLength);
void FreeApicPicture(ApicPicture *picture);
void FreeID3v2Tag(ID3v2Tag *tag);
