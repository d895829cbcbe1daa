#include "bar/trackbar.h"

#include "plugin/subclass.h"

static HWND HookedVolumeBar;
static WNDPROC PrevVolumeBarProc;
static WNDPROC PrevSeekBarProc;

void InstallTrackbarHooks(HWND volumeBar, HWND seekBar)
{
    HookedVolumeBar = volumeBar;
    InstallSubclass(volumeBar, TrackbarProc, &PrevVolumeBarProc);
    InstallSubclass(seekBar, TrackbarProc, &PrevSeekBarProc);
}

LRESULT CALLBACK TrackbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC previous = window == HookedVolumeBar ? PrevVolumeBarProc : PrevSeekBarProc;
    return CallWindowProcW(previous, window, message, wParam, lParam);
}

LRESULT OnTrackbarNotify(HWND bar, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(bar, WM_NOTIFY, wParam, lParam);
}
