#include "bar/bar_background.h"

#include "bar/bar_state.h"
#include "common/kept_rendering.h"
#include "common/module_entries.h"

typedef HRESULT(WINAPI *DrawThemeParentBackgroundProc)(HWND, HDC, const RECT *);

static const char *const kThemeEntryNames[] = {"DrawThemeParentBackground"};
static DrawThemeParentBackgroundProc DrawThemeParentBackground;  // null without the theme

// Everything the rebar's painting under the bar depends on, as far as the bar
// can see it, and the art frame's place, under which none of it shows.
struct BackgroundPlace {
    int width, height;
    POINT inParent;
    int parentWidth, parentHeight;
    int themed;
    RECT artFrame;  // in the bar's client coordinates; empty while the frame is hidden
};

static KeptRendering<BackgroundPlace> Background;
static unsigned BackgroundGeneration;

void BindTheme(HMODULE uxtheme)
{
    DrawThemeParentBackground = nullptr;
    if (uxtheme) BindModuleTable(uxtheme, kThemeEntryNames, &DrawThemeParentBackground);
}

bool ThemedBarBackground()
{
    return DrawThemeParentBackground != nullptr;
}

void PaintBarBackground(HWND bar, HDC dc, const RECT &rect)
{
    if (DrawThemeParentBackground)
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
    place.themed = ThemedBarBackground();
    if (ArtFrame && IsWindowVisible(ArtFrame)) {
        GetWindowRect(ArtFrame, &place.artFrame);
        MapWindowPoints(nullptr, bar, reinterpret_cast<POINT *>(&place.artFrame), 2);
    }
    return place;
}

HDC KeptBarBackground(HWND bar, HDC compatible, unsigned *generation)
{
    BackgroundPlace place = PlaceOf(bar);
    if (place.width <= 0 || place.height <= 0) {
        ForgetRendering(&Background);
        return nullptr;
    }
    HDC kept =
        KeepRendering(&Background, compatible, place.width, place.height, place, [&](HDC dc, const BackgroundPlace *) {
            RECT client = {0, 0, place.width, place.height};
            // The art frame, a child the bar clips, covers its part: the rebar paints only what shows.
            const RECT &art = place.artFrame;
            ExcludeClipRect(dc, art.left, art.top, art.right, art.bottom);
            PaintBarBackground(bar, dc, client);
            ++BackgroundGeneration;
        });
    if (kept && generation) *generation = BackgroundGeneration;
    return kept;
}

bool KeptBarBackgroundFits(HWND bar, unsigned *generation)
{
    *generation = BackgroundGeneration;
    return RenderingShows(Background, PlaceOf(bar));
}

void ForgetBarBackground()
{
    ForgetRendering(&Background);
}

void ReleaseBarBackground()
{
    ReleaseRendering(&Background);
}
