// Painting the bar: background, small-layout lines, track, volume and time texts.
#pragma once
#include <windows.h>

// Paints the whole bar of the given client rectangle into dc.
void PaintBar(HDC dc, const RECT &client);
// WM_PAINT: PaintBar into an off-screen bitmap, copied to the screen in one BitBlt.
LRESULT OnBarPaint(HWND bar);
