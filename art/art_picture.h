// A picture found for the track, as a value handed from the search to the view:
// its encoded bytes in a stream of its own, or the search of the track's folder,
// which the art worker runs; and where it came from. Made and used on the
// player's thread.
#pragma once
#include <windows.h>

#include "art/art_source.h"
#include "art/folder_picture.h"
#include "art/memory_stream.h"

struct ArtPicture {
    OwnedStream stream;
    FolderSearch folderSearch = {};  // its folder empty unless the picture is still to be found there
    DWORD source = kArtSourceNone;
};

// True when the picture has bytes to decode or a folder to search.
inline bool PictureToDecode(const ArtPicture &picture)
{
    return picture.stream.get() || picture.folderSearch.folder[0];
}
