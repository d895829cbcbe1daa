// The bar window's process-wide state. Owner: bar_window.cpp. Set while the
// bar is created (event 0) and kept until the DLL is unloaded; the child
// handles go stale when the bar is destroyed at event 1.
#pragma once
#include <windows.h>

#include "bar/bar_layout.h"
#include "plugin/host_query.h"

// On each trackbar: bit 0 set draws the wedge channel (the volume bar).
const wchar_t kTrackbarExStyleProperty[] = L"VarnuBarTrackbarExStyle";

typedef HRESULT(WINAPI *DrawThemeParentBackgroundProc)(HWND, HDC, const RECT *);

extern HWND ArtFrame, ArtView, VolumeBar, SeekBar;
extern HWND HostRebar, HostVolumeBar, HostSeekBar;
extern int ThemeAvailable;
extern DrawThemeParentBackgroundProc DrawThemeParentBackground;
extern HostStreamQueryTable *StreamQuery;  // null when the host gives none
extern int SeekDragging;                   // written by the trackbar procedure
extern HFONT BarFont;                      // may be null: the DC's font is used
extern int BarFontOwned;                   // only an own font is ever deleted
extern BarRect LayoutAreas[kHitAreaCount]; // TextLineRect1..3, VolumeTextRect, TimeTextRect

LRESULT CALLBACK BarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The bar's background under rect of the bar's client area, themed when possible.
void PaintBarBackground(HWND bar, HDC dc, const RECT &rect);
