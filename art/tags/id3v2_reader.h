// Reads an ID3v2.3 or ID3v2.4 tag held in memory: a table of its frames, lookup
// of a frame by id, and the picture bytes of an "APIC" frame.
#pragma once
#include <cstddef>
#include <cstdint>

const uint16_t kId3v23 = 0x0300;
const uint16_t kId3v24 = 0x0400;

struct ID3v2Frame {
    uint8_t id[4];           // the id bytes as stored
    uint32_t size;           // as read from the frame header
    uint16_t flags;          // status flags * 256 + format flags
    const uint8_t *content;  // into the tag's copy or decoded body, past the extra fields
    uint32_t contentLength;  // size less the extra fields
};

struct ID3v2Tag {
    const uint8_t *source;  // read only while parsing
    uint8_t *copy;          // owned: the header and the size bytes after it
    uint16_t version;       // major version * 256 + revision
    uint8_t flags;
    uint32_t size;          // length of the frame region
    uint8_t *decodedBody;   // owned: the body after whole-tag unsynchronisation, or null
    const uint8_t *region;  // the first frame
    int32_t frameCount;
    ID3v2Frame **frames;  // owned, in tag order
};

struct ApicPicture {
    uint8_t *bytes;  // owned copy
    uint32_t length;
};

// The tag at source; the caller guarantees that the whole tag (its 10-byte header and
// the size it declares) is readable. Null when it is not an ID3v2.3 tag or later, or
// when a byte of its size has the top bit set.
ID3v2Tag *ParseID3v2Tag(const uint8_t *source);
// The same for a tag of which only available bytes are readable: null when the
// declared tag does not fit in them.
ID3v2Tag *ParseID3v2TagWithin(const uint8_t *source, size_t available);
// The first frame at table index start or later whose four id bytes equal id.
const ID3v2Frame *FindID3v2Frame(const ID3v2Tag *tag, const char *id, int32_t start);
// The picture of an "APIC" frame; null for any other frame or a damaged one.
ApicPicture *DecodeApicFrame(const ID3v2Frame *frame);
// A new buffer holding the n bytes at input with each 0x00 that follows a 0xFF
// removed, and its length in *decodedLength; null when no memory is left.
uint8_t *RemoveUnsynchronisation(const uint8_t *input, size_t n, size_t *decodedLength);
void FreeApicPicture(ApicPicture *picture);
void FreeID3v2Tag(ID3v2Tag *tag);
