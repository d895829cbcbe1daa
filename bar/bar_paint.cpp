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

// Puts the bar showing content on screen through dc, from the kept frame drawn again
// where it changed; whole tells that dc reaches the bar's whole client area.
static void ShowBar(HWND bar, HDC dc, const RECT &client, const BarContent &content, bool whole)
{
    unsigned generation = 0;
    HDC background = KeptBarBackground(bar, dc, &generation);
    HDC frame = nullptr;
    if (background) {
        FrameInputs inputs = FrameInputsOf(content, generation);
        frame = KeepRendering(&Frame, dc, client.right, client.bottom, inputs,
                              [&](HDC frameDc, const FrameInputs *previous) {
                                  DrawFrame(frameDc, client, background, inputs, previous);
                              });
    }
    if (!frame) {
        ForgetRendering(&Frame);
        PaintBarAfresh(dc, client, content);
        return;
    }
    ScreenShowsFrame = ScreenShowsFrame || whole;
    BitBlt(dc, 0, 0, client.right, client.bottom, frame, 0, 0, SRCCOPY);
}

LRESULT OnBarPaint(HWND bar)
{
    RECT client;
    GetClientRect(bar, &client);
    bool whole = WholeBarToPaint(bar, client);
    PaintScope paint(bar);
    BarContent content;
    ReadBarContent(client, &content);
    ShowBar(bar, paint.dc(), client, content, whole);
    return 0;
}

// A paint follows an invalidation only while the bar is shown in a window that is not minimised.
static bool PaintWouldFollow(HWND bar)
{
    return IsWindowVisible(bar) && !IsIconic(GetAncestor(bar, GA_ROOT));
}

// The whole bar through a DC of its own, which settles any update that was waiting; without
// one the bar is left to its paint.
static void ShowWholeBarNow(HWND bar, const RECT &client, const BarContent &content)
{
    WindowDC screen(bar);
    if (!screen.get()) {
        InvalidateRect(bar, nullptr, TRUE);
        return;
    }
    ShowBar(bar, screen.get(), client, content, true);
    ValidateRect(bar, nullptr);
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
    // Drawn now, before any other message can change what the host would answer.
    ShowWholeBarNow(bar, client, content);
    // The children with anything to paint follow, as they would follow the bar's own paint.
    UpdateWindow(bar);
}

void ReleaseBarFrame()
{
    ReleaseRendering(&Frame);
}
