// The choice of the album art for the track now playing: the first picture
// found among its embedded tags, its archive and its folder goes into ArtStream.
#pragma once
#include <windows.h>

#include "link/now_playing.h"

// Which picture sources are tried, and the picture names enabled for the archive and the folder.
struct ArtSearch {
    int embedded, archive, folder;
    int archiveNames, folderNames;
};

// Puts the first picture found for track into ArtStream, and its origin into ArtSource.
void ResolveAlbumArt(const TrackState &track, const ArtSearch &search);
// The bytes read from a file into ArtStream; false when it cannot be opened, is
// larger than kMaxPictureBytes, or cannot be read into memory or kept.
bool LoadPictureFile(const wchar_t *fileName);
