// A picture from the root of the zip archive that holds the track. Player's
// thread only: the archive library is called from no other.
#pragma once
#include <windows.h>

#include "art/memory_stream.h"
#include "art/picture_names.h"

// Tries the picture names enabled in flags inside archive, from kPictureNames'
// firstName on, and extracts the first entry found; found is then that name's
// index. True when the entry's bytes are a picture that can be drawn: stream then
// holds them, or is none when no memory was left for it. False when no enabled
// name yields an entry, or the entry found yields no bytes or no picture that
// can be drawn (the remaining names are then not tried).
// names are the played entry's and the archive's, as the library's 8-bit text.
bool LoadZipPicture(const wchar_t *archive, int flags, int firstName, const TrackNames<char> &names, int *found,
                    OwnedStream *stream);
