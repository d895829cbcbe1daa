// The plug-in's band in the host's rebar and the bar's windows in it, found
// from the band the way a user's tools would.
#pragma once
#include <windows.h>
#include <commctrl.h>

REBARBANDINFOW ReadBand(UINT mask);
// The band's height in the rebar: its child's minimum height.
UINT BandHeight();
HWND BarWindowOfBand();
HWND BarChild(const wchar_t *className, int index = 0);
HWND BarTrackbar(int exStyleProperty);  // 1: the volume bar, 0: the seek bar
HWND ArtViewWindow();
// The art view has asked its worker for a rendering that has not arrived yet.
bool ArtRenderingOnItsWay();
// Whether the rebar gives the band room; Wine's rebar leaves a hidden band's child visible.
bool BandShown();
// Client rectangle of child in parent's client coordinates.
RECT ChildRect(HWND child, HWND parent);
// A band of the host's own beside the plug-in's, holding a plain static window,
// inserted at index (-1: last) with the style, width and height given; answers its id.
UINT InsertHostBand(int index, UINT style, int width, int height);
// Removes the band of that id and its window.
void RemoveHostBand(UINT id);
