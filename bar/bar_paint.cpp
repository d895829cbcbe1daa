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
// False once a paint showed only part of a frame drawn anew: the rest of the screen is older.
static bool ScreenShowsFrame;
// What a tick read from the host, for the paint it causes at once; null otherwise.
static const BarContent *TickAnswers;

void PaintBar(HDC dc, const RECT &client, const BarContent &content)
{
    PaintBarBackground(BarWindow, dc, client);
    DrawBarContent(dc, content);
}

// Without memory to keep anything the bar is painted as a whole, afresh.
static void PaintBarAfresh(HDC dc, const RECT &client, const BarContent &content)
{
    OffscreenBitmap frame(dc, client.right, client.bottom);
    if (!frame.ready()) return;
    PaintBar(frame.dc(), client, content);
    BitBlt(dc, 0, 0, client.right, client.bottom, frame.dc(), 0, 0, SRCCOPY);
}

static bool FrameShows(const BarContent &content, unsigned background)
{
    return FrameCurrent && background == FrameBackground && memcmp(&content, &FrameContent, sizeof content) == 0;
}

// True when the update region is the whole client area: one rectangle, the client's.
static bool WholeBarToPaint(HWND bar, const RECT &client)
{
    OwnedGdiObject update(CreateRectRgn(0, 0, 0, 0));
    HRGN region = static_cast<HRGN>(update.get());
    RECT box;
    return region && GetUpdateRgn(bar, region, FALSE) == SIMPLEREGION && GetRgnBox(region, &box) &&
           EqualRect(&box, &client);
}

LRESULT OnBarPaint(HWND bar)
{
    RECT client;
    GetClientRect(bar, &client);
    bool whole = WholeBarToPaint(bar, client);
    PaintScope paint(bar);
    BarContent content;
    if (TickAnswers)
        content = *TickAnswers;
    else
        ReadBarContent(client, &content);
    unsigned generation = 0;
    HDC background = KeptBarBackground(bar, paint.dc(), &generation);
    if (!background || !SizeKeptBitmap(&Frame, paint.dc(), client.right, client.bottom)) {
        FrameCurrent = false;
        PaintBarAfresh(paint.dc(), client, content);
        return 0;
    }
    if (!FrameShows(content, generation)) {
        ScopedDCState fresh(Frame.dc);
        // Over the same background, only what changed is drawn again, from the background up.
        RECT part = client;
        if (!FrameCurrent || generation != FrameBackground || !ChangedPart(FrameContent, content, &part)) part = client;
        IntersectClipRect(Frame.dc, part.left, part.top, part.right, part.bottom);
        BitBlt(Frame.dc, part.left, part.top, part.right - part.left, part.bottom - part.top, background, part.left,
               part.top, SRCCOPY);
        DrawBarContent(Frame.dc, content);
        FrameContent = content;
        FrameBackground = generation;
        FrameCurrent = true;
        ScreenShowsFrame = false;
    }
    ScreenShowsFrame = ScreenShowsFrame || whole;
    BitBlt(paint.dc(), 0, 0, client.right, client.bottom, Frame.dc, 0, 0, SRCCOPY);
    return 0;
}

// A paint follows an invalidation only while the bar is shown in a window that is not minimised.
static bool PaintWouldFollow(HWND bar)
{
    return IsWindowVisible(bar) && !IsIconic(GetAncestor(bar, GA_ROOT));
}

void RefreshBarAfterTick(HWND bar)
{
    if (!bar) return;
    if (!FrameCurrent || !PaintWouldFollow(bar)) {
        InvalidateRect(bar, nullptr, TRUE);
        return;
    }
    RECT client;
    GetClientRect(bar, &client);
    BarContent content;
    ReadBarContent(client, &content);
    unsigned generation = 0;
    bool exposed = GetUpdateRect(bar, nullptr, FALSE);
    if (!exposed && ScreenShowsFrame && KeptBarBackgroundFits(bar, &generation) && FrameShows(content, generation))
        return;
    // Painted now, before any other message can change what the host would answer.
    TickAnswers = &content;
    InvalidateRect(bar, nullptr, TRUE);
    UpdateWindow(bar);
    TickAnswers = nullptr;
}

void ReleaseBarFrame()
{
    ReleaseKeptBitmap(&Frame);
    FrameCurrent = false;
}
