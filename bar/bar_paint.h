// Painting the bar: background, small-layout lines, track, volume and time texts.
#pragma once
#include <windows.h>

// Paints the whole bar of the given client rectangle into dc, its background afresh.
void PaintBar(HDC dc, const RECT &client);
// WM_PAINT: the bar as last painted, drawn again over the kept background when
// what it shows changed, copied to the screen in one BitBlt.
LRESULT OnBarPaint(HWND bar);
// The bar is destroyed: what its paint kept goes.
void ReleaseBarFrame();
