#include "art/tags/id3v2_reader.h"

#include <zlib.h>

#include <cstring>

#include "art/tags/picture_type.h"
#include "art/tags/tag_alloc.h"
#include "art/tags/wide_nul.h"
#include "common/picture_limit.h"

namespace {

const size_t kTagHeaderSize = 10;
const size_t kTagSizeOffset = 6;
const uint8_t kSyncsafeTopBit = 0x80;
const size_t kFrameHeaderSize = 10;
const size_t kFrameSizeOffset = 4;
const size_t kFrameStatusOffset = 8;
const size_t kFrameFormatOffset = 9;
const uint8_t kTagUnsynchronised = 0x80;
const uint8_t kTagExtendedHeader = 0x40;
const uint8_t kV22TagCompressed = 0x40;
const size_t kLengthFieldSize = 4;
// A 2.2 frame: a 3-character id and a 3-byte size, no flags.
const size_t kV22FrameHeaderSize = 6;
const size_t kV22FrameIdSize = 3;
const size_t kV22FrameSizeOffset = 3;

// Format flags of the 2.3 layout.
const uint8_t kV23Compressed = 0x80;
const uint8_t kV23Encrypted = 0x40;
const uint8_t kV23Grouped = 0x20;
// Format flags of the 2.4 layout.
const uint8_t kV24Grouped = 0x40;
const uint8_t kV24Compressed = 0x08;
const uint8_t kV24Encrypted = 0x04;
const uint8_t kV24DataLengthIndicator = 0x01;
// Under every version.
const uint8_t kFrameUnsynchronised = 0x02;

const char kApicId[] = "APIC";
// With its NUL, the four id bytes that a 2.2 picture frame is read with.
const char kPicId[] = "PIC";
// A "PIC" frame's image format ("JPG", "PNG", ...) in place of a MIME type.
const size_t kPicFormatEnd = 4;
const size_t kNotFound = SIZE_MAX;

// Room for an APIC frame's encoding, MIME type and description around the largest picture.
const size_t kMaxApicFields = 64 * 1024;
const size_t kMaxFrameContent = kMaxPictureBytes + kMaxApicFields;
// Deflate's stored blocks add 5 bytes to every 16 KiB, so compressed content of the
// largest frame stays below this.
const size_t kMaxCompressedContent = kMaxFrameContent + kMaxFrameContent / 1024 + 64;
// Deflate expands at most 1032 times, so a larger size than that is damage.
const size_t kMaxDeflateRatio = 1032;

enum TextEncoding : uint8_t { kLatin1 = 0, kUtf16 = 1, kUtf16BigEndian = 2, kUtf8 = 3 };

uint32_t Syncsafe(ByteRange bytes, size_t offset)
{
    return (uint32_t(bytes.U8(offset)) << 21) | (uint32_t(bytes.U8(offset + 1)) << 14) |
           (uint32_t(bytes.U8(offset + 2)) << 7) | bytes.U8(offset + 3);
}

bool IsSyncsafe(ByteRange bytes, size_t offset)
{
    for (size_t i = offset; i < offset + kLengthFieldSize; ++i)
        if (bytes.U8(i) & kSyncsafeTopBit) return false;
    return true;
}

// The tag size from its header; false when a size byte has its top bit set. Such a
// size is no syncsafe number, and the library that serves the tag refuses it too.
bool ReadTagSize(ByteRange header, uint32_t *size)
{
    if (!IsSyncsafe(header, kTagSizeOffset)) return false;
    *size = Syncsafe(header, kTagSizeOffset);
    return true;
}

bool IsV22(uint16_t version)
{
    return version < kId3v23;
}

bool UnsynchronisesWholeTag(uint16_t version)
{
    return version == kId3v23 || IsV22(version);
}

size_t FrameHeaderSize(uint16_t version)
{
    return IsV22(version) ? kV22FrameHeaderSize : kFrameHeaderSize;
}

const char *PictureFrameId(uint16_t version)
{
    return IsV22(version) ? kPicId : kApicId;
}

// A 2.4 frame size whose bytes are not syncsafe was written as a plain number, as
// some writers did for years.
uint32_t FrameSize(ByteRange region, size_t at, uint16_t version)
{
    if (IsV22(version)) return region.U24BE(at + kV22FrameSizeOffset);
    size_t field = at + kFrameSizeOffset;
    if (version == kId3v24 && IsSyncsafe(region, field)) return Syncsafe(region, field);
    return region.U32BE(field);
}

bool Has(uint8_t flags, uint8_t flag)
{
    return (flags & flag) != 0;
}

bool UsesV23Layout(uint16_t version)
{
    return version == kId3v23;
}

// Bytes of the fields that the format flags add between a frame's header and its content.
uint32_t ExtraFieldsLength(uint8_t formatFlags, uint16_t version)
{
    if (UsesV23Layout(version))
        return kLengthFieldSize * Has(formatFlags, kV23Compressed) + Has(formatFlags, kV23Encrypted) +
               Has(formatFlags, kV23Grouped);
    return Has(formatFlags, kV24Grouped) + Has(formatFlags, kV24Encrypted) +
           kLengthFieldSize * Has(formatFlags, kV24DataLengthIndicator);
}

// The decompressed size (2.3) or data length indicator (2.4) among the extra fields; 0 when none.
uint32_t DataLength(ByteRange extra, uint8_t formatFlags, uint16_t version)
{
    if (UsesV23Layout(version)) return Has(formatFlags, kV23Compressed) ? extra.U32BE(0) : 0;
    if (!Has(formatFlags, kV24DataLengthIndicator)) return 0;
    size_t at = Has(formatFlags, kV24Grouped) + Has(formatFlags, kV24Encrypted);
    return extra.Has(at, kLengthFieldSize) ? Syncsafe(extra, at) : 0;
}

bool IsCompressed(const ID3v2Frame &frame)
{
    return Has(uint8_t(frame.flags), UsesV23Layout(frame.version) ? kV23Compressed : kV24Compressed);
}

bool IsEncrypted(const ID3v2Frame &frame)
{
    return Has(uint8_t(frame.flags), UsesV23Layout(frame.version) ? kV23Encrypted : kV24Encrypted);
}

// Length of the extended header at the start of body, by the tag's version.
uint64_t ExtendedHeaderLength(ByteRange body, uint16_t version)
{
    if (version == kId3v24) return Syncsafe(body, 0);
    if (version == kId3v23) return uint64_t(body.U32BE(0)) + kLengthFieldSize;
    return body.U32BE(0);
}

bool StartsFrame(uint8_t firstIdByte)
{
    return (firstIdByte >= '0' && firstIdByte <= '9') || (firstIdByte >= 'A' && firstIdByte <= 'Z');
}

// Removes unsynchronisation from input into output; false when the decoded bytes
// would not fit in capacity.
bool DecodeUnsynchronised(ByteRange input, uint8_t *output, size_t capacity, size_t *written)
{
    size_t out = 0;
    for (size_t i = 0; i < input.size; ++i) {
        if (out == capacity) return false;
        output[out++] = input.data[i];
        if (input.data[i] == 0xFF && i + 1 < input.size && input.data[i + 1] == 0x00) ++i;
    }
    *written = out;
    return true;
}

// Decodes the whole-tag unsynchronised body, at most its first kMaxId3v2TagBytes bytes.
bool DecodeBody(ID3v2Tag *tag, ByteRange body)
{
    size_t capacity = body.size < kMaxId3v2TagBytes ? body.size : kMaxId3v2TagBytes;
    tag->decodedBody = static_cast<uint8_t *>(TagAlloc(capacity));
    if (!tag->decodedBody) return false;
    size_t written = 0;
    if (!DecodeUnsynchronised(body, tag->decodedBody, capacity, &written)) written = capacity;
    tag->region = ByteRange{tag->decodedBody, written};
    return true;
}

// Offset of the description in a picture frame's content: past the encoding, the
// MIME type ("APIC") or image format ("PIC") and the picture type. kNotFound when the
// MIME type does not end.
size_t DescriptionOffset(ByteRange content, uint16_t version)
{
    if (IsV22(version)) return kPicFormatEnd + 1;
    size_t mimeEnd = content.Find(1, 0);
    return mimeEnd == content.size ? kNotFound : mimeEnd + 2;
}

// Offset of the picture bytes in a picture frame's content: past the description
// that begins at description. kNotFound when it does not end.
size_t PictureOffset(ByteRange content, size_t description)
{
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

// The frame's content as the picture is read from it: decoded into *owned when the
// frame is unsynchronised or compressed, every buffer bounded by the picture cap.
bool DecodeContent(const ID3v2Frame &frame, ByteRange *content, uint8_t **owned)
{
    *content = ByteRange{frame.content, frame.contentLength};
    bool compressed = IsCompressed(frame);
    if (frame.flags & kFrameUnsynchronised) {
        size_t limit = compressed ? kMaxCompressedContent : kMaxFrameContent;
        size_t capacity = content->size < limit ? content->size : limit;
        *owned = static_cast<uint8_t *>(TagAlloc(capacity));
        size_t written = 0;
        if (!*owned || !DecodeUnsynchronised(*content, *owned, capacity, &written)) return false;
        *content = ByteRange{*owned, written};
    }
    if (!compressed) return true;
    uLongf inflatedLength = frame.dataLength;
    if (!inflatedLength || inflatedLength > kMaxFrameContent || inflatedLength / kMaxDeflateRatio > content->size)
        return false;
    uint8_t *inflated = static_cast<uint8_t *>(TagAlloc(inflatedLength));
    if (!inflated) return false;
    uLong consumed = uLong(content->size);
    int result = uncompress2(inflated, &inflatedLength, content->data, &consumed);
    TagFree(*owned);
    *owned = inflated;
    *content = ByteRange{inflated, inflatedLength};
    return result == Z_OK;
}

// A picture in the body that whole-tag unsynchronisation decoded takes that body
// over, so that it is not copied again; the tag then has no frames left.
void TakeDecodedBody(ID3v2Tag *tag, ApicPicture *picture)
{
    memmove(tag->decodedBody, picture->bytes, picture->length);
    picture->owned = tag->decodedBody;
    picture->bytes = tag->decodedBody;
    tag->decodedBody = nullptr;
    tag->region = ByteRange{nullptr, 0};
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
    uint8_t flags = input.U8(5);
    if (version < kId3v22 || (IsV22(version) && (flags & kV22TagCompressed))) return nullptr;
    uint32_t size = 0;
    if (!ReadTagSize(input, &size) || !input.Has(kTagHeaderSize, size)) return nullptr;
    ID3v2Tag *tag = static_cast<ID3v2Tag *>(TagAlloc(sizeof(ID3v2Tag)));
    if (!tag) return nullptr;
    tag->version = version;
    tag->flags = flags;
    tag->region = input.Sub(kTagHeaderSize, size);
    if (UnsynchronisesWholeTag(version) && (flags & kTagUnsynchronised) && !DecodeBody(tag, tag->region)) {
        FreeID3v2Tag(tag);
        return nullptr;
    }
    if (!IsV22(version) && (flags & kTagExtendedHeader)) {
        uint64_t skip = ExtendedHeaderLength(tag->region, version);
        tag->region = tag->region.Sub(skip < tag->region.size ? size_t(skip) : tag->region.size, tag->region.size);
    }
    return tag;
}

bool NextID3v2Frame(const ID3v2Tag *tag, ID3v2FrameCursor *cursor, ID3v2Frame *frame)
{
    if (!tag || cursor->framesRead >= kMaxId3v2Frames) return false;
    const ByteRange &region = tag->region;
    size_t at = cursor->position;
    size_t headerSize = FrameHeaderSize(tag->version);
    if (at >= region.size || !StartsFrame(region.U8(at)) || !region.Has(at, headerSize)) return false;
    uint32_t size = FrameSize(region, at, tag->version);
    if (!region.Has(at + headerSize, size)) return false;
    bool v22 = IsV22(tag->version);
    uint8_t formatFlags = v22 ? 0 : region.U8(at + kFrameFormatOffset);
    uint8_t statusFlags = v22 ? 0 : region.U8(at + kFrameStatusOffset);
    ByteRange body = region.Sub(at + headerSize, size);
    uint32_t skip = ExtraFieldsLength(formatFlags, tag->version);
    if (skip > size) skip = size;
    memset(frame->id, 0, sizeof frame->id);
    memcpy(frame->id, region.data + at, v22 ? kV22FrameIdSize : sizeof frame->id);
    frame->size = size;
    frame->flags = uint16_t(statusFlags << 8 | formatFlags);
    frame->version = tag->version;
    frame->content = body.data + skip;
    frame->contentLength = size - skip;
    frame->dataLength = DataLength(body.Sub(0, skip), formatFlags, tag->version);
    cursor->position = at + headerSize + size;
    ++cursor->framesRead;
    return true;
}

bool FindID3v2Frame(const ID3v2Tag *tag, const char *id, ID3v2FrameCursor *cursor, ID3v2Frame *frame)
{
    while (NextID3v2Frame(tag, cursor, frame))
        if (memcmp(frame->id, id, sizeof frame->id) == 0) return true;
    return false;
}

ApicPicture *DecodeApicFrame(const ID3v2Frame *frame)
{
    if (!frame || memcmp(frame->id, PictureFrameId(frame->version), sizeof frame->id) != 0 || IsEncrypted(*frame))
        return nullptr;
    ByteRange content = {};
    uint8_t *owned = nullptr;
    size_t description =
        DecodeContent(*frame, &content, &owned) ? DescriptionOffset(content, frame->version) : kNotFound;
    size_t offset = description == kNotFound ? kNotFound : PictureOffset(content, description);
    ByteRange bytes = offset == kNotFound ? ByteRange{} : content.Sub(offset, content.size);
    ApicPicture *picture = nullptr;
    if (bytes.size && bytes.size <= kMaxPictureBytes)
        picture = static_cast<ApicPicture *>(TagAlloc(sizeof(ApicPicture)));
    if (!picture) {
        TagFree(owned);
        return nullptr;
    }
    // Read before the picture moves over the fields.
    picture->pictureType = content.U8(description - 1);
    if (owned) memmove(owned, bytes.data, bytes.size);
    picture->owned = owned;
    picture->bytes = owned ? owned : bytes.data;
    picture->length = uint32_t(bytes.size);
    return picture;
}

ApicPicture *FindFrontCoverApic(ID3v2Tag *tag)
{
    if (!tag) return nullptr;
    ID3v2FrameCursor cursor = {};
    ID3v2Frame frame;
    ID3v2Frame firstWithPicture;
    bool anyPicture = false;
    ApicPicture *chosen = nullptr;
    while (FindID3v2Frame(tag, PictureFrameId(tag->version), &cursor, &frame)) {
        ApicPicture *picture = DecodeApicFrame(&frame);
        if (!picture) continue;
        if (picture->pictureType == kFrontCoverPictureType) {
            chosen = picture;
            break;
        }
        if (!anyPicture) firstWithPicture = frame;
        anyPicture = true;
        FreeApicPicture(picture);
    }
    if (!chosen && anyPicture) chosen = DecodeApicFrame(&firstWithPicture);
    if (chosen && !chosen->owned && tag->decodedBody) TakeDecodedBody(tag, chosen);
    return chosen;
}

uint8_t *RemoveUnsynchronisation(const uint8_t *input, size_t n, size_t *decodedLength)
{
    uint8_t *output = static_cast<uint8_t *>(TagAlloc(n));
    if (!output) return nullptr;
    DecodeUnsynchronised(ByteRange{input, n}, output, n, decodedLength);
    return output;
}

void FreeApicPicture(ApicPicture *picture)
{
    if (!picture) return;
    TagFree(picture->owned);
    TagFree(picture);
}

void FreeID3v2Tag(ID3v2Tag *tag)
{
    if (!tag) return;
    TagFree(tag->decodedBody);
    TagFree(tag);
}
