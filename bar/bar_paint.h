// Painting the bar: background, small-layout lines, track, volume and time texts.
#pragma once
#include <windows.h>

#include "bar/bar_content.h"

// Paints the whole bar of the given client rectangle into dc, its background afresh.
void PaintBar(HDC dc, const RECT &client, const BarContent &content);
// WM_PAINT: the bar as last painted, drawn again over the kept background when
// what it shows changed, copied to the screen in one BitBlt.
LRESULT OnBarPaint(HWND bar);
// The host's timer went off and the host took it: the bar is asked what it
// shows, as its paint would ask, and painted at once from those answers when it
// would draw anything else than it shows; otherwise it is left as it is.
void RefreshBarAfterTick(HWND bar);
// The bar is destroyed: what its paint kept goes.
void ReleaseBarFrame();
