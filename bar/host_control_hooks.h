// Hooks on the host's volume trackbar and font window, which the bar follows.
#pragma once
#include <windows.h>

void InstallHostVolumeHook(HWND hostVolumeBar);
void InstallHostFontHook(HWND hostFontWindow);
LRESULT CALLBACK HostVolumeBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK HostFontWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
