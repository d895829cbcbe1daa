// A picture from the root of the zip archive that holds the track.
#pragma once
#include <windows.h>

// Tries the picture names enabled in flags inside archive, from kPictureNames'
// firstName on, and extracts the first entry found into the art stream; found
// is then that name's index. False when no enabled name yields an entry, or the
// entry found yields no bytes or no picture that can be drawn (the remaining
// names are then not tried).
bool LoadZipPicture(const wchar_t *archive, int flags, int firstName, int *found);
