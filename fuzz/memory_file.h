// A block in memory read as a file through a FileReader, as the band reads a DSF
// or WMA file in parts on Windows.
#pragma once
#include <cstring>

#include "art/tags/file_reader.h"
#include "common/byte_reader.h"

inline bool ReadMemoryAt(void *context, uint64_t offset, uint8_t *buffer, size_t count)
{
    const ByteRange &bytes = *static_cast<const ByteRange *>(context);
    if (offset > bytes.size || !bytes.Has(size_t(offset), count)) return false;
    if (count) memcpy(buffer, bytes.data + offset, count);
    return true;
}

// Reads *bytes, which must outlive the reader.
inline FileReader MemoryFile(const ByteRange *bytes)
{
    return FileReader{bytes->size, ReadMemoryAt, const_cast<ByteRange *>(bytes)};
}
