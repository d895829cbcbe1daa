#include "art/tags/dsf_reader.h"

#include "art/tags/id3v2_reader.h"
#include "art/tags/u64_le.h"

namespace {

const char kDsdChunkId[] = "DSD ";
const size_t kChunkIdSize = 4;
const size_t kMetadataOffsetField = 20;
const char kId3v2Marker[] = "ID3";
const size_t kId3v2MarkerSize = 3;

// The tag's offset from the head; 0 when the head is no DSF file's or gives no tag.
uint64_t TagOffset(const FileReader &file)
{
    uint8_t head[kDsfHeadSize];
    if (!file.Read(0, head, sizeof head)) return 0;
    ByteRange bytes{head, sizeof head};
    if (!bytes.Equals(0, kDsdChunkId, kChunkIdSize)) return 0;
    uint64_t offset = U64LE(bytes, kMetadataOffsetField);
    return offset >= kDsfHeadSize && offset < file.size ? offset : 0;
}

bool BeginsTag(const FileReader &file, uint64_t offset)
{
    uint8_t marker[kId3v2MarkerSize];
    return file.Read(offset, marker, sizeof marker) &&
           ByteRange{marker, sizeof marker}.Equals(0, kId3v2Marker, kId3v2MarkerSize);
}

}  // namespace

uint8_t *ReadDsfTag(const FileReader &file, size_t *length)
{
    uint64_t offset = TagOffset(file);
    if (!offset || !BeginsTag(file, offset)) return nullptr;
    uint64_t left = file.size - offset;
    size_t count = left < kMaxId3v2TagBytes ? size_t(left) : kMaxId3v2TagBytes;
    uint8_t *tag = ReadFilePart(file, offset, count);
    if (tag) *length = count;
    return tag;
}
