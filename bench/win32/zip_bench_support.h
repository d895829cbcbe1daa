// A zip archive of stored entries, laid out as an archiver that does not
// compress writes one: each entry's local header and bytes, then the central
// directory and its end record. For the benchmarks that need an archive larger
// than any fixture. Header only, like bench_support.h.
#pragma once
#include <stdint.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "tests/support/file_bytes.h"

struct StoredZipEntry {
    std::string name;
    std::vector<uint8_t> bytes;
};

const uint16_t kZipVersionNeeded = 20;
const uint32_t kZipDosDate1980 = 0x00210000;  // 1980-01-01 00:00, the earliest a zip can say

#pragma pack(push, 1)
// The fields a local header and its central directory entry share.
struct ZipEntryFields {
    uint16_t versionNeeded = kZipVersionNeeded;
    uint16_t flags = 0;
    uint16_t method = 0;  // stored
    uint32_t dosTime = kZipDosDate1980;
    uint32_t crc = 0;
    uint32_t compressedSize = 0;
    uint32_t originalSize = 0;
    uint16_t nameLength = 0;
    uint16_t extraLength = 0;
};

struct ZipLocalHeader {
    uint32_t signature = 0x04034b50;
    ZipEntryFields fields;
};

struct ZipDirectoryEntry {
    uint32_t signature = 0x02014b50;
    uint16_t versionMadeBy = kZipVersionNeeded;  // by MS-DOS
    ZipEntryFields fields;
    uint16_t commentLength = 0;
    uint16_t disk = 0;
    uint16_t internalAttributes = 0;
    uint32_t externalAttributes = 0;
    uint32_t localHeaderOffset = 0;
};

struct ZipDirectoryEnd {
    uint32_t signature = 0x06054b50;
    uint16_t disk = 0;
    uint16_t directoryDisk = 0;
    uint16_t diskEntries = 0;
    uint16_t entries = 0;
    uint32_t directorySize = 0;
    uint32_t directoryOffset = 0;
    uint16_t commentLength = 0;
};
#pragma pack(pop)

template <typename Record>
void AppendRecord(std::string *out, const Record &record)
{
    out->append(reinterpret_cast<const char *>(&record), sizeof record);
}

// The archive's bytes, its entries in the given order.
inline std::string StoredZip(const std::vector<StoredZipEntry> &entries)
{
    std::string archive, directory;
    for (const StoredZipEntry &entry : entries) {
        ZipEntryFields fields;
        fields.crc = crc32(0, entry.bytes.data(), static_cast<uInt>(entry.bytes.size()));
        fields.compressedSize = fields.originalSize = static_cast<uint32_t>(entry.bytes.size());
        fields.nameLength = static_cast<uint16_t>(entry.name.size());
        ZipDirectoryEntry listed;
        listed.fields = fields;
        listed.localHeaderOffset = static_cast<uint32_t>(archive.size());
        AppendRecord(&directory, listed);
        directory += entry.name;
        ZipLocalHeader local;
        local.fields = fields;
        AppendRecord(&archive, local);
        archive += entry.name;
        archive.append(entry.bytes.begin(), entry.bytes.end());
    }
    ZipDirectoryEnd end;
    end.diskEntries = end.entries = static_cast<uint16_t>(entries.size());
    end.directorySize = static_cast<uint32_t>(directory.size());
    end.directoryOffset = static_cast<uint32_t>(archive.size());
    archive += directory;
    AppendRecord(&archive, end);
    return archive;
}

inline bool WriteStoredZip(const std::wstring &path, const std::vector<StoredZipEntry> &entries)
{
    return WriteFileBytes(path, StoredZip(entries));
}
