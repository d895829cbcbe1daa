// What the zip search and extraction need from the archive library, as plain
// functions over the library's entry record: the Win32 side fills the table from
// unzip32.dll (Unzip32Seam()), the native tests and fuzzers from a fake library.
// Portable; called on one thread only, the player's in the plug-in.
#pragma once
#include <cstddef>
#include <cstdint>

#include "common/byte_reader.h"

// The library's record of one entry: the uncompressed size at byte 0, the
// compressed size at byte 4, the name (ANSI code page, NUL-ended) at byte 26.
const size_t kUnzipRecordSize = 560;
const size_t kUnzipRecordOriginalSizeOffset = 0;
const size_t kUnzipRecordCompressedSizeOffset = 4;
const size_t kUnzipRecordNameOffset = 26;
const size_t kUnzipRecordNameCapacity = 513;

struct UnzipRecord {
    alignas(8) uint8_t bytes[kUnzipRecordSize];

    ByteRange Range() const { return ByteRange{bytes, sizeof bytes}; }
    uint32_t OriginalSize() const { return Range().U32LE(kUnzipRecordOriginalSizeOffset); }
    uint32_t CompressedSize() const { return Range().U32LE(kUnzipRecordCompressedSizeOffset); }
    const char *Name() const { return reinterpret_cast<const char *>(bytes + kUnzipRecordNameOffset); }
};

// The finds answer this when nothing (more) matches; any other answer describes an entry.
const int kUnzipFindEnd = -1;

// The library's five calls, each as the band makes it (no owner window, the open
// mode, no time or attribute output), and the heap the extraction buffer comes from.
struct UnzipSeam {
    void *(*openArchive)(const char *archivePath);  // null when the archive does not open
    int (*closeArchive)(void *archive);
    int (*findFirst)(void *archive, const char *pattern, UnzipRecord *record);
    int (*findNext)(void *archive, UnzipRecord *record);
    // 0 on success; written receives the library's count of bytes written.
    int (*extractMem)(const char *commandLine, uint8_t *buffer, uint32_t size, uint32_t *written);
    void *(*allocate)(size_t size);  // null when no memory is left
    void (*release)(void *block);
};
