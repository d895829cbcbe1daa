// The names of a track and of its album that its pictures may be named after:
// a file's name without its folders and its last extension, and a folder's own
// name. A name that does not fit its buffer comes out empty, since a name cut
// short would match another file's. Portable.
#pragma once
#include <stddef.h>
#include <wchar.h>

// "C:\music\Song.mp3" → "Song"; also after "/", as in an archive's entry path.
void FileStemOf(const wchar_t *path, wchar_t *stem, size_t capacity);
// "C:\music\Zebra Album" → "Zebra Album"; empty for a drive's root.
void FolderNameOf(const wchar_t *folder, wchar_t *name, size_t capacity);
