#include "art/tags/id3v2_reader.h"

#include <cstring>

#include "art/tags/tag_alloc.h"
#include "common/byte_reader.h"

namespace {

const size_t kTagHeaderSize = 10;
const size_t kTagSizeOffset = 6;
const uint8_t kSyncsafeTopBit = 0x80;
const size_t kFrameHeaderSize = 10;
const uint8_t kTagUnsynchronised = 0x80;
const uint8_t kTagExtendedHeader = 0x40;
const uint16_t kFrameUnsynchronised = 0x02;
const char kApicId[] = "APIC";
const size_t kNotFound = SIZE_MAX;

enum TextEncoding : uint8_t { kLatin1 = 0, kUtf16 = 1, kUtf16BigEndian = 2, kUtf8 = 3 };

// The four bytes at offset as a syncsafe number; the top bits are not masked, as
// writers that forget to make sizes syncsafe are read the same way.
uint32_t Syncsafe(ByteRange bytes, size_t offset)
{
    return (uint32_t(bytes.U8(offset)) << 21) | (uint32_t(bytes.U8(offset + 1)) << 14) |
           (uint32_t(bytes.U8(offset + 2)) << 7) | bytes.U8(offset + 3);
}

// The tag size from its header; false when a size byte has its top bit set. Such a
// size is no syncsafe number, and the library that serves the tag refuses it too.
bool ReadTagSize(ByteRange header, uint32_t *size)
{
    for (size_t i = kTagSizeOffset; i < kTagHeaderSize; ++i)
        if (header.U8(i) & kSyncsafeTopBit) return false;
    *size = Syncsafe(header, kTagSizeOffset);
    return true;
}

bool Bit(uint8_t flags, int bit)
{
    return (flags >> bit) & 1;
}

// Bytes of the fields that the format flags add between a frame's header and its content.
uint32_t ExtraFieldsLength(uint8_t formatFlags, uint16_t version)
{
    if (version == kId3v23) return 4 * Bit(formatFlags, 7) + Bit(formatFlags, 6) + Bit(formatFlags, 5);
    return Bit(formatFlags, 6) + Bit(formatFlags, 2) + 4 * Bit(formatFlags, 0);
}

// Length of the extended header at the start of body, by the tag's version.
uint64_t ExtendedHeaderLength(ByteRange body, uint16_t version)
{
    if (version == kId3v24) return Syncsafe(body, 0);
    if (version == kId3v23) return uint64_t(body.U32BE(0)) + 4;
    return body.U32BE(0);
}

bool StartsFrame(uint8_t firstIdByte)
{
    return (firstIdByte >= '0' && firstIdByte <= '9') || (firstIdByte >= 'A' && firstIdByte <= 'Z');
}

struct FrameCursor {
    ByteRange region;
    uint16_t version;
    size_t position;
};

// Reads the frame at the cursor into *frame and moves past it; false when the scan
// ends there. A frame that does not fit in the region is dropped and ends the scan.
bool NextFrame(FrameCursor *cursor, ID3v2Frame *frame)
{
    const ByteRange &region = cursor->region;
    size_t at = cursor->position;
    if (at >= region.size || !StartsFrame(region.U8(at))) return false;
    if (!region.Has(at, kFrameHeaderSize)) return false;
    uint32_t size = cursor->version == kId3v24 ? Syncsafe(region, at + 4) : region.U32BE(at + 4);
    if (!region.Has(at + kFrameHeaderSize, size)) return false;
    uint8_t formatFlags = region.U8(at + 9);
    uint32_t skip = ExtraFieldsLength(formatFlags, cursor->version);
    if (skip > size) skip = size;
    memcpy(frame->id, region.data + at, sizeof frame->id);
    frame->size = size;
    frame->flags = uint16_t(region.U8(at + 8) << 8 | formatFlags);
    frame->content = region.data + at + kFrameHeaderSize + skip;
    frame->contentLength = size - skip;
    cursor->position = at + kFrameHeaderSize + size;
    return true;
}

// Copies the whole tag, undoes whole-tag unsynchronisation and passes over the
// extended header, leaving the frame region in the tag.
bool ReadBody(ID3v2Tag *tag, ByteRange whole)
{
    tag->copy = static_cast<uint8_t *>(TagAlloc(whole.size));
    if (!tag->copy) return false;
    memcpy(tag->copy, whole.data, whole.size);
    ByteRange body{tag->copy + kTagHeaderSize, whole.size - kTagHeaderSize};
    if (tag->version == kId3v23 && (tag->flags & kTagUnsynchronised)) {
        size_t decodedLength = 0;
        tag->decodedBody = RemoveUnsynchronisation(body.data, body.size, &decodedLength);
        if (!tag->decodedBody) return false;
        body = ByteRange{tag->decodedBody, decodedLength};
    }
    if (tag->flags & kTagExtendedHeader) {
        uint64_t skip = ExtendedHeaderLength(body, tag->version);
        body = skip < body.size ? body.Sub(size_t(skip), body.size) : body.Sub(body.size, 0);
    }
    tag->region = body.data;
    tag->size = uint32_t(body.size);
    return true;
}

bool BuildFrameTable(ID3v2Tag *tag)
{
    ByteRange region{tag->region, tag->size};
    FrameCursor counter{region, tag->version, 0};
    ID3v2Frame scratch;
    int32_t count = 0;
    while (NextFrame(&counter, &scratch)) ++count;
    tag->frames = static_cast<ID3v2Frame **>(TagAlloc(size_t(count) * sizeof(ID3v2Frame *)));
    if (!tag->frames) return false;
    tag->frameCount = count;
    FrameCursor builder{region, tag->version, 0};
    for (int32_t i = 0; i < count; ++i) {
        tag->frames[i] = static_cast<ID3v2Frame *>(TagAlloc(sizeof(ID3v2Frame)));
        if (!tag->frames[i]) return false;
        NextFrame(&builder, tag->frames[i]);
    }
    return true;
}

// Offset of the first 16-bit zero at or after from, counted in 16-bit units from
// from, or the range's size when there is none.
size_t FindWideNul(ByteRange bytes, size_t from)
{
    for (size_t i = from; i < bytes.size && bytes.size - i >= 2; i += 2)
        if (bytes.data[i] == 0 && bytes.data[i + 1] == 0) return i;
    return bytes.size;
}

// Offset of the picture bytes in an "APIC" frame's content: past the encoding, the
// MIME type, the picture type and the description. kNotFound when a string does not end.
size_t PictureOffset(ByteRange content)
{
    size_t mimeEnd = content.Find(1, 0);
    if (mimeEnd == content.size) return kNotFound;
    size_t description = mimeEnd + 2;
    switch (content.U8(0)) {
    case kLatin1:
    case kUtf8: {
        size_t end = content.Find(description, 0);
        return end == content.size ? kNotFound : end + 1;
    }
    case kUtf16:
    case kUtf16BigEndian: {
        size_t end = FindWideNul(content, description);
        return end == content.size ? kNotFound : end + 2;
    }
    default:
        return description <= content.size ? description : kNotFound;
    }
}

ApicPicture *CopyPicture(ByteRange bytes)
{
    ApicPicture *picture = static_cast<ApicPicture *>(TagAlloc(sizeof(ApicPicture)));
    if (!picture) return nullptr;
    picture->bytes = static_cast<uint8_t *>(TagAlloc(bytes.size));
    if (!picture->bytes) {
        TagFree(picture);
        return nullptr;
    }
    memcpy(picture->bytes, bytes.data, bytes.size);
    picture->length = uint32_t(bytes.size);
    return picture;
}

}  // namespace

ID3v2Tag *ParseID3v2Tag(const uint8_t *source)
{
    ByteRange header{source, kTagHeaderSize};
    uint32_t size = 0;
    if (!header.Equals(0, "ID3", 3) || !ReadTagSize(header, &size)) return nullptr;
    return ParseID3v2TagWithin(source, kTagHeaderSize + size);
}

ID3v2Tag *ParseID3v2TagWithin(const uint8_t *source, size_t available)
{
    ByteRange input{source, available};
    if (!input.Has(0, kTagHeaderSize) || !input.Equals(0, "ID3", 3)) return nullptr;
    uint16_t version = uint16_t(input.U8(3) << 8 | input.U8(4));
    if (version < kId3v23) return nullptr;
    uint32_t size = 0;
    if (!ReadTagSize(input, &size) || !input.Has(kTagHeaderSize, size)) return nullptr;
    ID3v2Tag *tag = static_cast<ID3v2Tag *>(TagAlloc(sizeof(ID3v2Tag)));
    if (!tag) return nullptr;
    tag->source = source;
    tag->version = version;
    tag->flags = input.U8(5);
    if (!ReadBody(tag, input.Sub(0, kTagHeaderSize + size)) || !BuildFrameTable(tag)) {
        FreeID3v2Tag(tag);
        return nullptr;
    }
    return tag;
}

const ID3v2Frame *FindID3v2Frame(const ID3v2Tag *tag, const char *id, int32_t start)
{
    if (!tag || start < 0) return nullptr;
    for (int32_t i = start; i < tag->frameCount; ++i)
        if (memcmp(tag->frames[i]->id, id, sizeof tag->frames[i]->id) == 0) return tag->frames[i];
    return nullptr;
}

ApicPicture *DecodeApicFrame(const ID3v2Frame *frame)
{
    if (!frame || memcmp(frame->id, kApicId, sizeof frame->id) != 0) return nullptr;
    ByteRange content{frame->content, frame->contentLength};
    uint8_t *decoded = nullptr;
    if (frame->flags & kFrameUnsynchronised) {
        size_t decodedLength = 0;
        decoded = RemoveUnsynchronisation(content.data, content.size, &decodedLength);
        if (!decoded) return nullptr;
        content = ByteRange{decoded, decodedLength};
    }
    size_t offset = PictureOffset(content);
    ApicPicture *picture = offset == kNotFound ? nullptr : CopyPicture(content.Sub(offset, content.size));
    TagFree(decoded);
    return picture;
}

uint8_t *RemoveUnsynchronisation(const uint8_t *input, size_t n, size_t *decodedLength)
{
    uint8_t *output = static_cast<uint8_t *>(TagAlloc(n));
    if (!output) return nullptr;
    size_t written = 0;
    for (size_t i = 0; i < n; ++i) {
        output[written++] = input[i];
        if (input[i] == 0xFF && i + 1 < n && input[i + 1] == 0x00) ++i;
    }
    *decodedLength = written;
    return output;
}

void FreeApicPicture(ApicPicture *picture)
{
    if (!picture) return;
    TagFree(picture->bytes);
    TagFree(picture);
}

void FreeID3v2Tag(ID3v2Tag *tag)
{
    if (!tag) return;
    for (int32_t i = 0; i < tag->frameCount; ++i) TagFree(tag->frames[i]);
    TagFree(tag->frames);
    TagFree(tag->decodedBody);
    TagFree(tag->copy);
    TagFree(tag);
}
