#include "bar/bar_paint.h"

#include <commctrl.h>

#include "art/resolver.h"
#include "bar/bar_background.h"
#include "bar/bar_state.h"
#include "bar/bar_text.h"
#include "bar/settings.h"
#include "common/time_text.h"
#include "common/win32_scope.h"
#include "interface/position_scale.h"
#include "plugin/link/host_query.h"
#include "plugin/link/plugin_state.h"

const UINT kTrackTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
const UINT kBarTextFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX;
const int kMiniLineInset = 4;  // the lines run as wide as the small art

static int TrackbarPosition(HWND trackbar)
{
    return static_cast<int>(SendMessageW(trackbar, TBM_GETPOS, 0, 0));
}

static void PaintMiniBarLines(HDC dc, int height)
{
    int volume = TrackbarPosition(HostVolumeBar);
    int seek = TrackbarPosition(HostSeekBar);
    OwnedGdiObject pen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_HIGHLIGHT)));
    ScopedSelect selectPen(dc, pen.get());
    int fullWidth = height - kMiniLineInset;
    MoveToEx(dc, 0, height - 3, nullptr);
    LineTo(dc, fullWidth * volume / int(kPositionScale), height - 3);
    MoveToEx(dc, 0, height - 2, nullptr);
    LineTo(dc, fullWidth * seek / int(kPositionScale), height - 2);
}

static void DrawInRect(HDC dc, const wchar_t *text, const BarRect &area, UINT format)
{
    RECT r = {area.left, area.top, area.right, area.bottom};
    DrawTextW(dc, text, -1, &r, format);
}

static void TimeTextSeconds(int *elapsed, int *length)
{
    if (SeekDragging) {
        *length = static_cast<int>(HostQuery(HostWindow, kQueryLengthSeconds, 0));
        *elapsed = DraggedElapsedSeconds(TrackbarPosition(SeekBar), *length);
        return;
    }
    if (IsIdlePlayState(HostQuery(HostWindow, kQueryPlayState, 0))) {
        *elapsed = *length = 0;
        return;
    }
    *elapsed = static_cast<int>(HostQuery(HostWindow, kQueryPositionSeconds, 0));
    *length = static_cast<int>(HostQuery(HostWindow, kQueryLengthSeconds, 0));
}

static void PaintTexts(HDC dc)
{
    ScopedSelect selectFont(dc, BarFont);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetBkMode(dc, TRANSPARENT);
    DrawInRect(dc, CurrentTrack.textLine1, LayoutAreas[kHitTextLine1], kTrackTextFormat);
    DrawInRect(dc, CurrentTrack.textLine2, LayoutAreas[kHitTextLine2], kTrackTextFormat);
    DrawInRect(dc, CurrentTrack.textLine3, LayoutAreas[kHitTextLine3], kTrackTextFormat);
    wchar_t text[kBarTextCapacity];
    if (Settings.volume) {
        FormatVolumeText(TrackbarPosition(HostVolumeBar), text, kBarTextCapacity);
        DrawInRect(dc, text, LayoutAreas[kHitVolumeText], kBarTextFormat);
    }
    if (Settings.seek) {
        int elapsed, length;
        TimeTextSeconds(&elapsed, &length);
        FormatTimeText(elapsed, length, text, kBarTextCapacity);
        DrawInRect(dc, text, LayoutAreas[kHitTimeText], kBarTextFormat);
    }
}

void PaintBarContent(HDC dc, const RECT &client)
{
    if (Settings.albumart && Settings.minibar) PaintMiniBarLines(dc, client.bottom);
    PaintTexts(dc);
}

void PaintBar(HDC dc, const RECT &client)
{
    PaintBarBackground(BarWindow, dc, client);
    PaintBarContent(dc, client);
}

LRESULT OnBarPaint(HWND bar)
{
    PaintScope paint(bar);
    RECT client;
    GetClientRect(bar, &client);
    OffscreenBitmap frame(paint.dc(), client.right, client.bottom);
    if (!frame.ready()) return 0;
    if (CopyBarBackground(bar, frame.dc(), 0, 0, client.right, client.bottom))
        PaintBarContent(frame.dc(), client);
    else
        PaintBar(frame.dc(), client);
    BitBlt(paint.dc(), 0, 0, client.right, client.bottom, frame.dc(), 0, 0, SRCCOPY);
    return 0;
}
