#include "art/zip/zip_extract.h"

#include <stdio.h>

#include "art/zip/unzip_api.h"
#include "common/picture_limit.h"

static const int kCommandLineCapacity = 1040;
// Deflate codes a 258-byte match in no fewer than two bits, so no stream expands further.
static const uint64_t kDeflateMaxExpansion = 1032;

static bool SpellInAnsi(const wchar_t *path, char *ansi)
{
    // A UTF-8 code page represents every character and takes neither best-fit flag nor lossy report;
    // elsewhere a look-alike stand-in could name another archive.
    bool utf8 = GetACP() == CP_UTF8;
    BOOL lossy = FALSE;
    int length = WideCharToMultiByte(CP_ACP, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, path, -1, ansi, kAnsiPathCapacity,
                                     nullptr, utf8 ? nullptr : &lossy);
    return length > 0 && !lossy;
}

bool AnsiArchivePath(const wchar_t *path, char *ansi)
{
    if (SpellInAnsi(path, ansi)) return true;
    // A long name the code page cannot spell usually has an 8.3 alias that it can.
    wchar_t shortPath[MAX_PATH];
    DWORD length = GetShortPathNameW(path, shortPath, MAX_PATH);
    return length > 0 && length < MAX_PATH && SpellInAnsi(shortPath, ansi);
}

// The method is not in the record in a form every archiver library shares, so a
// stored entry is held to the deflate limit too: that still bounds the buffer by
// the bytes the archive holds for the entry.
static bool SizeCredible(const INDIVIDUALINFO &info)
{
    return info.originalSize > 0 && info.originalSize <= kMaxPictureBytes &&
           info.originalSize <= info.compressedSize * kDeflateMaxExpansion;
}

bool ExtractZipEntry(const char *archive, const INDIVIDUALINFO &info, ZipBytesSink keep)
{
    if (!SizeCredible(info)) return false;
    DWORD size = info.originalSize;
    char command[kCommandLineCapacity];
    int length = snprintf(command, sizeof command, "--i -qq \"%s\" \"%s\"", archive, info.fileName);
    if (length < 0 || length >= kCommandLineCapacity) return false;
    BYTE *buffer = static_cast<BYTE *>(HeapAlloc(GetProcessHeap(), 0, size));
    if (!buffer) return false;
    DWORD written = 0;
    bool extracted = UnzipExtractMem(nullptr, command, buffer, size, nullptr, nullptr, &written) == 0;
    // The library's count is not trusted past the buffer it was given.
    if (extracted) keep(buffer, written < size ? written : size);
    HeapFree(GetProcessHeap(), 0, buffer);
    return extracted;
}
