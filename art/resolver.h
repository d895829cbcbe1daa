// The choice of the album art for the track now playing: the first picture
// found among its embedded tags, its archive and its folder goes into ArtStream.
#pragma once
#include <windows.h>

#include "art/art_search.h"
#include "link/now_playing.h"

// Puts the first picture found for track into ArtStream, and its origin into ArtSource.
void ResolveAlbumArt(const TrackState &track, const ArtSearch &search);
// The bytes read from a file into ArtStream; false when it cannot be opened, is
// larger than kMaxPictureBytes, cannot be read into memory, is no picture that
// can be drawn (IsDrawablePicture), or cannot be kept.
bool LoadPictureFile(const wchar_t *fileName);
