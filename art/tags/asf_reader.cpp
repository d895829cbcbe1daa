#include "art/tags/asf_reader.h"

#include "art/tags/asf_guids.h"
#include "art/tags/u64_le.h"

namespace {

const size_t kHeaderSizeField = sizeof kAsfHeaderGuid;

// The size the head declares; 0 when the head is no ASF file's or its size cannot be.
uint64_t DeclaredHeaderSize(const FileReader &file)
{
    uint8_t head[kAsfHeadSize];
    if (!file.Read(0, head, sizeof head)) return 0;
    ByteRange bytes{head, sizeof head};
    if (!bytes.Equals(0, reinterpret_cast<const char *>(kAsfHeaderGuid), sizeof kAsfHeaderGuid)) return 0;
    uint64_t size = U64LE(bytes, kHeaderSizeField);
    return size >= kAsfHeadSize && size <= file.size ? size : 0;
}

}  // namespace

uint8_t *ReadAsfHeader(const FileReader &file, size_t *length)
{
    uint64_t declared = DeclaredHeaderSize(file);
    if (!declared) return nullptr;
    size_t count = declared < kMaxAsfHeaderBytes ? size_t(declared) : kMaxAsfHeaderBytes;
    uint8_t *header = ReadFilePart(file, 0, count);
    if (header) *length = count;
    return header;
}
