// A picture found for the track, as a value handed from the search to the view:
// its encoded bytes in a stream of its own, or the name of a picture file too
// large to read on the player's thread, which the art worker reads; and where it
// came from. Made and used on the player's thread.
#pragma once
#include <windows.h>

#include "art/art_source.h"
#include "art/memory_stream.h"
#include "art/picture_file.h"

struct ArtPicture {
    OwnedStream stream;
    wchar_t file[kPictureFileNameCapacity] = {};  // empty unless the picture is a file
    DWORD source = kArtSourceNone;
};

// True when the picture has bytes or a file for the view to decode.
inline bool PictureToDecode(const ArtPicture &picture)
{
    return picture.stream.get() || picture.file[0];
}
