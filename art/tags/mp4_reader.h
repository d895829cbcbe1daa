// The cover picture of an MP4 file on disk, read through a read-only mapping of
// the whole file. A reader lives for one picture extraction.
#pragma once
#include <windows.h>

struct Mp4Reader;

// Opens the file (a UTF-16 name when unicode is TRUE, else an 8-bit name in the
// system code page), maps it and looks for its cover. Null when the file cannot be
// opened or mapped or is not an MP4 file; a reader without a cover otherwise,
// also when the cover is over kMaxPictureBytes.
Mp4Reader *OpenMp4Reader(const void *fileName, BOOL unicode);
// TRUE with the reader's copy of the cover and its length when it holds one.
// The bytes stay valid until CloseMp4Reader.
BOOL GetMp4Cover(const Mp4Reader *reader, const BYTE **bytes, DWORD *length);
// Releases the mapping, the file and the cover; accepts null.
void CloseMp4Reader(Mp4Reader *reader);
