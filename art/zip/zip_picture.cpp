#include "art/zip/zip_picture.h"

#include <stdio.h>

#include "art/art_stream.h"
#include "art/picture_names.h"
#include "art/zip/unzip_api.h"
#include "art/zip/zip_find.h"

static const int kAnsiPathCapacity = MAX_PATH;
static const int kCommandLineCapacity = 1040;

// The path in the ANSI code page; false when it does not fit or holds a character
// that has no form there, since a look-alike stand-in could name another archive.
static bool AnsiArchivePath(const wchar_t *path, char *ansi)
{
    // A UTF-8 code page represents every character and takes neither best-fit flag nor lossy report.
    bool utf8 = GetACP() == CP_UTF8;
    BOOL lossy = FALSE;
    int length = WideCharToMultiByte(CP_ACP, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, path, -1, ansi, kAnsiPathCapacity,
                                     nullptr, utf8 ? nullptr : &lossy);
    return length > 0 && !lossy;
}

static bool ExtractToArtStream(const char *archive, const INDIVIDUALINFO &info)
{
    DWORD size = info.originalSize;
    if (size == 0) return false;
    char command[kCommandLineCapacity];
    int length = snprintf(command, sizeof command, "--i -qq \"%s\" \"%s\"", archive, info.fileName);
    if (length < 0 || length >= kCommandLineCapacity) return false;
    BYTE *buffer = static_cast<BYTE *>(HeapAlloc(GetProcessHeap(), 0, size));
    if (!buffer) return false;
    DWORD written = 0;
    bool extracted = UnzipExtractMem(nullptr, command, buffer, size, nullptr, nullptr, &written) == 0;
    // The library's count is not trusted past the buffer it was given.
    if (extracted) FillArtStream(buffer, written < size ? written : size);
    HeapFree(GetProcessHeap(), 0, buffer);
    return extracted;
}

bool LoadZipPicture(const wchar_t *archive, int flags)
{
    char ansiArchive[kAnsiPathCapacity];
    if (!AnsiArchivePath(archive, ansiArchive)) return false;
    for (const PictureName &picture : kPictureNames) {
        if (!(flags & picture.mask)) continue;
        INDIVIDUALINFO info;
        if (FindZipPicture(ansiArchive, picture.archivePattern, &info)) return ExtractToArtStream(ansiArchive, info);
    }
    return false;
}
