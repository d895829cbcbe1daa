#include "art/zip/ansi_archive_path.h"

bool SpellInAnsi(const wchar_t *text, char *ansi, int capacity)
{
    // A UTF-8 code page represents every character and takes neither best-fit flag nor lossy report;
    // elsewhere a look-alike stand-in could name another archive.
    bool utf8 = GetACP() == CP_UTF8;
    BOOL lossy = FALSE;
    int length = WideCharToMultiByte(CP_ACP, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, text, -1, ansi, capacity, nullptr,
                                     utf8 ? nullptr : &lossy);
    return length > 0 && !lossy;
}

bool AnsiArchivePath(const wchar_t *path, char *ansi)
{
    if (SpellInAnsi(path, ansi, kAnsiPathCapacity)) return true;
    // A long name the code page cannot spell usually has an 8.3 alias that it can.
    wchar_t shortPath[MAX_PATH];
    DWORD length = GetShortPathNameW(path, shortPath, MAX_PATH);
    return length > 0 && length < MAX_PATH && SpellInAnsi(shortPath, ansi, kAnsiPathCapacity);
}
