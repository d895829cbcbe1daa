#include "bar/trackbar.h"

#include <windows.h>
#include <commctrl.h>

#include <initializer_list>

#include "bar/bar_background.h"
#include "bar/bar_state.h"
#include "bar/settings.h"
#include "bar/trackbar_parts.h"
#include "bar/trackbar_position.h"
#include "common/win32_scope.h"
#include "link/bass_api.h"
#include "link/host_query.h"
#include "link/now_playing.h"
#include "link/playback_position.h"
#include "link/plugin_state.h"

const UINT_PTR kTrackbarSubclassId = 1;

static bool SeekDragging;

static LRESULT CALLBACK TrackbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR lookData);

// Each trackbar keeps its parts in its subclass's reference data; without them comctl32 paints it.
void InstallTrackbarHooks(HWND volumeBar, HWND seekBar)
{
    for (HWND trackbar : {volumeBar, seekBar}) {
        if (!trackbar) continue;
        TrackbarLook *look = CreateTrackbarLook();
        if (!SetWindowSubclass(trackbar, TrackbarProc, kTrackbarSubclassId, reinterpret_cast<DWORD_PTR>(look)))
            DestroyTrackbarLook(look);
    }
}

static bool IsBarTrackbar(HWND window)
{
    // GetCapture returns null when this thread holds no capture; without the first test that would
    // match a trackbar handle that is itself null.
    return window && (window == VolumeBar || window == SeekBar);
}

static void EndDrag()
{
    ReleaseCapture();
    SeekDragging = false;
}

static void FollowPointer(HWND trackbar, LPARAM lParam)
{
    RECT channel = TrackbarRect(trackbar, TBM_GETCHANNELRECT);
    RECT thumb = TrackbarRect(trackbar, TBM_GETTHUMBRECT);
    int32_t position;
    // The cast keeps the sign: with the mouse captured the pointer can be left of the window,
    // where an x of -5 arrives as 65531.
    if (!PositionFromPointer(static_cast<short>(LOWORD(lParam)), channel.left, channel.right, thumb.right - thumb.left,
                             &position))
        return;
    SendMessageW(trackbar, TBM_SETPOS, TRUE, position);
    HWND capture = GetCapture();
    // A volume drag reaches the host at each move. HostVolumeBarProc may post the position back to
    // VolumeBar, but TrackbarProc does not forward TBM_SETPOS to the host, so no loop arises. A
    // seek drag just repaints the bar; the seek waits for the release.
    if (capture == VolumeBar)
        SendMessageW(HostWindowQuery(HostWindow, kWindowVolumeBar), TBM_SETPOS, TRUE, position);
    else if (capture == SeekBar)
        InvalidateRect(BarWindow, nullptr, TRUE);
}

static void SeekToThumb(const TrackState &track)
{
    uint32_t position = static_cast<uint32_t>(SendMessageW(SeekBar, TBM_GETPOS, 0, 0));
    const StreamWindow &window = track.streamWindow;
    uint64_t byte;
    if (!track.channel || !Bass().ChannelSetPosition) return;
    if (!SeekTargetByte(position, window.start, window.length, &byte)) return;
    Bass().ChannelSetPosition(track.channel, byte, kBassPosByte);
}

static LRESULT OnLeftButtonDown(HWND trackbar, WPARAM wParam, LPARAM lParam)
{
    SetCapture(trackbar);
    if (GetCapture() == SeekBar) SeekDragging = true;
    SendMessageW(trackbar, WM_MOUSEMOVE, wParam, lParam);
    return 0;
}

static LRESULT OnLeftButtonUp()
{
    if (GetCapture() == SeekBar) SeekToThumb(NowPlaying());
    EndDrag();
    return 0;
}

// The host's own controls take the wheel; the seek direction may be reversed.
static LRESULT OnMouseWheel(HWND trackbar, WPARAM wParam, LPARAM lParam)
{
    if (trackbar == VolumeBar) {
        SendMessageW(HostVolumeBar, WM_MOUSEWHEEL, wParam, lParam);
        return 0;
    }
    // Negates the high word alone, so a delta of 120 becomes -120 while the key flags in the low
    // word survive.
    if (Settings.seekrev) wParam = MAKEWPARAM(LOWORD(wParam), -GET_WHEEL_DELTA_WPARAM(wParam));
    SendMessageW(HostSeekBar, WM_MOUSEWHEEL, wParam, lParam);
    return 0;
}

// A move changes the trackbar only where the thumb stood and where it stands now.
static LRESULT OnSetPosition(HWND window, TrackbarLook *look, WPARAM wParam, LPARAM lParam)
{
    RECT before = TrackbarRect(window, TBM_GETTHUMBRECT);
    LRESULT result = DefSubclassProc(window, TBM_SETPOS, wParam, lParam);
    RECT after = TrackbarRect(window, TBM_GETTHUMBRECT);
    if (wParam && !EqualRect(&before, &after)) ShowThumbMove(window, look, before, after);
    return result;
}

// comctl32 redraws only the thumb on enabling, against the background of that moment; drawn
// whole instead, the trackbar never shows a strip of an earlier background beside the thumb.
static LRESULT OnEnable(HWND window, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = DefSubclassProc(window, WM_ENABLE, wParam, lParam);
    InvalidateRect(window, nullptr, FALSE);
    return result;
}

static LRESULT OnPaint(HWND window, TrackbarLook *look)
{
    PaintScope paint(window);
    if (!PaintTrackbarFromParts(window, look, paint.dc()))
        DefSubclassProc(window, WM_PAINT, reinterpret_cast<WPARAM>(paint.dc()), 0);
    return 0;
}

// comctl32 takes the pointer's moves for the thumb's hot look, which the parts then show too.
static LRESULT PassPointer(HWND window, TrackbarLook *look, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (look) NotePointer(look, window, message, lParam);
    return result;
}

static LRESULT CALLBACK TrackbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR lookData)
{
    auto *look = reinterpret_cast<TrackbarLook *>(lookData);
    switch (message) {
    case WM_PAINT:
        // A DC of the caller's own is painted into by comctl32, as it always is.
        if (!wParam) return OnPaint(window, look);
        break;
    case TBM_SETPOS:
        return OnSetPosition(window, look, wParam, lParam);
    case WM_ENABLE:
        return OnEnable(window, wParam, lParam);
    case WM_THEMECHANGED:
        ForgetTrackbarLook(look);
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
        return OnLeftButtonDown(window, wParam, lParam);
    case WM_MOUSEMOVE:
        if (IsBarTrackbar(GetCapture())) FollowPointer(window, lParam);
        return PassPointer(window, look, message, wParam, lParam);
    case WM_MOUSELEAVE:
        return PassPointer(window, look, message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (look) NoteFocus(look, message);
        break;
    case WM_LBUTTONUP:
        return OnLeftButtonUp();
    case WM_RBUTTONUP:
        if (!IsBarTrackbar(GetCapture())) break;
        EndDrag();
        return 0;
    case WM_MBUTTONDOWN:
        return 0;
    case WM_MOUSEWHEEL:
        return OnMouseWheel(window, wParam, lParam);
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, TrackbarProc, kTrackbarSubclassId);
        DestroyTrackbarLook(look);
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

bool SeekThumbDragged()
{
    return SeekDragging;
}

void FollowPlayback(const TrackState &track)
{
    // Without bass.dll there is no position to follow.
    if (!Bass().ChannelGetPosition) return;
    uint64_t position = Bass().ChannelGetPosition(track.channel, kBassPosByte);
    const StreamWindow &window = track.streamWindow;
    if (SeekDragging || window.length == 0) return;
    LRESULT thumb = SeekBarPosition(position, window.start, window.length);
    // Most ticks leave the thumb where it is, and a move is a message through the subclasses.
    if (AskTrackbar(SeekBar, TBM_GETPOS, 0, 0) != thumb) SendMessageW(SeekBar, TBM_SETPOS, TRUE, thumb);
}

void PaintTrackbarBackground(HWND bar, HWND trackbar, HDC dc, HDC barBackground)
{
    if (!ThemedBarBackground()) {
        RECT client;
        GetClientRect(trackbar, &client);
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    if (!barBackground) return;
    RECT place;
    GetWindowRect(trackbar, &place);
    POINT origin = {place.left, place.top};
    ScreenToClient(bar, &origin);
    BitBlt(dc, 0, 0, place.right - place.left, place.bottom - place.top, barBackground, origin.x, origin.y, SRCCOPY);
}

// A right triangle on the channel's length, as high as the thumb at the right end.
static void DrawWedgeChannel(HWND trackbar, HDC dc)
{
    RECT channel = TrackbarRect(trackbar, TBM_GETCHANNELRECT);
    RECT thumb = TrackbarRect(trackbar, TBM_GETTHUMBRECT);
    int left = channel.left, right = channel.right - 1;
    int top = thumb.top, bottom = thumb.bottom - 1;
    OwnedGdiObject light(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT)));
    OwnedGdiObject dark(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
    if (!light.get() || !dark.get()) return;
    // Declared after the pens so that it is destroyed first: the original pen is back in dc before
    // either is deleted, even though the dark one is selected directly below.
    ScopedSelect selectPen(dc, light.get());
    MoveToEx(dc, left, bottom, nullptr);
    LineTo(dc, right, bottom);
    LineTo(dc, right, top);
    SelectObject(dc, dark.get());
    LineTo(dc, left, bottom);
}

LRESULT DrawTrackbarChannel(HWND trackbar, HDC dc)
{
    // A missing property reads as 0, which selects the trackbar's own channel.
    if (!(reinterpret_cast<INT_PTR>(GetPropW(trackbar, kTrackbarExStyleProperty)) & kTrackbarWedgeChannel))
        return CDRF_DODEFAULT;
    DrawWedgeChannel(trackbar, dc);
    return CDRF_SKIPDEFAULT;
}

static LRESULT PaintChannel(HWND bar, HWND trackbar, HDC dc)
{
    PaintTrackbarBackground(bar, trackbar, dc, KeptBarBackground(bar, dc, nullptr));
    return DrawTrackbarChannel(trackbar, dc);
}

LRESULT OnTrackbarNotify(HWND bar, WPARAM wParam, LPARAM lParam)
{
    const auto *draw = reinterpret_cast<const NMCUSTOMDRAW *>(lParam);
    if (draw && IsBarTrackbar(draw->hdr.hwndFrom) && draw->hdr.code == static_cast<UINT>(NM_CUSTOMDRAW)) {
        if (draw->dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
        if (draw->dwDrawStage == CDDS_ITEMPREPAINT) {
            LRESULT result;
            if (DrawsItemForPart(*draw, &result)) return result;
            return draw->dwItemSpec == TBCD_CHANNEL ? PaintChannel(bar, draw->hdr.hwndFrom, draw->hdc) : CDRF_DODEFAULT;
        }
    }
    return DefWindowProcW(bar, WM_NOTIFY, wParam, lParam);
}
