// The choice of the album art for the track now playing: the first picture
// found among its embedded tags, its archive and its folder goes into ArtStream.
#pragma once
#include <windows.h>

#include "art/art_search.h"
#include "link/now_playing.h"

// Puts the first picture found for track into ArtStream, and its origin into ArtSource.
void ResolveAlbumArt(const TrackState &track, const ArtSearch &search);
// The bytes read from a file into ArtStream; false when it cannot be opened, is
// larger than kMaxPictureBytes, or cannot be read into memory or kept.
bool LoadPictureFile(const wchar_t *fileName);
