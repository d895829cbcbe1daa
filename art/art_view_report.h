// What the album-art view reports to the bar it lives in, by a posted message:
// calls do not go up. Player's thread only.
#pragma once
#include <windows.h>

// The view's picture turned out undecodable; wParam is the picture's generation,
// as SetArtViewPicture answered it.
const UINT kArtPictureUndecodable = WM_APP + 0x42;
