// The album art of the track now playing: the one owner of which picture the
// view shows and of the search that found it. It hands each picture found to the
// view, goes on searching past one the view reports undecodable, and clears at
// a stop. Owner of its state: album_art.cpp, on the player's thread only; it
// holds no resource, so nothing of it needs releasing at the end.
#pragma once
#include <windows.h>

#include "art/art_search.h"
#include "link/now_playing.h"

// Shows in view the first picture search finds for track.
void ShowAlbumArt(HWND view, const TrackState &track, const ArtSearch &search);
// The view reported (kArtPictureUndecodable) that the picture of pictureGeneration
// does not decode: when it is still the one shown, the search goes on past it
// (after an embedded one, with the archive).
void PassOverUndecodableArt(HWND view, const TrackState &track, unsigned pictureGeneration);
// The stop: the view shows no picture.
void ClearAlbumArt(HWND view);
