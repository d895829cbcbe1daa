// The choice of the album art for the track now playing: the first picture
// found among its embedded tags, its archive and its folder goes into the art stream.
#pragma once
#include <windows.h>

#include "art/art_search.h"
#include "link/now_playing.h"

// Puts the first picture found for track into the art stream, and its origin into its source.
void ResolveAlbumArt(const TrackState &track, const ArtSearch &search);
// The picture found last for track, by the search last given, does not decode:
// the search goes on after it (an embedded one: with the archive).
void PassOverUndecodableArt(const TrackState &track);
// The picture file as the art stream's picture; false when it cannot be opened, is
// larger than kMaxPictureBytes, cannot be read into memory, is no picture that
// can be drawn (IsDrawablePicture), or cannot be kept. A file larger than
// kPictureHeadBytes whose head can be drawn is held by its name, for the art
// worker to read; the worker then finds out the rest.
bool LoadPictureFile(const wchar_t *fileName);
