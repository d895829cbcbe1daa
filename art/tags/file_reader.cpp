#include "art/tags/file_reader.h"

#include "art/tags/tag_alloc.h"

uint8_t *ReadFilePart(const FileReader &file, uint64_t offset, size_t count)
{
    uint8_t *part = static_cast<uint8_t *>(TagAlloc(count));
    if (part && !file.Read(offset, part, count)) {
        TagFree(part);
        return nullptr;
    }
    return part;
}
