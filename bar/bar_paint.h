// Painting the bar: background, small-layout lines, track, volume and time texts.
#pragma once
#include <windows.h>

// Paints the whole bar of the given client rectangle into dc, its background afresh.
void PaintBar(HDC dc, const RECT &client);
// The small-layout lines and the texts over the background already in dc.
void PaintBarContent(HDC dc, const RECT &client);
// WM_PAINT: the kept background and the content in an off-screen bitmap, copied
// to the screen in one BitBlt.
LRESULT OnBarPaint(HWND bar);
