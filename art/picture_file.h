// Reading a picture file into memory. A viewer or the shell's preview holding
// the file open must not hide it, so it is opened shared with everyone. On the
// art worker, and on the player's thread where the view renders without it.
#pragma once
#include <windows.h>
#include <objidl.h>

#include "art/memory_stream.h"

// A folder of up to MAX_PATH units, "\" and a picture name.
const int kPictureFileNameCapacity = 264;

// The whole file in a stream of its own; none when it cannot be opened, is
// larger than kMaxPictureBytes, cannot be read into memory or is no picture that
// can be drawn (IsDrawablePicture).
OwnedStream ReadPictureFile(const wchar_t *name);
