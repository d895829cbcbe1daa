// The bar window, its children and the host's windows it works with. Owner and
// only writer: bar_window.cpp, which sets them while the bar is created (event 0);
// they are kept until the DLL is unloaded, and go stale when the bar is
// destroyed at event 1.
#pragma once
#include <windows.h>

// On each trackbar: kTrackbarWedgeChannel set draws the wedge channel (the volume bar).
const wchar_t kTrackbarExStyleProperty[] = L"VarnuBarTrackbarExStyle";
const INT_PTR kTrackbarWedgeChannel = 1;

extern HWND BarWindow;
extern HWND ArtFrame, VolumeBar, SeekBar;
extern HWND HostRebar, HostVolumeBar, HostSeekBar;

// Registers the bar's window class and makes the bar as a child of the host's
// main window; null when it cannot be made.
HWND CreateBarWindow(HWND host, HINSTANCE module);
// Destroys the bar (which saves the settings) and unregisters its class.
void DestroyBarWindow(HINSTANCE module);
LRESULT CALLBACK BarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Places the bar's children again for its size, after what the layout measures changed, and repaints it.
void LayOutBar(HWND bar);
