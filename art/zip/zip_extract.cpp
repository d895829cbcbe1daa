#include "art/zip/zip_extract.h"

#include <cstdio>

#include "common/picture_limit.h"

static const int kCommandLineCapacity = 1040;
// Deflate codes a 258-byte match in no fewer than two bits, so no stream expands further.
static const uint64_t kDeflateMaxExpansion = 1032;

// The method is not in the record in a form every archiver library shares, so a
// stored entry is held to the deflate limit too: that still bounds the buffer by
// the bytes the archive holds for the entry.
static bool SizeCredible(const UnzipRecord &record)
{
    uint32_t size = record.OriginalSize();
    return size > 0 && size <= kMaxPictureBytes && size <= record.CompressedSize() * kDeflateMaxExpansion;
}

bool ExtractZipEntry(const UnzipSeam &unzip, const char *archive, const UnzipRecord &record, const ZipBytesSink &keep)
{
    if (!SizeCredible(record)) return false;
    uint32_t size = record.OriginalSize();
    char command[kCommandLineCapacity];
    int length = snprintf(command, sizeof command, "--i -qq \"%s\" \"%s\"", archive, record.Name());
    if (length < 0 || length >= kCommandLineCapacity) return false;
    uint8_t *buffer = static_cast<uint8_t *>(unzip.allocate(size));
    if (!buffer) return false;
    uint32_t written = 0;
    bool extracted = unzip.extractMem(command, buffer, size, &written) == 0;
    // The library's count is not trusted past the buffer it was given.
    bool kept = extracted && keep(buffer, written < size ? written : size);
    unzip.release(buffer);
    return kept;
}
