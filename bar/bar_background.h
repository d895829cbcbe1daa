// The bar's background: the rebar's themed background as it lies under the bar,
// or the button face without uxtheme. It is kept in one bitmap of the bar's
// client size while the bar's size and place in the rebar, the rebar's client
// size and the system's colours, theme and settings stay as they were; the
// bar's paint and the trackbars' custom draw both copy from it.
// Owner: bar_background.cpp; released when the bar is destroyed.
#pragma once
#include <windows.h>

// Paints the background under rect of the bar's client area into dc, afresh.
void PaintBarBackground(HWND bar, HDC dc, const RECT &rect);
// Copies width x height of the kept background from (x, y) of the bar's client
// area into dc at (0, 0), making it first when it is stale; false when no
// background can be kept.
bool CopyBarBackground(HWND bar, HDC dc, int x, int y, int width, int height);
// The system's colours, theme or settings changed.
void ForgetBarBackground();
void ReleaseBarBackground();
