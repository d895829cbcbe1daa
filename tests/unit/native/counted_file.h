// A block in memory read as a file, every read counted: how far a reader reads a
// file before it refuses it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "art/tags/file_reader.h"
#include "fuzz/memory_file.h"

struct CountedFile {
    ByteRange bytes;
    size_t reads = 0;
    uint64_t bytesRead = 0;

    static bool Read(void *context, uint64_t offset, uint8_t *buffer, size_t count)
    {
        CountedFile *file = static_cast<CountedFile *>(context);
        ++file->reads;
        file->bytesRead += count;
        return ReadMemoryAt(&file->bytes, offset, buffer, count);
    }
    FileReader Reader() { return FileReader{bytes.size, Read, this}; }
};
