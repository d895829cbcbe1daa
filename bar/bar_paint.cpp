#include "bar/bar_paint.h"

#include "bar/bar_background.h"
#include "bar/bar_content.h"
#include "bar/bar_state.h"
#include "common/kept_rendering.h"
#include "common/win32_scope.h"

// The bar as last painted, its content drawn over the kept background of one
// generation; a paint draws it again only when the background or the content changed.
struct FrameInputs {
    BarContent content;
    unsigned background;
};

static KeptRendering<FrameInputs> Frame;
// False once a paint showed only part of a frame drawn anew: the rest of the screen is older.
static bool ScreenShowsFrame;
// What a tick read from the host, for the paint it causes at once.
static BarContent TickContent;
static bool TickContentPending;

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

static FrameInputs FrameInputsOf(const BarContent &content, unsigned background)
{
    FrameInputs inputs;
    inputs.content = content;
    inputs.background = background;
    return inputs;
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

// Over the same background, only what changed is drawn again, from the background up.
static void DrawFrame(HDC frame, const RECT &client, HDC background, const FrameInputs &inputs,
                      const FrameInputs *previous)
{
    RECT part = client;
    if (!previous || previous->background != inputs.background ||
        !ChangedPart(previous->content, inputs.content, &part))
        part = client;
    IntersectClipRect(frame, part.left, part.top, part.right, part.bottom);
    BitBlt(frame, part.left, part.top, part.right - part.left, part.bottom - part.top, background, part.left, part.top,
           SRCCOPY);
    DrawBarContent(frame, inputs.content);
    ScreenShowsFrame = false;
}

LRESULT OnBarPaint(HWND bar)
{
    RECT client;
    GetClientRect(bar, &client);
    bool whole = WholeBarToPaint(bar, client);
    PaintScope paint(bar);
    BarContent content;
    if (TickContentPending)
        content = TickContent;
    else
        ReadBarContent(client, &content);
    unsigned generation = 0;
    HDC background = KeptBarBackground(bar, paint.dc(), &generation);
    HDC frame = nullptr;
    if (background) {
        FrameInputs inputs = FrameInputsOf(content, generation);
        frame = KeepRendering(
            &Frame, paint.dc(), client.right, client.bottom, inputs,
            [&](HDC dc, const FrameInputs *previous) { DrawFrame(dc, client, background, inputs, previous); });
    }
    if (!frame) {
        ForgetRendering(&Frame);
        PaintBarAfresh(paint.dc(), client, content);
        return 0;
    }
    ScreenShowsFrame = ScreenShowsFrame || whole;
    BitBlt(paint.dc(), 0, 0, client.right, client.bottom, frame, 0, 0, SRCCOPY);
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
    if (!Frame.current || !PaintWouldFollow(bar)) {
        InvalidateRect(bar, nullptr, TRUE);
        return;
    }
    RECT client;
    GetClientRect(bar, &client);
    BarContent content;
    ReadBarContent(client, &content);
    unsigned generation = 0;
    bool exposed = GetUpdateRect(bar, nullptr, FALSE);
    if (!exposed && ScreenShowsFrame && KeptBarBackgroundFits(bar, &generation) &&
        RenderingShows(Frame, FrameInputsOf(content, generation)))
        return;
    // Painted now, before any other message can change what the host would answer; through
    // WM_PAINT, so that the bar's children with anything to paint follow as the bar's own update brings them.
    TickContent = content;
    TickContentPending = true;
    InvalidateRect(bar, nullptr, TRUE);
    UpdateWindow(bar);
    TickContentPending = false;
}

void ReleaseBarFrame()
{
    ReleaseRendering(&Frame);
}
