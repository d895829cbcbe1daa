/*
 * Subclasses two trackbars so that wheel turns move them and reach their parent as ordinary scroll
 * notifications. HostAddTrackbarWheel swaps in HostTrackbarProc, which finds a window's slot in
 * wheelTrackbars, handles WM_MOUSEWHEEL itself and passes the rest to the saved procedure. Partial
 * notches stay in the slot between messages.
 */
#include "host/host_trackbar_wheel.h"

#include <windows.h>
#include <commctrl.h>
#include <limits.h>

struct WheelTrackbar {
    HWND window;
    WNDPROC previousProc;
    int pendingDelta;  // a part of a notch, kept for the next turn
};

static WheelTrackbar wheelTrackbars[2];

static WheelTrackbar *FindWheelTrackbar(HWND window)
{
    for (WheelTrackbar &trackbar : wheelTrackbars)
        if (trackbar.window == window) return &trackbar;
    return nullptr;
}

static int LinesPerNotch(HWND window)
{
    UINT lines = 0;
    if (!SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) return 1;
    if (lines == WHEEL_PAGESCROLL) return int(SendMessageW(window, TBM_GETPAGESIZE, 0, 0));
    return int(lines) * int(SendMessageW(window, TBM_GETLINESIZE, 0, 0));
}

static void OnMouseWheel(WheelTrackbar &trackbar, short delta)
{
    // Subtracting makes a forward turn, which has a positive delta, count towards the minimum.
    // Three deltas of -50 add up to 150: one notch moves the bar and 30 stays pending.
    trackbar.pendingDelta -= delta;
    int notches = trackbar.pendingDelta / WHEEL_DELTA;
    trackbar.pendingDelta %= WHEEL_DELTA;
    if (notches == 0) return;
    HWND window = trackbar.window;
    LRESULT minimum = SendMessageW(window, TBM_GETRANGEMIN, 0, 0);
    LRESULT maximum = SendMessageW(window, TBM_GETRANGEMAX, 0, 0);
    LRESULT position = SendMessageW(window, TBM_GETPOS, 0, 0) + LRESULT(notches) * LinesPerNotch(window);
    position = position < minimum ? minimum : position > maximum ? maximum : position;
    // TBM_SETPOS tells the parent nothing, so the notifications follow by hand. The position is
    // set first because OnHScroll reads it back while handling them.
    SendMessageW(window, TBM_SETPOS, TRUE, position);
    HWND parent = GetParent(window);
    LPARAM source = reinterpret_cast<LPARAM>(window);
    SendMessageW(parent, WM_HSCROLL, notches > 0 ? TB_LINEDOWN : TB_LINEUP, source);
    SendMessageW(parent, WM_HSCROLL, TB_ENDTRACK, source);
}

static LRESULT CALLBACK HostTrackbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WheelTrackbar *trackbar = FindWheelTrackbar(window);
    if (!trackbar) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_MOUSEWHEEL:
        OnMouseWheel(*trackbar, GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    }
    return CallWindowProcW(trackbar->previousProc, window, message, wParam, lParam);
}

static void Install(WheelTrackbar &trackbar, HWND window)
{
    // The slot gets its window before the swap, since HostTrackbarProc looks it up by window.
    trackbar.window = window;
    trackbar.pendingDelta = 0;
    trackbar.previousProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HostTrackbarProc)));
}

void HostAddTrackbarWheel(HWND seekBar, HWND volumeBar)
{
    Install(wheelTrackbars[0], seekBar);
    Install(wheelTrackbars[1], volumeBar);
}
