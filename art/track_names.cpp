#include "art/track_names.h"

#include <string.h>

static bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

// Copies [begin, end) into name; empty when it does not fit.
static void CopyName(const wchar_t *begin, const wchar_t *end, wchar_t *name, size_t capacity)
{
    size_t length = size_t(end - begin);
    if (length >= capacity) length = 0;
    memcpy(name, begin, length * sizeof *name);
    name[length] = L'\0';
}

void FileStemOf(const wchar_t *path, wchar_t *stem, size_t capacity)
{
    const wchar_t *begin = path, *dot = nullptr;
    for (const wchar_t *at = path; *at; ++at) {
        if (IsSeparator(*at)) {
            begin = at + 1;
            dot = nullptr;
        } else if (*at == L'.') {
            dot = at;
        }
    }
    CopyName(begin, dot ? dot : begin + wcslen(begin), stem, capacity);
}

void FolderNameOf(const wchar_t *folder, wchar_t *name, size_t capacity)
{
    const wchar_t *end = folder + wcslen(folder);
    while (end > folder && IsSeparator(end[-1])) --end;
    const wchar_t *begin = end;
    while (begin > folder && !IsSeparator(begin[-1])) --begin;
    // "C:" is a drive, not a folder of that name.
    if (end - begin == 2 && begin[1] == L':') begin = end;
    CopyName(begin, end, name, capacity);
}
