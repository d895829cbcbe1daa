// Reading a picture file into memory. A viewer or the shell's preview holding
// the file open must not hide it, so it is opened shared with everyone. On the
// art worker, and on the player's thread where the view renders without it.
#pragma once
#include <windows.h>
#include <objidl.h>

#include <functional>

#include "art/memory_stream.h"

// A folder of up to MAX_PATH units, "\" and a picture name.
const int kPictureFileNameCapacity = 264;

// Asked between the pieces of a read: false gives the read up.
typedef std::function<bool()> KeepReading;

inline bool KeepReadingToTheEnd()
{
    return true;
}

// The whole file in a stream of its own, read in pieces of at most 1 MB; none
// when it cannot be opened, is larger than kMaxPictureBytes, cannot be read into
// memory, is no picture that can be drawn (IsDrawablePicture), or goOn gave the
// read up.
OwnedStream ReadPictureFile(const wchar_t *name, const KeepReading &goOn);
