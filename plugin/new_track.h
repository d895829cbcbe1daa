// What the band does when the host plays a new track or a net radio's title changes.
#pragma once
#include <windows.h>

// Enables the seek bar for a track with a length (one without is disabled with
// its thumb at the start), then looks for the track's
// album art with the sources and picture names the settings enable.
void ShowNewTrack(HWND host);
