// The bar window's process-wide state. Owner: bar_window.cpp. Set while the
// bar is created (event 0) and kept until the DLL is unloaded; the window
// handles go stale when the bar is destroyed at event 1. Only bar/ writes it:
// bar_window.cpp the windows, the theme binding and the layout areas (at every
// WM_SIZE), trackbar.cpp SeekDragging, bar_font.cpp and the host font hook
// (host_control_hooks.cpp) BarFont with BarFontOwned.
#pragma once
#include <windows.h>

#include "bar/bar_layout.h"

// On each trackbar: kTrackbarWedgeChannel set draws the wedge channel (the volume bar).
const wchar_t kTrackbarExStyleProperty[] = L"VarnuBarTrackbarExStyle";
const INT_PTR kTrackbarWedgeChannel = 1;

typedef HRESULT(WINAPI *DrawThemeParentBackgroundProc)(HWND, HDC, const RECT *);

extern HWND BarWindow;
extern HWND ArtFrame, VolumeBar, SeekBar;
extern HWND HostRebar, HostVolumeBar, HostSeekBar;
extern int ThemeAvailable;
extern DrawThemeParentBackgroundProc DrawThemeParentBackground;
extern int SeekDragging;                    // written by the trackbar procedure
extern HFONT BarFont;                       // may be null: the DC's font is used
extern int BarFontOwned;                    // only an own font is ever deleted
extern BarRect LayoutAreas[kHitAreaCount];  // indexed by HitArea: the three text lines, the volume and time texts

// Binds DrawThemeParentBackground when uxtheme is loaded, and sets ThemeAvailable to match.
void BindTheme();
// Registers the bar's window class and makes the bar as a child of the host's
// main window; null when it cannot be made.
HWND CreateBarWindow(HWND host, HINSTANCE module);
// Destroys the bar (which saves the settings) and unregisters its class.
void DestroyBarWindow(HINSTANCE module);
LRESULT CALLBACK BarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
