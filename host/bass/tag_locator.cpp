#include "host/bass/tag_locator.h"

namespace {

const size_t kId3v2HeaderSize = 10;
const size_t kId3v2FooterSize = 10;
const uint8_t kId3v2LowestVersion = 2;
const uint8_t kId3v2HighestVersion = 4;
const uint8_t kId3v2FooterFlag = 0x10;
const uint8_t kSyncsafeHighBit = 0x80;

const size_t kFlacMarkerSize = 4;
const size_t kFlacBlockHeaderSize = 4;
const uint8_t kFlacLastBlockFlag = 0x80;
const uint8_t kFlacBlockTypeMask = 0x7F;
const uint8_t kFlacPictureBlock = 6;
// Real files hold a handful of metadata blocks; a longer chain is damage.
const size_t kMaxFlacBlocks = 4096;

const size_t kApeFooterSize = 32;
const size_t kApeTagSizeField = 12;
const size_t kApeItemCountField = 16;
const size_t kApeItemHeaderSize = 8;
// Two bits hold the item kind, so flags of 3 still mean binary while 4 and 6 do not.
const uint32_t kApeItemKindMask = 0x6;
const uint32_t kApeBinaryKind = 0x2;
const uint32_t kMaxApeItems = 4096;
const size_t kId3v1Size = 128;

// RIFF (WAV, little-endian sizes) and IFF (AIFF, big-endian sizes) files: a 12-byte
// header, then chunks of an id, a 32-bit size and the data, padded to an even length.
const size_t kChunkFileHeaderSize = 12;
const size_t kChunkHeaderSize = 8;
// Real files hold a handful of chunks; a longer chain is damage.
const size_t kMaxChunks = 4096;

const size_t kU32Size = 4;
// Width, height, colour depth and palette size of a FLAC picture.
const size_t kPictureDimensionsSize = 4 * kU32Size;

// Reads a 32-bit big-endian count and the count bytes after it, at *at within block.
bool ReadCountedBytes(ByteRange block, size_t *at, size_t *offset, size_t *length)
{
    if (!block.Has(*at, kU32Size)) return false;
    // With *at at 4 and a count of 9, the bytes span 8 to 16 and *at moves on to 17. Nothing is
    // written to the outputs until both checks pass.
    size_t count = block.U32BE(*at);
    size_t start = *at + kU32Size;
    if (!block.Has(start, count)) return false;
    *offset = start;
    *length = count;
    *at = start + count;
    return true;
}

// Splits one PICTURE block's body; base is the body's offset in the file.
bool ReadFlacPicture(ByteRange body, size_t base, FlacPictureSpan *picture)
{
    if (!body.Has(0, kU32Size)) return false;
    picture->pictureType = body.U32BE(0);
    size_t at = kU32Size;
    if (!ReadCountedBytes(body, &at, &picture->mimeOffset, &picture->mimeLength)) return false;
    if (!ReadCountedBytes(body, &at, &picture->descriptionOffset, &picture->descriptionLength)) return false;
    if (!body.Has(at, kPictureDimensionsSize)) return false;
    picture->width = body.U32BE(at);
    picture->height = body.U32BE(at + kU32Size);
    picture->depth = body.U32BE(at + 2 * kU32Size);
    picture->colors = body.U32BE(at + 3 * kU32Size);
    at += kPictureDimensionsSize;
    if (!ReadCountedBytes(body, &at, &picture->dataOffset, &picture->dataLength)) return false;
    // The offsets so far count from the block's body; adding base makes them count from the start
    // of the file, as callers index it.
    picture->mimeOffset += base;
    picture->descriptionOffset += base;
    picture->dataOffset += base;
    return true;
}

// Offset of the APEv2 footer: at the file's end, or just before an ID3v1 tag; size when none.
size_t FindApeFooter(ByteRange file)
{
    if (file.size >= kApeFooterSize && file.Equals(file.size - kApeFooterSize, "APETAGEX", 8))
        return file.size - kApeFooterSize;
    // The size tests keep the unsigned subtractions from wrapping. In a 1000-byte file ending in
    // an ID3v1 tag, the footer is looked for at 840.
    if (file.size >= kId3v1Size + kApeFooterSize && file.Equals(file.size - kId3v1Size, "TAG", 3) &&
        file.Equals(file.size - kId3v1Size - kApeFooterSize, "APETAGEX", 8))
        return file.size - kId3v1Size - kApeFooterSize;
    return file.size;
}

struct ChunkFormat {
    const char *marker;    // the file's first four bytes
    const char *forms[2];  // what the bytes at 8 may say
    bool bigEndian;
    const char *tagIds[2];  // the ids of the chunk that holds an ID3v2 tag
};

const ChunkFormat kChunkFormats[] = {
    {"RIFF", {"WAVE", "WAVE"}, false, {"id3 ", "ID3 "}},
    {"FORM", {"AIFF", "AIFC"}, true, {"ID3 ", "ID3 "}},
};

bool EqualsAny(ByteRange file, size_t offset, const char *const (&texts)[2])
{
    return file.Equals(offset, texts[0], 4) || file.Equals(offset, texts[1], 4);
}

// The ID3v2 tag in the first tag chunk of a chunked file that holds one.
Id3v2Span FindTagChunk(ByteRange file, const ChunkFormat &format)
{
    size_t at = kChunkFileHeaderSize;
    for (size_t chunk = 0; chunk < kMaxChunks && file.Has(at, kChunkHeaderSize); ++chunk) {
        uint32_t size = format.bigEndian ? file.U32BE(at + 4) : file.U32LE(at + 4);
        size_t data = at + kChunkHeaderSize;
        if (!file.Has(data, size)) break;
        if (EqualsAny(file, at, format.tagIds)) {
            size_t length = LocateId3v2Tag(file.Sub(data, size));
            if (length) return Id3v2Span{data, length};
        }
        at = data + size + (size & 1);
    }
    return Id3v2Span{0, 0};
}

}  // namespace

Id3v2Span LocateServedId3v2Tag(ByteRange file)
{
    if (size_t length = LocateId3v2Tag(file)) return Id3v2Span{0, length};
    for (const ChunkFormat &format : kChunkFormats)
        if (file.Equals(0, format.marker, 4) && EqualsAny(file, 8, format.forms)) return FindTagChunk(file, format);
    return Id3v2Span{0, 0};
}

size_t LocateId3v2Tag(ByteRange file)
{
    if (!file.Equals(0, "ID3", 3)) return 0;
    uint8_t version = file.U8(3);
    if (version < kId3v2LowestVersion || version > kId3v2HighestVersion) return 0;
    size_t size = 0;
    for (size_t i = 6; i < kId3v2HeaderSize; ++i) {
        if (file.U8(i) & kSyncsafeHighBit) return 0;
        // Each size byte carries 7 bits: 00 00 02 01 is 2 * 128 + 1 = 257, which makes a length of
        // 267 with the header.
        size = (size << 7) | file.U8(i);
    }
    size_t length = kId3v2HeaderSize + size;
    if (version == 4 && (file.U8(5) & kId3v2FooterFlag)) length += kId3v2FooterSize;
    // A tag that claims more than the file holds counts as absent, so callers may read length
    // bytes from the start.
    return file.Has(0, length) ? length : 0;
}

std::vector<FlacPictureSpan> LocateFlacPictures(ByteRange file)
{
    // Some taggers put an ID3v2 tag in front of the "fLaC" marker.
    size_t offset = LocateId3v2Tag(file);
    if (!file.Equals(offset, "fLaC", kFlacMarkerSize)) return {};
    offset += kFlacMarkerSize;
    std::vector<FlacPictureSpan> pictures;
    for (size_t block = 0; block < kMaxFlacBlocks; ++block) {
        if (!file.Has(offset, kFlacBlockHeaderSize)) return {};
        uint8_t header = file.U8(offset);
        size_t body = offset + kFlacBlockHeaderSize;
        size_t length = file.U24BE(offset + 1);
        if (!file.Has(body, length)) return {};
        if ((header & kFlacBlockTypeMask) == kFlacPictureBlock) {
            FlacPictureSpan picture;
            if (!ReadFlacPicture(file.Sub(body, length), body, &picture)) return {};
            pictures.push_back(picture);
        }
        if (header & kFlacLastBlockFlag) return pictures;
        offset = body + length;
    }
    return {};
}

std::vector<ApeBinarySpan> LocateApeBinaryItems(ByteRange file)
{
    size_t footer = FindApeFooter(file);
    if (footer == file.size) return {};
    size_t tagEnd = footer + kApeFooterSize;
    size_t tagSize = file.U32LE(footer + kApeTagSizeField);
    uint32_t itemCount = file.U32LE(footer + kApeItemCountField);
    // The tag size counts the items and the footer, so 32 is the least; the upper bound keeps the
    // next subtraction from wrapping. With tagEnd 1000 and size 132, the items run from 868 to
    // 967.
    if (tagSize < kApeFooterSize || tagSize > tagEnd || itemCount > kMaxApeItems) return {};
    size_t base = tagEnd - tagSize;
    ByteRange items = file.Sub(base, tagSize - kApeFooterSize);
    std::vector<ApeBinarySpan> binaries;
    size_t at = 0;
    for (uint32_t item = 0; item < itemCount; ++item) {
        if (!items.Has(at, kApeItemHeaderSize)) return {};
        size_t valueLength = items.U32LE(at);
        uint32_t flags = items.U32LE(at + kU32Size);
        size_t key = at + kApeItemHeaderSize;
        size_t keyEnd = items.Find(key, 0);
        if (keyEnd == items.size) return {};
        size_t value = keyEnd + 1;
        if (!items.Has(value, valueLength)) return {};
        if ((flags & kApeItemKindMask) == kApeBinaryKind)
            binaries.push_back(ApeBinarySpan{base + key, base + value, valueLength});
        // Items of other kinds are stepped over too, their lengths having passed the same check.
        at = value + valueLength;
    }
    return binaries;
}
