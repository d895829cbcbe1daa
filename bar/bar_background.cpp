#include "bar/bar_background.h"

#include <algorithm>
#include <vector>

#include "bar/bar_state.h"
#include "common/kept_rendering.h"
#include "common/module_entries.h"

// uxtheme's entries, null without the module.
struct ThemeEntries {
    HRESULT(WINAPI *drawParentBackground)(HWND, HDC, const RECT *);
    BOOL(WINAPI *isThemeActive)();
    HANDLE(WINAPI *openThemeData)(HWND, LPCWSTR);
    HRESULT(WINAPI *closeThemeData)(HANDLE);
    HRESULT(WINAPI *getThemeColor)(HANDLE, int, int, int, COLORREF *);
};
static const char *const kThemeEntryNames[] = {"DrawThemeParentBackground", "IsThemeActive", "OpenThemeData",
                                               "CloseThemeData", "GetThemeColor"};
static ThemeEntries Theme;
const int kRebarBandPart = 3;
const int kThemeTextColour = 3803;

// Whether the theme draws the bar's background, and the text colour that goes
// with it; read again after every change of the system's colours, theme or settings.
struct BarLook {
    bool read, themed;
    COLORREF text;
};
static BarLook Look;

static bool HighContrastOn()
{
    HIGHCONTRASTW contrast = {};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

// The rebar's themed text colour, which does not follow the system's colours as the themed background does not.
static COLORREF ThemeTextColour(COLORREF otherwise)
{
    if (!Theme.openThemeData || !Theme.getThemeColor || !Theme.closeThemeData) return otherwise;
    HANDLE theme = Theme.openThemeData(HostRebar, L"Rebar");
    if (!theme) return otherwise;
    COLORREF colour = otherwise;
    if (FAILED(Theme.getThemeColor(theme, kRebarBandPart, 0, kThemeTextColour, &colour))) colour = otherwise;
    Theme.closeThemeData(theme);
    return colour;
}

// The system's colours rule where visual styles are off or a high-contrast scheme is on.
static const BarLook &CurrentLook()
{
    if (Look.read) return Look;
    Look.read = true;
    Look.themed = Theme.drawParentBackground && !HighContrastOn() && (!Theme.isThemeActive || Theme.isThemeActive());
    Look.text = GetSysColor(COLOR_BTNTEXT);
    if (Look.themed) Look.text = ThemeTextColour(Look.text);
    return Look;
}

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
// True once the kept background, since it was last fetched whole, was seen unchanged by a change of
// the rebar's width: a rebar that paints a gradient across its width changes every column with it.
static bool SameAcrossRebarWidths;

void BindTheme(HMODULE uxtheme)
{
    Theme = ThemeEntries();
    if (uxtheme) BindModuleTable(uxtheme, kThemeEntryNames, &Theme);
    Look = BarLook();
}

bool ThemedBarBackground()
{
    return CurrentLook().themed;
}

COLORREF BarTextColour()
{
    return CurrentLook().text;
}

void PaintBarBackground(HWND bar, HDC dc, const RECT &rect)
{
    if (CurrentLook().themed)
        Theme.drawParentBackground(bar, dc, &rect);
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

// The host's window sized sideways: of what the background depends on, only the widths changed.
static bool OnlyWidthsDiffer(const BackgroundPlace &a, const BackgroundPlace &b)
{
    return a.height == b.height && a.inParent.x == b.inParent.x && a.inParent.y == b.inParent.y &&
           a.parentHeight == b.parentHeight && a.themed == b.themed && EqualRect(&a.artFrame, &b.artFrame);
}

// The part of the bar's client area inside the rebar's: the rebar paints none of the rest.
static RECT PaintedPart(const BackgroundPlace &place)
{
    RECT bar = {0, 0, place.width, place.height};
    RECT parent = {-place.inParent.x, -place.inParent.y, place.parentWidth - place.inParent.x,
                   place.parentHeight - place.inParent.y};
    RECT painted = {};
    IntersectRect(&painted, &bar, &parent);
    return painted;
}

// The columns from the left that the background made for before holds for place too.
static int KeptColumns(const BackgroundPlace &before, const BackgroundPlace &place)
{
    return std::min({before.width, place.width, int(PaintedPart(before).right)});
}

// The pixels of a kept bitmap, rows from the top; empty when they cannot be read.
static std::vector<DWORD> PixelsOf(const KeptBitmap &kept)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kept.width;
    info.bmiHeader.biHeight = -kept.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(size_t(kept.width) * kept.height);
    // GetDIBits reads a bitmap that no DC holds selected.
    SelectObject(kept.dc, kept.previous);
    int rows = GetDIBits(kept.dc, kept.bitmap, 0, kept.height, pixels.data(), &info, DIB_RGB_COLORS);
    SelectObject(kept.dc, kept.bitmap);
    if (rows != kept.height) pixels.clear();
    return pixels;
}

// True when a and b hold the same colours in part, outside the art frame.
static bool SameColours(const KeptBitmap &a, const KeptBitmap &b, const RECT &part, const RECT &artFrame)
{
    const DWORD kColour = 0xFFFFFF;
    std::vector<DWORD> inA = PixelsOf(a), inB = PixelsOf(b);
    if (inA.empty() || inB.empty()) return false;
    for (int y = part.top; y < part.bottom; ++y)
        for (int x = part.left; x < part.right; ++x) {
            POINT at = {x, y};
            if (!PtInRect(&artFrame, at) &&
                ((inA[size_t(y) * a.width + x] ^ inB[size_t(y) * b.width + x]) & kColour) != 0)
                return false;
        }
    return true;
}

// True when the rebar's width changed from before to place and the background made whole for place
// holds the colours that the one made for before held in the part both show.
static bool SeenSameAcrossRebarWidths(const BackgroundPlace &before, const KeptBitmap &beforeMade,
                                      const BackgroundPlace &place, const KeptBitmap &made)
{
    if (before.parentWidth == place.parentWidth) return false;
    RECT shownBefore = PaintedPart(before), shown = PaintedPart(place), both = {};
    return IntersectRect(&both, &shownBefore, &shown) && SameColours(beforeMade, made, both, place.artFrame);
}

// Paints the rebar's background under the bar's columns from left on into dc.
static void FetchColumns(HWND bar, HDC dc, const BackgroundPlace &place, int left)
{
    ScopedDCState fresh(dc);
    IntersectClipRect(dc, left, 0, place.width, place.height);
    // The art frame, a child the bar clips, covers its part: the rebar paints only what shows.
    const RECT &art = place.artFrame;
    ExcludeClipRect(dc, art.left, art.top, art.right, art.bottom);
    RECT client = {0, 0, place.width, place.height};
    PaintBarBackground(bar, dc, client);
}

// Makes the kept background for place. When only the widths changed and the rebar's width was seen
// to change nothing under the bar, the columns kept stay and only the others are fetched.
static bool MakeBackground(HWND bar, HDC compatible, const BackgroundPlace &place)
{
    const BackgroundPlace &before = Background.madeFor;
    bool widthsOnly = Background.current && OnlyWidthsDiffer(before, place);
    bool keepColumns = widthsOnly && SameAcrossRebarWidths;
    int kept = keepColumns ? KeptColumns(before, place) : 0;
    KeptBitmap made;
    if (!SizeKeptBitmap(&made, compatible, place.width, place.height)) {
        ReleaseRendering(&Background);
        return false;
    }
    if (kept > 0) BitBlt(made.dc, 0, 0, kept, place.height, Background.bitmap.dc, 0, 0, SRCCOPY);
    FetchColumns(bar, made.dc, place, kept);
    if (!keepColumns)
        SameAcrossRebarWidths = widthsOnly && SeenSameAcrossRebarWidths(before, Background.bitmap, place, made);
    ReleaseKeptBitmap(&Background.bitmap);
    Background.bitmap = made;
    Background.madeFor = place;
    Background.current = true;
    ++BackgroundGeneration;
    return true;
}

HDC KeptBarBackground(HWND bar, HDC compatible, unsigned *generation)
{
    BackgroundPlace place = PlaceOf(bar);
    if (place.width <= 0 || place.height <= 0) {
        ForgetRendering(&Background);
        return nullptr;
    }
    if (!RenderingShows(Background, place) && !MakeBackground(bar, compatible, place)) return nullptr;
    if (generation) *generation = BackgroundGeneration;
    return Background.bitmap.dc;
}

bool KeptBarBackgroundFits(HWND bar, unsigned *generation)
{
    *generation = BackgroundGeneration;
    return RenderingShows(Background, PlaceOf(bar));
}

void ForgetBarBackground()
{
    ForgetRendering(&Background);
    Look.read = false;
}

void ReleaseBarBackground()
{
    ReleaseRendering(&Background);
}
