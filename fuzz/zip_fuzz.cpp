// Reads the input as a zip archive: its directory, every entry's name against
// the patterns, and the extraction of each entry small enough to fit the buffer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/unzip32/wildcard.h"
#include "host/unzip32/zip_archive.h"

// Entries declaring more than this are skipped, so that a size field alone cannot exhaust memory.
static const size_t kMaxExtracted = 1 << 20;
static const char *const kPatterns[] = {"*.jpg", "cover.jpg", "?o*e*.*", "*"};

static volatile uint8_t gSink;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    ByteRange archive{data, size};
    std::vector<ZipEntry> entries;
    if (!ReadZipDirectory(archive, &entries)) return 0;
    std::vector<uint8_t> buffer;
    for (const ZipEntry &entry : entries) {
        for (const char *pattern : kPatterns) gSink ^= MatchesWildcard(pattern, entry.name.c_str());
        if (entry.originalSize > kMaxExtracted) continue;
        buffer.assign(entry.originalSize, 0);
        size_t written = 0;
        ExtractZipEntry(archive, entry, buffer.data(), buffer.size(), &written);
        for (size_t i = 0; i < written; ++i) gSink ^= buffer[i];
    }
    return 0;
}
