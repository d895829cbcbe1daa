// The file on disk that a track path names.
#pragma once
#include <stddef.h>
#include <wchar.h>

// An archive track is "archive/entry": its file is what lies before the first
// "/". False, with filePath untouched, for a URL and for a file whose path does
// not fit capacity units with its terminator: a path cut short would name
// another file, in another folder.
bool TrackFilePath(const wchar_t *trackPath, wchar_t *filePath, size_t capacity);
