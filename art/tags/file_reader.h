// Random access to a file's bytes, for the readers that take only parts of a large
// file (a DSF file's tag at its end, a WMA file's header at its start): an open file
// on Windows, a block in memory in the tests and fuzzers.
#pragma once
#include <cstddef>
#include <cstdint>

struct FileReader {
    uint64_t size;
    // Reads count bytes at offset into buffer; false when not all of them can be read.
    bool (*read)(void *context, uint64_t offset, uint8_t *buffer, size_t count);
    void *context;

    // The same, refusing a part that does not lie within the file before reading.
    bool Read(uint64_t offset, uint8_t *buffer, size_t count) const
    {
        return count <= size && offset <= size - count && read(context, offset, buffer, count);
    }
};

// The count bytes at offset in a new block from TagAlloc, for the caller to free;
// null when they cannot be read or no memory is left.
uint8_t *ReadFilePart(const FileReader &file, uint64_t offset, size_t count);
