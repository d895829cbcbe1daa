// The five entries of the unzip32.dll stand-in over the zip reader: open an
// archive by its ANSI path, list the entries whose names match a pattern, and
// extract the first entry a pattern names into the caller's memory.
#include <stdio.h>
#include <string.h>

#include "host/unzip32/archive_file.h"
#include "host/unzip32/extract_command.h"
#include "host/unzip32/wildcard.h"
#include "interface/unzip_interface.h"

// The stand-in's own failure codes; only 0 (success) and -1 (no match) are shared with other archivers.
enum UnzipResult : int {
    kUnzipSuccess = 0,
    kUnzipBadHandle = 0x8001,
    kUnzipBadCommand = 0x8002,
    kUnzipNoArchive = 0x8003,
    kUnzipNoEntry = 0x8004,
    kUnzipDamaged = 0x8005,
    kUnzipUnsupported = 0x8006,
    kUnzipBufferTooSmall = 0x8007,
    kUnzipCrcMismatch = 0x8008,
};

static const UnzipResult kExtractResults[] = {kUnzipSuccess, kUnzipDamaged, kUnzipUnsupported, kUnzipBufferTooSmall,
                                              kUnzipCrcMismatch};
static const WORD kDosAttributeBits = 0x3F;
static const DWORD kPerMille = 1000;
static const WORD kMaxRatio = 0xFFFF;

// The MS-DOS attributes that every writer keeps in the low byte of the external attributes.
static WORD DosAttributes(const ZipEntry &entry)
{
    return WORD(entry.externalAttributes & kDosAttributeBits);
}

static void AttributeText(WORD attributes, char *text)
{
    const struct {
        WORD bit;
        char letter;
    } letters[] = {{FILE_ATTRIBUTE_READONLY, 'r'},
                   {FILE_ATTRIBUTE_HIDDEN, 'h'},
                   {FILE_ATTRIBUTE_SYSTEM, 's'},
                   {FILE_ATTRIBUTE_DIRECTORY, 'd'},
                   {FILE_ATTRIBUTE_ARCHIVE, 'a'}};
    for (const auto &letter : letters) *text++ = (attributes & letter.bit) ? letter.letter : '-';
    *text = '\0';
}

static const char *MethodText(uint16_t method)
{
    switch (method) {
    case kZipStored:
        return "stored";
    case kZipDeflated:
        return "deflate";
    default:
        return "unknown";
    }
}

static void DescribeEntry(const ZipEntry &entry, const std::string &name, INDIVIDUALINFO *info)
{
    memset(info, 0, sizeof *info);
    info->originalSize = entry.originalSize;
    info->compressedSize = entry.compressedSize;
    info->crc = entry.crc;
    info->flag = entry.flags;
    info->osType = entry.madeBy;
    uint64_t ratio = entry.originalSize ? uint64_t(entry.compressedSize) * kPerMille / entry.originalSize : 0;
    info->ratio = ratio < kMaxRatio ? WORD(ratio) : kMaxRatio;
    info->date = entry.date;
    info->time = entry.time;
    snprintf(info->fileName, sizeof info->fileName, "%s", name.c_str());
    AttributeText(DosAttributes(entry), info->attribute);
    snprintf(info->mode, sizeof info->mode, "%s", MethodText(entry.method));
}

// The names are read in the ANSI code page, a character of two bytes as one.
static bool AnsiLeadByte(unsigned char byte)
{
    return IsDBCSLeadByte(byte) != FALSE;
}

// The first entry from index from on whose name the pattern matches; the count of entries when none does.
static size_t NextMatch(const OpenArchive &archive, const char *pattern, size_t from)
{
    while (from < archive.entries.size() && !MatchesWildcard(pattern, archive.names[from].c_str(), AnsiLeadByte))
        ++from;
    return from;
}

// The next entry of the search under way whose name matches its pattern.
static int FindNextMatch(OpenArchive *archive, INDIVIDUALINFO *info)
{
    size_t i = NextMatch(*archive, archive->pattern.c_str(), archive->nextEntry);
    if (i == archive->entries.size()) {
        archive->nextEntry = i;
        return kUnzipNoMatch;
    }
    archive->nextEntry = i + 1;
    if (info) DescribeEntry(archive->entries[i], archive->names[i], info);
    return 0;
}

static time_t EntryTime(const ZipEntry &entry)
{
    struct tm local = {};
    local.tm_year = 80 + (entry.date >> 9);
    local.tm_mon = ((entry.date >> 5) & 0x0F) - 1;
    local.tm_mday = entry.date & 0x1F;
    local.tm_hour = entry.time >> 11;
    local.tm_min = (entry.time >> 5) & 0x3F;
    local.tm_sec = (entry.time & 0x1F) * 2;
    local.tm_isdst = -1;
    return mktime(&local);
}

// The command line names the entry by a pattern: the first entry it matches is extracted.
static int ExtractNamed(const OpenArchive &archive, const std::string &entryPattern, LPBYTE buffer, DWORD bufferSize,
                        time_t *time, LPWORD attributes, LPDWORD bytesWritten)
{
    size_t i = NextMatch(archive, entryPattern.c_str(), 0);
    if (i == archive.entries.size()) return kUnzipNoEntry;
    const ZipEntry &entry = archive.entries[i];
    size_t written = 0;
    ZipExtractResult result = ExtractZipEntry(archive.bytes, entry, buffer, buffer ? bufferSize : 0, &written);
    if (result != kZipExtracted) return kExtractResults[result];
    if (bytesWritten) *bytesWritten = DWORD(written);
    if (time) *time = EntryTime(entry);
    if (attributes) *attributes = DosAttributes(entry);
    return kUnzipSuccess;
}

extern "C" {

// The window and the mode are the caller's business: the stand-in shows nothing.
HARC WINAPI UnZipOpenArchive(HWND, LPCSTR archivePath, DWORD)
{
    return archivePath ? OpenArchiveFile(archivePath) : nullptr;
}

int WINAPI UnZipCloseArchive(HARC archive)
{
    return CloseArchiveFile(archive) ? kUnzipSuccess : kUnzipBadHandle;
}

// An empty or missing pattern lists every entry.
int WINAPI UnZipFindFirst(HARC handle, LPCSTR wildName, INDIVIDUALINFO *info)
{
    OpenArchive *archive = FindOpenArchive(handle);
    if (!archive) return kUnzipNoMatch;
    archive->pattern = wildName && *wildName ? wildName : "*";
    archive->nextEntry = 0;
    return FindNextMatch(archive, info);
}

int WINAPI UnZipFindNext(HARC handle, INDIVIDUALINFO *info)
{
    OpenArchive *archive = FindOpenArchive(handle);
    return archive ? FindNextMatch(archive, info) : kUnzipNoMatch;
}

int WINAPI UnZipExtractMem(HWND, LPCSTR commandLine, LPBYTE buffer, DWORD bufferSize, time_t *time, LPWORD attributes,
                           LPDWORD bytesWritten)
{
    if (bytesWritten) *bytesWritten = 0;
    std::string archivePath, entryPattern;
    if (!ParseExtractCommand(commandLine, &archivePath, &entryPattern)) return kUnzipBadCommand;
    OpenArchive *archive = OpenArchiveFile(archivePath.c_str());
    if (!archive) return kUnzipNoArchive;
    int result = ExtractNamed(*archive, entryPattern, buffer, bufferSize, time, attributes, bytesWritten);
    CloseArchiveFile(archive);
    return result;
}
}
