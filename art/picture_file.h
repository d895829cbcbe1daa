// Reading a picture file into memory. A viewer or the shell's preview holding
// the file open must not hide it, so it is opened shared with everyone.
#pragma once
#include <windows.h>
#include <objidl.h>

// A folder of up to MAX_PATH units, "\" and a picture name.
const int kPictureFileNameCapacity = 264;
// Up to this size a picture file is read whole on the player's thread; of a
// larger one only this much is read there, to see that its header can be drawn.
// It holds the frame header of nearly every JPEG, past a 64 KB EXIF block.
const DWORD kPictureHeadBytes = 96 * 1024;

// The file open for reading, its size in size; null when it cannot be opened or is larger than kMaxPictureBytes.
HANDLE OpenPictureFile(const wchar_t *name, DWORD *size);
// True when the file's first kPictureHeadBytes read as the header of a picture
// that can be drawn (IsDrawablePicture); the file is read from its start. For
// the player's thread only: the head is read into one kept buffer.
bool PictureHeadDrawable(HANDLE file);
// The file's size bytes, from its start, in a stream of their own; null when they
// cannot be read into memory or are no picture that can be drawn.
IStream *ReadPictureStream(HANDLE file, DWORD size);
// The same from the file's name.
IStream *ReadPictureFile(const wchar_t *name);
