// What a track path names: a file on disk (possibly "archive/entry") or a URL.
#pragma once
#include <wchar.h>

inline bool IsUrl(const wchar_t *path)
{
    return wcsstr(path, L"://") != nullptr;
}
