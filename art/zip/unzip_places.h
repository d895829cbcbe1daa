// Where unzip32.dll is looked for, each place as a full path, so that loading
// it never searches the current directory or PATH: the player's folder, the
// system folder, the Windows folder, then Plugins\rux beside the player. Portable.
#pragma once
#include <stddef.h>
#include <wchar.h>

const int kUnzipPlaceCount = 4;
// The longest folder Windows gives (MAX_PATH) with "\Plugins\rux\unzip32.dll" after it.
const size_t kUnzipPathCapacity = 300;

// The folders the places are made from; null where a folder is not known.
struct UnzipFolders {
    const wchar_t *player;
    const wchar_t *system;
    const wchar_t *windows;
};

struct UnzipPath {
    wchar_t text[kUnzipPathCapacity];
};

// Fills paths in the order they are tried and answers how many. A folder that
// is null, not fully qualified (a drive and a backslash, or a UNC path) or too
// long gives no path, so that no place is ever searched for.
int ListUnzipPaths(const UnzipFolders &folders, UnzipPath (&paths)[kUnzipPlaceCount]);
