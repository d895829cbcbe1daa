// What the end-to-end cases share: one stand-in host window for the whole
// process, the real tb_varnu.dll loaded into it case by case, its settings
// file, and reading what a user would see (windows, band, pixels).
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "host/host.h"

std::wstring ExeFolder();
std::wstring PluginPath();    // Plugins\tb_varnu.dll beside the test program
std::wstring SettingsPath();  // Plugins\tb_varnu.ini
std::wstring TempFolder(const wchar_t *name);  // a fresh, empty folder for one case

void WriteSettings(const std::string &iniText);  // "" removes the file
void RemoveSettings();
std::string ReadSettingsText();
int ReadSetting(const wchar_t *section, const wchar_t *key, int missing);
std::wstring ReadSettingText(const wchar_t *section, const wchar_t *key);

// Loads the plug-in through the host (event 0, band, event 5) and lets it lay out.
bool LoadPlugin();
// Event 1 and FreeLibrary, as a host that unloads its plug-ins; the menu item goes too.
void UnloadPlugin();

// The bar and its children, found from the band the way a user's tools would.
HWND BarWindowOfBand();
HWND BarChild(const wchar_t *className, int index = 0);
HWND BarTrackbar(int exStyleProperty);  // 1: the volume bar, 0: the seek bar
HWND ArtViewWindow();
REBARBANDINFOW ReadBand(UINT mask);
// Whether the rebar gives the band room; Wine's rebar leaves a hidden band's child visible.
bool BandShown();

// Client rectangle of child in parent's client coordinates.
RECT ChildRect(HWND child, HWND parent);
// The colour on screen at a client point of window, after it has painted.
COLORREF ScreenPixel(HWND window, int x, int y);
void RepaintNow(HWND window);
// The client area of window as it stands on screen, read in one copy.
struct ScreenImage {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};
ScreenImage CaptureClient(HWND window);

// Menus open at the cursor, and under Xvfb a closed one lingers on screen for a while:
// park the cursor where a menu covers nothing of the host window.
void ParkCursorAwayFromHost();
// Sends the message with the cursor parked; true when a pop-up menu opened (it is closed again).
bool MessageOpensMenu(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// A solid-colour picture file made with GDI+ ("image/jpeg" or "image/png").
bool WriteSolidPicture(const std::wstring &path, int width, int height, COLORREF colour, const wchar_t *mime);
// A small file the bass.dll stand-in opens as a channel without tags; answers path.
std::wstring WriteTrackFile(const std::wstring &path);
// The colour at the middle of the album-art view, after it has repainted.
COLORREF ArtCentre();
// Plays one track of path through the host, with the given texts.
HostTrack TrackAt(const std::wstring &path, int lengthSeconds = 180);
void PlayTracks(const std::vector<HostTrack> &tracks, int index = 0);

// Colours compare with a little room for JPEG's rounding.
bool NearColour(COLORREF a, COLORREF b, int tolerance = 12);

// An export of the bass.dll stand-in the host has loaded.
FARPROC StandInEntry(const char *name);
