#include "bar/bar_mouse.h"

#include "bar/bar_commands.h"
#include "bar/bar_layout.h"
#include "bar/bar_state.h"
#include "bar/setting_records.h"
#include "bar/settings.h"
#include "link/plugin_state.h"
#include "resources/resource_ids.h"

static POINT PointOf(LPARAM lParam)
{
    // The casts keep the sign, since coordinates can be negative on a monitor left of or above the
    // primary one.
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

static bool IsTextRow(int area)
{
    return area >= kHitTextLine1 && area <= kHitTextLine3;
}

// Which layout area holds the point (bar client coordinates), else kHitNone.
static int HitTestBar(HWND bar, POINT point)
{
    RECT client = {};
    GetClientRect(bar, &client);
    BarLayout layout = ComputeBarLayout(client.right, client.bottom, LayoutSettingsOf(Settings));
    return HitTestLayout(layout.areas, point.x, point.y);
}

// The system then moves the host window with the mouse, as if its caption had been pressed.
LRESULT OnBarLeftButtonDown()
{
    SendMessageW(HostWindow, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    return 0;
}

LRESULT OnBarDoubleClick()
{
    ShowWindow(HostWindow, IsZoomed(HostWindow) ? SW_RESTORE : SW_MAXIMIZE);
    return 0;
}

LRESULT OnBarRightButtonUp(HWND bar, WPARAM wParam, LPARAM lParam)
{
    if (IsTextRow(HitTestBar(bar, PointOf(lParam))))
        ShowBarMenu(bar);
    else
        SendMessageW(HostRebar, WM_RBUTTONUP, wParam, lParam);
    return 0;
}

// Ctrl + wheel resizes over every text of the bar: a band shrinking under a resting
// pointer brings the volume or time text under it, which must not then move the volume.
LRESULT OnBarMouseWheel(HWND bar, WPARAM wParam, LPARAM lParam)
{
    POINT point = PointOf(lParam);
    ScreenToClient(bar, &point);
    int area = HitTestBar(bar, point);
    bool overText = IsTextRow(area) || area == kHitVolumeText || area == kHitTimeText;
    if (overText && (LOWORD(wParam) & MK_CONTROL)) {
        UINT command = GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? ID_SIZE_GROW : ID_SIZE_SHRINK;
        SendMessageW(bar, WM_COMMAND, command, 0);
        return 0;
    }
    if (area == kHitVolumeText)
        SendMessageW(VolumeBar, WM_MOUSEWHEEL, wParam, lParam);
    else if (area == kHitTimeText)
        SendMessageW(SeekBar, WM_MOUSEWHEEL, wParam, lParam);
    return 0;
}
