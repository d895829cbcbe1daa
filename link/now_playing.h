// The track now playing: the host's three texts and its track path, the file
// and folder the path names, the track's stream window and its channel.
// Owner: now_playing.cpp. Filled from the host at every new track, its texts
// emptied at a stop; the bar, the tick and the album-art search read it.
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
    wchar_t filePath[MAX_PATH];  // empty for a URL and for a path too long to be named here
    wchar_t folder[MAX_PATH];
    DWORD channel;
    StreamWindow streamWindow;
};

const TrackState &NowPlaying();
// Asks the host for its stream-query table, kept for every later fill; none when it gives none.
void BindStreamQuery(HWND host);
// The host's channel notice (written by the host-window hook): the channel of the next track filled in.
void AnnounceChannel(DWORD channel);
// Fills the track from the host: its texts and path, then its stream window.
void QueryNowPlaying(HWND host);
// The stop: the three texts and the track path become empty.
void ClearTrackTexts();
