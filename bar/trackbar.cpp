#include "bar/trackbar.h"

#include <windows.h>
#include <commctrl.h>

#include <initializer_list>

#include "bar/bar_background.h"
#include "bar/bar_state.h"
#include "bar/settings.h"
#include "bar/trackbar_position.h"
#include "common/win32_scope.h"
#include "link/bass_api.h"
#include "link/host_query.h"
#include "link/now_playing.h"
#include "link/playback_position.h"
#include "link/plugin_state.h"

const UINT_PTR kTrackbarSubclassId = 1;

static bool SeekDragging;

static LRESULT CALLBACK TrackbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);

void InstallTrackbarHooks(HWND volumeBar, HWND seekBar)
{
    for (HWND trackbar : {volumeBar, seekBar})
        if (trackbar) SetWindowSubclass(trackbar, TrackbarProc, kTrackbarSubclassId, 0);
}

static bool IsBarTrackbar(HWND window)
{
    return window && (window == VolumeBar || window == SeekBar);
}

static RECT TrackbarRect(HWND trackbar, UINT message)
{
    RECT r = {};
    SendMessageW(trackbar, message, 0, reinterpret_cast<LPARAM>(&r));
    return r;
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
    if (!PositionFromPointer(static_cast<short>(LOWORD(lParam)), channel.left, channel.right, thumb.right - thumb.left,
                             &position))
        return;
    SendMessageW(trackbar, TBM_SETPOS, TRUE, position);
    HWND capture = GetCapture();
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
    if (Settings.seekrev) wParam = MAKEWPARAM(LOWORD(wParam), -GET_WHEEL_DELTA_WPARAM(wParam));
    SendMessageW(HostSeekBar, WM_MOUSEWHEEL, wParam, lParam);
    return 0;
}

// The trackbar redraws only the thumb's old and new rectangles on a move (and only the thumb on
// enabling), each against the channel and background of that moment; drawn whole instead, the
// thumb never shows a strip of an earlier frame beside it.
static LRESULT RedrawWholeOnChange(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT before = SendMessageW(window, TBM_GETPOS, 0, 0);
    LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_ENABLE || (wParam && SendMessageW(window, TBM_GETPOS, 0, 0) != before))
        InvalidateRect(window, nullptr, FALSE);
    return result;
}

static LRESULT CALLBACK TrackbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (message) {
    case TBM_SETPOS:
    case WM_ENABLE:
        return RedrawWholeOnChange(window, message, wParam, lParam);
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
        return OnLeftButtonDown(window, wParam, lParam);
    case WM_MOUSEMOVE:
        if (IsBarTrackbar(GetCapture())) FollowPointer(window, lParam);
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
    if (!SeekDragging && window.length != 0)
        SendMessageW(SeekBar, TBM_SETPOS, TRUE, SeekBarPosition(position, window.start, window.length));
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
    ScopedSelect selectPen(dc, light.get());
    MoveToEx(dc, left, bottom, nullptr);
    LineTo(dc, right, bottom);
    LineTo(dc, right, top);
    SelectObject(dc, dark.get());
    LineTo(dc, left, bottom);
}

LRESULT DrawTrackbarChannel(HWND trackbar, HDC dc)
{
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
        if (draw->dwDrawStage == CDDS_ITEMPREPAINT)
            return draw->dwItemSpec == TBCD_CHANNEL ? PaintChannel(bar, draw->hdr.hwndFrom, draw->hdc) : CDRF_DODEFAULT;
    }
    return DefWindowProcW(bar, WM_NOTIFY, wParam, lParam);
}
