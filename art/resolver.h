// The track now playing and the choice of its album art. Owner: resolver.cpp.
// CurrentTrack is written by each ResolveAlbumArt run (its texts are emptied
// at a stop); AnnouncedChannel is written by the host-window hook.
#pragma once
#include <windows.h>
#include <stdint.h>

struct StreamWindow {
    uint64_t start;
    uint64_t length;
};

const int kTextLineCapacity = 256;
const int kTrackPathCapacity = 520;

struct TrackState {
    wchar_t textLine1[kTextLineCapacity];
    wchar_t textLine2[kTextLineCapacity];
    wchar_t textLine3[kTextLineCapacity];
    wchar_t trackPath[kTrackPathCapacity];
    wchar_t filePath[MAX_PATH];
    wchar_t folder[MAX_PATH];
    DWORD channel;
    StreamWindow streamWindow;
};

extern TrackState CurrentTrack;
extern DWORD AnnouncedChannel;

// Refreshes CurrentTrack from the host and puts the first picture found into ArtStream.
void ResolveAlbumArt(HWND host);
// The stop: the three texts and the track path become empty.
void ClearTrackTexts();
// A file's bytes into ArtStream; false when it cannot be opened, read into memory or kept.
bool LoadPictureFile(const wchar_t *fileName);
