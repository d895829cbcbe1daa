// Zip records over the bytes of a whole archive: the end record, the central
// directory, the local headers, and the extraction of stored and deflated
// entries with their CRC check. No file or system call: the caller maps the file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_reader.h"

struct ZipEntry {
    std::string name;  // the stored bytes: UTF-8 when utf8, else the writer's 8-bit code page
    bool utf8;
    uint8_t madeBy;  // the host system of the writer (0 MS-DOS, 3 Unix, 10 NTFS, ...)
    uint16_t flags;
    uint16_t method;
    uint16_t time;  // MS-DOS time and date
    uint16_t date;
    uint32_t crc;
    uint32_t compressedSize;
    uint32_t originalSize;
    uint32_t externalAttributes;
    uint32_t localHeaderOffset;
};

const uint16_t kZipStored = 0;
const uint16_t kZipDeflated = 8;

// The entries in the central directory's order; false when the archive has no
// end record, spans disks, or its directory does not lie whole inside it.
bool ReadZipDirectory(ByteRange archive, std::vector<ZipEntry> *entries);

enum ZipExtractResult {
    kZipExtracted,
    kZipDamaged,         // local header missing, data past the archive's end, or a broken stream
    kZipUnsupported,     // a method other than stored and deflated, encryption, or 64-bit sizes
    kZipBufferTooSmall,  // capacity below the entry's uncompressed size
    kZipCrcMismatch,
};

// Writes the entry's uncompressed bytes to buffer; *written counts them, 0 on failure.
ZipExtractResult ExtractZipEntry(ByteRange archive, const ZipEntry &entry, uint8_t *buffer, size_t capacity,
                                 size_t *written);
