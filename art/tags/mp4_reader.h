// The cover picture of an MP4 file on disk, read through a read-only mapping of
// the whole file.
#pragma once
#include <windows.h>

// A copy of the cover of the file (a UTF-16 name when unicode is TRUE, else an
// 8-bit name in the system code page) from the process heap, for the caller to
// free with HeapFree, and its length in *length. Null when the file cannot be
// opened or mapped, is not an MP4 file or has no cover, when the cover is over
// kMaxPictureBytes and when no memory is left for the copy.
BYTE *ReadMp4Cover(const void *fileName, BOOL unicode, DWORD *length);
