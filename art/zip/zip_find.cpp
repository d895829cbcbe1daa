#include "art/zip/zip_find.h"

// The lead bytes of the double-byte ANSI code pages; a trail byte may be 0x5C ("\") or 0x5B ("[").
struct LeadByteRange {
    unsigned codePage;
    uint8_t first, last;
};
const LeadByteRange kLeadBytes[] = {
    {932, 0x81, 0x9F}, {932, 0xE0, 0xFC},  // Shift_JIS
    {936, 0x81, 0xFE},                     // GBK
    {949, 0x81, 0xFE},                     // Unified Hangul Code
    {950, 0x81, 0xFE},                     // Big5
};

// No second byte of these code pages lies below 0x40, so '"', '*', '-', '/', ':' and '?' never hide behind a lead byte.
const uint8_t kLowestTrailByte = 0x40;

bool IsAnsiLeadByte(unsigned codePage, uint8_t byte)
{
    for (const LeadByteRange &range : kLeadBytes)
        if (range.codePage == codePage && byte >= range.first && byte <= range.last) return true;
    return false;
}

size_t AnsiCharacterLength(const char *at, unsigned codePage)
{
    const uint8_t *bytes = reinterpret_cast<const uint8_t *>(at);
    // A lead byte without a second byte after it (the terminator, a quote) stands alone.
    return IsAnsiLeadByte(codePage, bytes[0]) && bytes[1] >= kLowestTrailByte ? 2 : 1;
}

// '"' would end the quoted name on the command line; '/' and '\' separate folders;
// ':' names a drive or a stream; the library reads '*' and '?' as wildcards.
static bool IsRefusedCharacter(char c)
{
    return c == '"' || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?';
}

// The library reads a quoted name that begins so as one of its options.
static const char kOptionMark = '-';

bool IsRootEntryName(const char *name, unsigned codePage)
{
    if (*name == kOptionMark) return false;
    for (const char *at = name; *at;) {
        size_t length = AnsiCharacterLength(at, codePage);
        if (length == 1 && IsRefusedCharacter(*at)) return false;
        at += length;
    }
    return true;
}

// Every entry, whatever its folder: the root entries are picked here.
static const char kEveryEntry[] = "*";

bool WalkZipRoot(const UnzipSeam &unzip, const char *archivePath, unsigned codePage,
                 const std::function<bool(const UnzipRecord &record)> &visit)
{
    void *archive = unzip.openArchive(archivePath);
    if (!archive) return false;
    UnzipRecord record;
    for (int result = unzip.findFirst(archive, kEveryEntry, &record); result != kUnzipFindEnd;
         result = unzip.findNext(archive, &record)) {
        // The library's text is read no further than its field.
        record.bytes[kUnzipRecordNameOffset + kUnzipRecordNameCapacity - 1] = '\0';
        if (IsRootEntryName(record.Name(), codePage) && !visit(record)) break;
    }
    unzip.closeArchive(archive);
    return true;
}
