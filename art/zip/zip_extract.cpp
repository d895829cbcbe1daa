#include "art/zip/zip_extract.h"

#include <string>

#include "common/picture_limit.h"

// The longest command line handed to the library, its terminator included.
static const size_t kCommandLineCapacity = 1040;
// Deflate codes a 258-byte match in no fewer than two bits, so no stream expands further.
static const uint64_t kDeflateMaxExpansion = 1032;
// The library's one-character set that holds "[" alone.
static const char kLiteralBracket[] = "[[]";

// The method is not in the record in a form every archiver library shares, so a
// stored entry is held to the deflate limit too: that still bounds the buffer by
// the bytes the archive holds for the entry.
static bool SizeCredible(const UnzipRecord &record)
{
    uint32_t size = record.OriginalSize();
    return size > 0 && size <= kMaxPictureBytes && size <= record.CompressedSize() * kDeflateMaxExpansion;
}

// A double-byte character's second byte may be 0x5B: it belongs to that character and stays as it is.
static std::string EntryPattern(const char *name, unsigned codePage)
{
    std::string pattern;
    for (const char *at = name; *at;) {
        size_t length = AnsiCharacterLength(at, codePage);
        if (length == 1 && *at == '[')
            pattern += kLiteralBracket;
        else
            pattern.append(at, length);
        at += length;
    }
    return pattern;
}

bool ExtractZipEntry(const UnzipSeam &unzip, const char *archive, const UnzipRecord &record, unsigned codePage,
                     const ZipBytesSink &keep)
{
    if (!SizeCredible(record)) return false;
    uint32_t size = record.OriginalSize();
    std::string command = "--i -qq \"" + std::string(archive) + "\" \"" + EntryPattern(record.Name(), codePage) + "\"";
    if (command.size() >= kCommandLineCapacity) return false;
    uint8_t *buffer = static_cast<uint8_t *>(unzip.allocate(size));
    if (!buffer) return false;
    uint32_t written = 0;
    bool extracted = unzip.extractMem(command.c_str(), buffer, size, &written) == 0;
    // The library's count is not trusted past the buffer it was given.
    bool kept = extracted && keep(buffer, written < size ? written : size);
    unzip.release(buffer);
    return kept;
}
