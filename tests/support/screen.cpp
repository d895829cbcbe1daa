/*
 * Reads colours from the screen itself, so a window lying over the one asked about is read too.
 * Single points come from GetPixel, whole client areas from one screen copy that BitmapImage turns
 * into rows of COLORREF. ScreenPixel and CaptureClient do not repaint, so a caller that needs
 * fresh content calls RepaintNow first, as ArtCentre does.
 */
#include "tests/support/screen.h"

#include <stdlib.h>

#include "host/host.h"
#include "tests/support/band_windows.h"
#include "tests/support/pump.h"

void RepaintNow(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpUntilIdle();
}

COLORREF ScreenPixel(HWND window, int x, int y)
{
    POINT p = {x, y};
    ClientToScreen(window, &p);
    HDC screen = GetDC(nullptr);
    COLORREF colour = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

ScreenImage BitmapImage(HDC dc, HBITMAP bitmap)
{
    ScreenImage image;
    BITMAP described = {};
    if (!GetObjectW(bitmap, sizeof described, &described)) return image;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = described.bmWidth;
    // A negative height asks for rows from the top down, the order that ScreenImage::At counts in.
    info.bmiHeader.biHeight = -described.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<DWORD> pixels(size_t(described.bmWidth) * described.bmHeight);
    if (GetDIBits(dc, bitmap, 0, described.bmHeight, pixels.data(), &info, DIB_RGB_COLORS) != described.bmHeight)
        return image;
    // The size is set only after a full copy, so a failure leaves an image of width and height 0.
    image.width = described.bmWidth;
    image.height = described.bmHeight;
    // A DIB pixel holds red in its third byte, a COLORREF in its lowest: 0x00FF0000 becomes
    // 0x000000FF.
    for (DWORD pixel : pixels) image.pixels.push_back(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
    return image;
}

ScreenImage CaptureClient(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    if (client.right <= 0 || client.bottom <= 0) return ScreenImage();
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    RECT onScreen = {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    HBITMAP bitmap = HostCaptureScreen(onScreen);
    if (!bitmap) return ScreenImage();
    HDC screen = GetDC(nullptr);
    ScreenImage image = BitmapImage(screen, bitmap);
    ReleaseDC(nullptr, screen);
    DeleteObject(bitmap);
    return image;
}

COLORREF ArtCentre()
{
    HWND view = ArtViewWindow();
    RepaintNow(view);
    RECT client;
    GetClientRect(view, &client);
    return ScreenPixel(view, client.right / 2, client.bottom / 2);
}

bool NearColour(COLORREF a, COLORREF b, int tolerance)
{
    // Each channel is judged alone: with a tolerance of 12, 243 passes against 255 and 242 does
    // not.
    return abs(GetRValue(a) - GetRValue(b)) <= tolerance && abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}
