// The track now playing and the choice of its album art. Owner: resolver.cpp.
// CurrentTrack is written by each ResolveAlbumArt run (its texts are emptied
// at a stop); the host's stream-query table is bound once while the bar is made.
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

// Which picture sources are tried, and the picture names enabled for the archive and the folder.
struct ArtSearch {
    int embedded, archive, folder;
    int archiveNames, folderNames;
};

// Asks the host for its stream-query table, kept for every later run; none when it gives none.
void BindStreamQuery(HWND host);
// Refreshes CurrentTrack from the host and puts the first picture found into ArtStream.
void ResolveAlbumArt(HWND host, const ArtSearch &search);
// The stop: the three texts and the track path become empty.
void ClearTrackTexts();
// The bytes read from a file into ArtStream; false when it cannot be opened, is
// larger than kMaxPictureBytes, cannot be read into memory, is no picture that
// can be drawn (IsDrawablePicture), or cannot be kept.
bool LoadPictureFile(const wchar_t *fileName);
