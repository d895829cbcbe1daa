#include "link/track_file.h"

#include <string.h>

#include "common/track_path.h"

bool TrackFilePath(const wchar_t *trackPath, wchar_t *filePath, size_t capacity)
{
    if (IsUrl(trackPath)) return false;
    const wchar_t *slash = wcschr(trackPath, L'/');
    size_t length = slash ? size_t(slash - trackPath) : wcslen(trackPath);
    if (length >= capacity) return false;
    memcpy(filePath, trackPath, length * sizeof *filePath);
    filePath[length] = L'\0';
    return true;
}
