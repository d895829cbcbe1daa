#include "bar/bar_paint.h"

#include <string.h>

#include "bar/bar_background.h"
#include "bar/bar_content.h"
#include "bar/bar_state.h"
#include "common/kept_bitmap.h"
#include "common/win32_scope.h"

// The bar as last painted, its content drawn over the kept background; a paint
// draws it again only when the background or the content changed.
static KeptBitmap Frame;
static BarContent FrameContent;
static unsigned FrameBackground;
static bool FrameCurrent;

void PaintBar(HDC dc, const RECT &client)
{
    PaintBarBackground(BarWindow, dc, client);
    BarContent content;
    ReadBarContent(client, &content);
    DrawBarContent(dc, content);
}

// Without memory to keep anything the bar is painted as a whole, afresh.
static void PaintBarAfresh(HDC dc, const RECT &client)
{
    OffscreenBitmap frame(dc, client.right, client.bottom);
    if (!frame.ready()) return;
    PaintBar(frame.dc(), client);
    BitBlt(dc, 0, 0, client.right, client.bottom, frame.dc(), 0, 0, SRCCOPY);
}

static bool FrameShows(const BarContent &content, unsigned background)
{
    return FrameCurrent && background == FrameBackground && memcmp(&content, &FrameContent, sizeof content) == 0;
}

LRESULT OnBarPaint(HWND bar)
{
    PaintScope paint(bar);
    RECT client;
    GetClientRect(bar, &client);
    unsigned generation = 0;
    HDC background = KeptBarBackground(bar, paint.dc(), &generation);
    if (!background || !SizeKeptBitmap(&Frame, paint.dc(), client.right, client.bottom)) {
        FrameCurrent = false;
        PaintBarAfresh(paint.dc(), client);
        return 0;
    }
    BarContent content;
    ReadBarContent(client, &content);
    if (!FrameShows(content, generation)) {
        ScopedDCState fresh(Frame.dc);
        BitBlt(Frame.dc, 0, 0, client.right, client.bottom, background, 0, 0, SRCCOPY);
        DrawBarContent(Frame.dc, content);
        FrameContent = content;
        FrameBackground = generation;
        FrameCurrent = true;
    }
    BitBlt(paint.dc(), 0, 0, client.right, client.bottom, Frame.dc, 0, 0, SRCCOPY);
    return 0;
}

void ReleaseBarFrame()
{
    ReleaseKeptBitmap(&Frame);
    FrameCurrent = false;
}
