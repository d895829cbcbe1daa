// What a window shows on screen, read back from the screen's pixels.
#pragma once
#include <windows.h>

#include <vector>

void RepaintNow(HWND window);
// The colour on screen at a client point of window, after it has painted.
COLORREF ScreenPixel(HWND window, int x, int y);
// The client area of window as it stands on screen, read in one copy.
struct ScreenImage {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};
ScreenImage CaptureClient(HWND window);
// The pixels of a bitmap that no DC has selected.
ScreenImage BitmapImage(HDC dc, HBITMAP bitmap);
// The colour at the middle of the album-art view, after it has repainted.
COLORREF ArtCentre();
// Colours compare with a little room for JPEG's rounding.
bool NearColour(COLORREF a, COLORREF b, int tolerance = 12);
