#include "bar/host_control_hooks.h"

#include "plugin/subclass.h"

static WNDPROC PrevHostVolumeBarProc;
static WNDPROC PrevHostFontWindowProc;

void InstallHostVolumeHook(HWND hostVolumeBar)
{
    InstallSubclass(hostVolumeBar, HostVolumeBarProc, &PrevHostVolumeBarProc);
}

void InstallHostFontHook(HWND hostFontWindow)
{
    InstallSubclass(hostFontWindow, HostFontWindowProc, &PrevHostFontWindowProc);
}

LRESULT CALLBACK HostVolumeBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(PrevHostVolumeBarProc, window, message, wParam, lParam);
}

LRESULT CALLBACK HostFontWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(PrevHostFontWindowProc, window, message, wParam, lParam);
}
