#include "bar/trackbar_parts.h"

#include <stdint.h>
#include <string.h>

#include <new>

#include "bar/bar_background.h"
#include "common/dib_section.h"
#include "common/kept_bitmap.h"
#include "common/kept_rendering.h"
#include "common/win32_scope.h"

enum ThumbLook { kThumbNormal, kThumbHot, kThumbDisabled, kThumbLooks };
enum PartState { kPartUnmade, kPartMade, kPartUnkeepable };

// What comctl32 is asked to paint while a part is made: the trackbar whole, without its
// thumb, or only the thumb over black or over white.
enum PartLayer { kLayerWhole, kLayerBed, kLayerThumbOverBlack, kLayerThumbOverWhite };

// Everything comctl32's paint of the trackbar depends on, as far as the bar can see it,
// but the thumb's place and look.
struct PartInputs {
    int width, height;
    RECT channel;
    int thumbWidth, thumbTop, thumbBottom;
    DWORD style;  // without WS_DISABLED, which only the thumb shows
    int focused;
    unsigned background;  // the generation of the bar's kept background; 0 without the theme
    POINT inBar;
    unsigned display;
};

struct FrameInputs {
    unsigned parts;
    RECT thumb;  // where the kept thumb lies
    int look;
};

struct TrackbarLook {
    PartInputs madeFor;
    bool current;  // the parts below are for madeFor
    bool bedKept;
    KeptBitmap bed;                  // the trackbar as comctl32 paints it without its thumb
    KeptBitmap thumbs[kThumbLooks];  // premultiplied: each pixel's colour times its coverage
    PartState thumbStates[kThumbLooks];
    unsigned generation;  // changes with every new bed
    KeptRendering<FrameInputs> frame;
    bool hot, focused;
};

// The part being made while its WM_PRINTCLIENT runs; no trackbar otherwise.
static struct {
    HWND trackbar;
    PartLayer layer;
} MadeNow;

static unsigned DisplayGeneration;

const uint32_t kColourBits = 0x00FFFFFF;

// A 32-bit top-down DIB section in a memory DC of its own, its pixels at hand; gone at scope end unless kept.
class Canvas {
public:
    Canvas(int width, int height) : width_(width)
    {
        if (!HoldKeptBitmap(&kept_, CreateTopDownDib(nullptr, width, height, 32), width, height)) return;
        DIBSECTION section;
        if (kept_.bitmap && GetObjectW(kept_.bitmap, sizeof section, &section) == sizeof section)
            pixels_ = static_cast<uint32_t *>(section.dsBm.bmBits);
    }
    ~Canvas() { ReleaseKeptBitmap(&kept_); }
    bool ready() const { return pixels_ != nullptr; }
    HDC dc() const { return kept_.dc; }
    uint32_t &At(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
    // Hands the bitmap and its DC over to keeper, in place of what it held.
    void KeepIn(KeptBitmap *keeper)
    {
        ReleaseKeptBitmap(keeper);
        *keeper = kept_;
        kept_ = KeptBitmap();
        pixels_ = nullptr;
    }
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

private:
    KeptBitmap kept_;
    int width_;
    uint32_t *pixels_ = nullptr;
};

TrackbarLook *CreateTrackbarLook()
{
    return new (std::nothrow) TrackbarLook();
}

static void ReleaseParts(TrackbarLook *look)
{
    ReleaseKeptBitmap(&look->bed);
    for (KeptBitmap &thumb : look->thumbs) ReleaseKeptBitmap(&thumb);
    look->current = false;
}

void DestroyTrackbarLook(TrackbarLook *look)
{
    if (!look) return;
    ReleaseParts(look);
    ReleaseRendering(&look->frame);
    delete look;
}

// Through the subclasses each message costs Wine two property lookups in its server.
LRESULT AskTrackbar(HWND trackbar, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto comctl32 = reinterpret_cast<WNDPROC>(GetClassLongPtrW(trackbar, GCLP_WNDPROC));
    return comctl32 ? CallWindowProcW(comctl32, trackbar, message, wParam, lParam) : 0;
}

RECT TrackbarRect(HWND trackbar, UINT message)
{
    RECT r = {};
    AskTrackbar(trackbar, message, 0, reinterpret_cast<LPARAM>(&r));
    return r;
}

void NotePointer(TrackbarLook *look, HWND trackbar, UINT message, LPARAM lParam)
{
    RECT thumb = TrackbarRect(trackbar, TBM_GETTHUMBRECT);
    POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    look->hot = message == WM_MOUSEMOVE && PtInRect(&thumb, at);
}

void NoteFocus(TrackbarLook *look, UINT message)
{
    look->focused = message == WM_SETFOCUS;
}

// False when nothing of the trackbar can be kept: it has no size, or the bar's background is not kept.
static bool ReadPartInputs(HWND trackbar, const TrackbarLook &look, HDC dc, PartInputs *inputs)
{
    *inputs = PartInputs();
    RECT client;
    GetClientRect(trackbar, &client);
    inputs->width = client.right;
    inputs->height = client.bottom;
    inputs->channel = TrackbarRect(trackbar, TBM_GETCHANNELRECT);
    RECT thumb = TrackbarRect(trackbar, TBM_GETTHUMBRECT);
    inputs->thumbWidth = thumb.right - thumb.left;
    inputs->thumbTop = thumb.top;
    inputs->thumbBottom = thumb.bottom;
    inputs->style = GetWindowLongW(trackbar, GWL_STYLE) & ~WS_DISABLED;
    inputs->focused = look.focused;
    HWND bar = GetParent(trackbar);
    MapWindowPoints(trackbar, bar, &inputs->inBar, 1);
    inputs->display = DisplayGeneration;
    if (inputs->width <= 0 || inputs->height <= 0) return false;
    return !ThemedBarBackground() || KeptBarBackground(bar, dc, &inputs->background);
}

// comctl32 paints the trackbar into canvas, its custom draw asking for layer.
static void Render(HWND trackbar, PartLayer layer, const Canvas &canvas)
{
    MadeNow.trackbar = trackbar;
    MadeNow.layer = layer;
    SendMessageW(trackbar, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    MadeNow.trackbar = nullptr;
    GdiFlush();
}

bool DrawsItemForPart(const NMCUSTOMDRAW &draw, LRESULT *result)
{
    if (draw.hdr.hwndFrom != MadeNow.trackbar) return false;
    bool overColour = MadeNow.layer == kLayerThumbOverBlack || MadeNow.layer == kLayerThumbOverWhite;
    if (overColour && draw.dwItemSpec == TBCD_CHANNEL) {
        RECT client;
        GetClientRect(draw.hdr.hwndFrom, &client);
        int brush = MadeNow.layer == kLayerThumbOverBlack ? BLACK_BRUSH : WHITE_BRUSH;
        FillRect(draw.hdc, &client, static_cast<HBRUSH>(GetStockObject(brush)));
        *result = CDRF_SKIPDEFAULT;
        return true;
    }
    if (MadeNow.layer == kLayerBed && draw.dwItemSpec == TBCD_THUMB) {
        *result = CDRF_SKIPDEFAULT;
        return true;
    }
    return false;
}

// The parts made before go; the bed for inputs is made now, the thumbs when a paint first shows them.
static void MakeBed(HWND trackbar, TrackbarLook *look, const PartInputs &inputs)
{
    ReleaseParts(look);
    look->madeFor = inputs;
    look->current = true;
    ++look->generation;
    for (PartState &state : look->thumbStates) state = kPartUnmade;
    Canvas bed(inputs.width, inputs.height);
    look->bedKept = bed.ready();
    if (!look->bedKept) return;
    Render(trackbar, kLayerBed, bed);
    bed.KeepIn(&look->bed);
}

static int RectWidth(const RECT &r)
{
    return r.right - r.left;
}

static int RectHeight(const RECT &r)
{
    return r.bottom - r.top;
}

// Where the kept thumb goes for a thumb at thumb: its rows inside the trackbar, whose height
// holds the thumb's part that shows; false when no row shows or it reaches past a side.
static bool ThumbPlace(const RECT &thumb, int width, int height, RECT *place)
{
    *place = {thumb.left, thumb.top > 0 ? thumb.top : 0, thumb.right, thumb.bottom < height ? thumb.bottom : height};
    return place->left >= 0 && place->right <= width && place->left < place->right && place->top < place->bottom;
}

// The bed copied into frame within part, and the thumb laid over it at place as comctl32 lays it
// over the channel: each pixel blended by its coverage.
static void ComposeFrame(HDC frame, const KeptBitmap &bed, const RECT &part, const KeptBitmap &thumb, const RECT &place)
{
    BitBlt(frame, part.left, part.top, RectWidth(part), RectHeight(part), bed.dc, part.left, part.top, SRCCOPY);
    BLENDFUNCTION over = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(frame, place.left, place.top, thumb.width, thumb.height, thumb.dc, 0, 0, thumb.width, thumb.height,
                  over);
}

// How much of white a pixel of the thumb lets through, from the same pixel over black and over
// white; -1 when its three colours let through different amounts, as no one blend does.
static int WhiteLetThrough(uint32_t overBlack, uint32_t overWhite)
{
    int through = -1;
    for (int shift = 0; shift < 24; shift += 8) {
        int black = (overBlack >> shift) & 0xFF, white = (overWhite >> shift) & 0xFF;
        if (white < black || (through >= 0 && white - black != through)) return -1;
        through = white - black;
    }
    return through;
}

// The thumb cut out of comctl32's paint of it over black and over white: over black a pixel
// shows its colour times its coverage, over white that and the white it lets through.
static bool CutThumb(const Canvas &overBlack, const Canvas &overWhite, const RECT &place, const Canvas &cut)
{
    for (int y = 0; y < RectHeight(place); ++y)
        for (int x = 0; x < RectWidth(place); ++x) {
            uint32_t black = overBlack.At(place.left + x, place.top + y) & kColourBits;
            int through = WhiteLetThrough(black, overWhite.At(place.left + x, place.top + y));
            if (through < 0) return false;
            uint32_t coverage = 255 - through;
            for (int shift = 0; shift < 24; shift += 8)
                if (((black >> shift) & 0xFF) > coverage) return false;
            cut.At(x, y) = coverage << 24 | black;
        }
    return true;
}

static bool SamePixels(const Canvas &a, const Canvas &b, int width, int height)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((a.At(x, y) & kColourBits) != (b.At(x, y) & kColourBits)) return false;
    return true;
}

// The thumb in its look now, kept only when the bed with it laid over is the trackbar exactly as
// comctl32 paints it whole.
static PartState MakeThumb(HWND trackbar, TrackbarLook *look, ThumbLook thumbLook)
{
    int width = look->madeFor.width, height = look->madeFor.height;
    RECT place;
    if (!ThumbPlace(TrackbarRect(trackbar, TBM_GETTHUMBRECT), width, height, &place)) return kPartUnkeepable;
    Canvas overBlack(width, height), overWhite(width, height), whole(width, height), composed(width, height);
    Canvas cut(RectWidth(place), RectHeight(place));
    if (!overBlack.ready() || !overWhite.ready() || !whole.ready() || !composed.ready() || !cut.ready())
        return kPartUnkeepable;
    Render(trackbar, kLayerThumbOverBlack, overBlack);
    Render(trackbar, kLayerThumbOverWhite, overWhite);
    Render(trackbar, kLayerWhole, whole);
    if (!CutThumb(overBlack, overWhite, place, cut)) return kPartUnkeepable;
    KeptBitmap &thumb = look->thumbs[thumbLook];
    cut.KeepIn(&thumb);
    RECT client = {0, 0, width, height};
    ComposeFrame(composed.dc(), look->bed, client, thumb, place);
    GdiFlush();
    if (SamePixels(composed, whole, width, height)) return kPartMade;
    ReleaseKeptBitmap(&thumb);
    return kPartUnkeepable;
}

// comctl32 draws a disabled thumb so whatever the pointer does, and a hot one while the pointer is over it.
static ThumbLook ThumbLookOf(HWND trackbar, const TrackbarLook &look)
{
    if (GetWindowLongW(trackbar, GWL_STYLE) & WS_DISABLED) return kThumbDisabled;
    return look.hot ? kThumbHot : kThumbNormal;
}

// True when the parts for inputs and the thumb in thumbLook are kept; with make, they are made
// first when they are not.
static bool PartsReady(HWND trackbar, TrackbarLook *look, const PartInputs &inputs, ThumbLook thumbLook, bool make)
{
    bool stale = !look->current || memcmp(&look->madeFor, &inputs, sizeof inputs) != 0;
    if (stale && !make) return false;
    if (stale) MakeBed(trackbar, look, inputs);
    if (!look->bedKept) return false;
    PartState &state = look->thumbStates[thumbLook];
    if (state == kPartUnmade && make) state = MakeThumb(trackbar, look, thumbLook);
    return state == kPartMade;
}

// Draws the trackbar into dc from its parts; with make, stale parts are made first.
static bool DrawFromParts(HWND trackbar, TrackbarLook *look, HDC dc, bool make)
{
    if (!look) return false;
    PartInputs inputs;
    if (!ReadPartInputs(trackbar, *look, dc, &inputs)) return false;
    ThumbLook thumbLook = ThumbLookOf(trackbar, *look);
    if (!PartsReady(trackbar, look, inputs, thumbLook, make)) return false;
    FrameInputs frameInputs = {};
    frameInputs.parts = look->generation;
    frameInputs.look = thumbLook;
    if (!ThumbPlace(TrackbarRect(trackbar, TBM_GETTHUMBRECT), inputs.width, inputs.height, &frameInputs.thumb))
        return false;
    RECT client = {0, 0, inputs.width, inputs.height};
    HDC frame = KeepRendering(&look->frame, dc, inputs.width, inputs.height, frameInputs,
                              [&](HDC frameDc, const FrameInputs *previous) {
                                  // Over the same bed only where the thumb stood is drawn again.
                                  bool sameBed = previous && previous->parts == frameInputs.parts;
                                  ComposeFrame(frameDc, look->bed, sameBed ? previous->thumb : client,
                                               look->thumbs[thumbLook], frameInputs.thumb);
                              });
    if (!frame) return false;
    BitBlt(dc, 0, 0, inputs.width, inputs.height, frame, 0, 0, SRCCOPY);
    return true;
}

bool PaintTrackbarFromParts(HWND trackbar, TrackbarLook *look, HDC dc)
{
    return DrawFromParts(trackbar, look, dc, false);
}

void ShowThumbMove(HWND trackbar, TrackbarLook *look, const RECT &before, const RECT &after)
{
    // comctl32 asks for a paint of each place a pixel wider, as far as its own reckoning of them goes.
    RECT moved;
    UnionRect(&moved, &before, &after);
    InflateRect(&moved, 1, 1);
    if (IsWindowVisible(trackbar)) {
        WindowDC dc(trackbar);
        if (dc.get() && IntersectClipRect(dc.get(), moved.left, moved.top, moved.right, moved.bottom) != ERROR &&
            DrawFromParts(trackbar, look, dc.get(), true)) {
            ValidateRect(trackbar, &moved);
            return;
        }
    }
    InvalidateRect(trackbar, &before, FALSE);
    InvalidateRect(trackbar, &after, FALSE);
}

void ForgetTrackbarLook(TrackbarLook *look)
{
    if (look) look->current = false;
}

void ForgetTrackbarParts()
{
    ++DisplayGeneration;
}
