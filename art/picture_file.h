// Reading a picture file into memory. A viewer or the shell's preview holding
// the file open must not hide it, so it is opened shared with everyone. Any
// thread: the picture search on the player's, the art worker's read on its own.
#pragma once
#include <windows.h>
#include <objidl.h>

#include "art/memory_stream.h"

// A folder of up to MAX_PATH units, "\" and a picture name.
const int kPictureFileNameCapacity = 264;
// Up to this size a picture file is read whole on the player's thread; of a
// larger one only this much is read there, to see that its header can be drawn.
// It holds the frame header of nearly every JPEG, past a 64 KB EXIF block.
const DWORD kPictureHeadBytes = 96 * 1024;

// Room for a picture file's head, kept by its owner: a block this large, new at
// every track, would cost its pages' first touch each time.
struct PictureHead {
    unsigned char bytes[kPictureHeadBytes];
};

// The file open for reading, its size in size; null when it cannot be opened or is larger than kMaxPictureBytes.
HANDLE OpenPictureFile(const wchar_t *name, DWORD *size);
// True when the file's first kPictureHeadBytes, read into head from the file's
// start, read as the header of a picture that can be drawn (IsDrawablePicture).
bool PictureHeadDrawable(HANDLE file, PictureHead *head);
// The file's size bytes, from its start, in a stream of their own; none when they
// cannot be read into memory or are no picture that can be drawn.
OwnedStream ReadPictureStream(HANDLE file, DWORD size);
// The same from the file's name.
OwnedStream ReadPictureFile(const wchar_t *name);

// How a folder's picture file is to be shown.
enum PictureFileLoad {
    kPictureFileRefused,  // it cannot be opened, is larger than kMaxPictureBytes, cannot be read
                          // into memory or is no picture that can be drawn
    kPictureFileRead,     // read whole into the stream
    kPictureFileByName,   // larger than kPictureHeadBytes with a head that can be drawn: the
                          // art worker reads it and finds out the rest
};

// Reading a large picture would hold the player up: of such a file only the head is read, into head.
PictureFileLoad LoadPictureFile(const wchar_t *name, PictureHead *head, OwnedStream *stream);
