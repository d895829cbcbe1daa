#include "bar/host_control_hooks.h"

#include <windows.h>
#include <commctrl.h>

#include "bar/bar_font.h"
#include "bar/bar_state.h"
#include "common/host_subclass.h"
#include "interface/position_scale.h"

void InstallHostVolumeHook(HWND hostVolumeBar)
{
    InstallHostSubclass(hostVolumeBar, HostVolumeBarProc);
}

void InstallHostFontHook(HWND hostFontWindow)
{
    InstallHostSubclass(hostFontWindow, HostFontWindowProc);
}

// Posted, not sent: the host's control takes the new position first.
static void MirrorHostVolume(LPARAM position)
{
    PostMessageW(VolumeBar, TBM_SETPOS, TRUE, ClampToPositionScale(position));
    InvalidateRect(BarWindow, nullptr, TRUE);
}

LRESULT CALLBACK HostVolumeBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == TBM_SETPOS) MirrorHostVolume(lParam);
    return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK HostFontWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_SETFONT) return DefSubclassProc(window, message, wParam, lParam);
    FollowHostFont(reinterpret_cast<HFONT>(wParam));
    // The texts' widths follow the font.
    if (BarWindow) LayOutBar(BarWindow);
    return DefSubclassProc(window, message, wParam, lParam);
}
