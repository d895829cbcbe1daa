// The demo's tour of a loaded band: each of its layouts chosen as its context
// menu would choose them, then the host's View menu and the band's context menu
// held open, each saved as a PNG in a folder.
#pragma once
#include <string>

// Answers the number of screenshots that could not be taken.
int SaveBandTour(const std::wstring &folder);
// Saves the part of the screen a demo shot shows: the host window's menu bar and
// client area, down to the last of the playlist rows shown whole. Its size
// follows the windows alone, never what they happen to show. It is taken once
// the band's album art has come and is painted; false when it does not come.
bool SaveDemoShot(const wchar_t *pngPath);
