// The bar's two trackbars: their window procedure.
#pragma once
#include <windows.h>

void InstallTrackbarHooks(HWND volumeBar, HWND seekBar);
LRESULT CALLBACK TrackbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The bar's WM_NOTIFY: the trackbars' custom draw; everything else goes to DefWindowProcW.
LRESULT OnTrackbarNotify(HWND bar, WPARAM wParam, LPARAM lParam);
