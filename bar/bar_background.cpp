#include "bar/bar_background.h"

#include "bar/bar_state.h"
#include "common/kept_bitmap.h"

// Everything the rebar's painting under the bar depends on, as far as the bar
// can see it, and the art frame's place, under which none of it shows.
struct BackgroundPlace {
    int width, height;
    POINT inParent;
    int parentWidth, parentHeight;
    int themed;
    RECT artFrame;  // in the bar's client coordinates; empty while the frame is hidden
};

static KeptBitmap Background;
static bool BackgroundCurrent;  // false: made again when next asked for
static BackgroundPlace BackgroundMadeFor;
static unsigned BackgroundGeneration;

void PaintBarBackground(HWND bar, HDC dc, const RECT &rect)
{
    if (ThemeAvailable)
        DrawThemeParentBackground(bar, dc, &rect);
    else
        FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
}

static BackgroundPlace PlaceOf(HWND bar)
{
    BackgroundPlace place = {};
    RECT client = {};
    GetClientRect(bar, &client);
    place.width = client.right;
    place.height = client.bottom;
    HWND parent = GetParent(bar);
    MapWindowPoints(bar, parent, &place.inParent, 1);
    RECT parentClient = {};
    GetClientRect(parent, &parentClient);
    place.parentWidth = parentClient.right;
    place.parentHeight = parentClient.bottom;
    place.themed = ThemeAvailable;
    if (ArtFrame && IsWindowVisible(ArtFrame)) {
        GetWindowRect(ArtFrame, &place.artFrame);
        MapWindowPoints(nullptr, bar, reinterpret_cast<POINT *>(&place.artFrame), 2);
    }
    return place;
}

static bool SamePlace(const BackgroundPlace &a, const BackgroundPlace &b)
{
    return a.width == b.width && a.height == b.height && a.inParent.x == b.inParent.x && a.inParent.y == b.inParent.y &&
           a.parentWidth == b.parentWidth && a.parentHeight == b.parentHeight && a.themed == b.themed &&
           EqualRect(&a.artFrame, &b.artFrame);
}

HDC KeptBarBackground(HWND bar, HDC compatible, unsigned *generation)
{
    BackgroundPlace place = PlaceOf(bar);
    if (!BackgroundCurrent || !SamePlace(place, BackgroundMadeFor)) {
        BackgroundCurrent = false;
        if (place.width <= 0 || place.height <= 0) return nullptr;
        if (!SizeKeptBitmap(&Background, compatible, place.width, place.height)) return nullptr;
        ScopedDCState fresh(Background.dc);
        RECT client = {0, 0, place.width, place.height};
        // The art frame, a child the bar clips, covers its part: the rebar paints only what shows.
        const RECT &art = place.artFrame;
        ExcludeClipRect(Background.dc, art.left, art.top, art.right, art.bottom);
        PaintBarBackground(bar, Background.dc, client);
        BackgroundMadeFor = place;
        BackgroundCurrent = true;
        ++BackgroundGeneration;
    }
    if (generation) *generation = BackgroundGeneration;
    return Background.dc;
}

bool KeptBarBackgroundFits(HWND bar, unsigned *generation)
{
    *generation = BackgroundGeneration;
    return BackgroundCurrent && SamePlace(PlaceOf(bar), BackgroundMadeFor);
}

void ForgetBarBackground()
{
    BackgroundCurrent = false;
}

void ReleaseBarBackground()
{
    ReleaseKeptBitmap(&Background);
    BackgroundCurrent = false;
}
