#include "art/art_view.h"

#include <gdiplus.h>

#include "art/art_fit.h"
#include "art/art_stream.h"
#include "bar/bar_commands.h"
#include "bar/gdi_scope.h"
#include "bar/settings.h"
#include "plugin/plugin_state.h"
#include "plugin/subclass.h"
#include "resources/resource_ids.h"

using namespace Gdiplus::DllExports;
using Gdiplus::GpBitmap;
using Gdiplus::GpGraphics;
using Gdiplus::GpSolidFill;

const int kLabelSize = 10;

static WNDPROC PrevArtViewProc;

void InstallArtViewHook(HWND view)
{
    InstallSubclass(view, ArtViewProc, &PrevArtViewProc);
}

static void DrawSourceLabel(GpGraphics *graphics, HDC dc, const RECT &client)
{
    SourceLabel label = SourceLabelFor(ArtSource);
    GpSolidFill *fill = nullptr;
    if (GdipCreateSolidFill(label.argb, &fill) == Gdiplus::Ok) {
        GdipFillRectangleI(graphics, fill, 0, 0, kLabelSize, kLabelSize);
        GdipDeleteBrush(fill);
    }
    RECT textRect = client;
    textRect.left += kLabelSize;
    DrawTextW(dc, label.text, -1, &textRect, 0);
}

// Decodes ArtStream from its first byte and draws it; nothing when it is no picture.
static void DrawPicture(GpGraphics *graphics, HDC dc, const RECT &client)
{
    if (!ArtStream) return;
    LARGE_INTEGER origin = {};
    ArtStream->Seek(origin, STREAM_SEEK_SET, nullptr);
    GpBitmap *bitmap = nullptr;
    if (GdipCreateBitmapFromStream(ArtStream, &bitmap) != Gdiplus::Ok) return;
    UINT width = 0, height = 0;
    bool sized = GdipGetImageWidth(bitmap, &width) == Gdiplus::Ok &&
                 GdipGetImageHeight(bitmap, &height) == Gdiplus::Ok && width && height;
    if (sized && client.right > 0 && client.bottom > 0) {
        ArtPlacement at = FitPicture(client.right, client.bottom, width, height);
        GdipDrawImageRectI(graphics, bitmap, at.left, at.top, at.width, at.height);
        if (Settings.debug) DrawSourceLabel(graphics, dc, client);
    }
    GdipDisposeImage(bitmap);
}

void PaintArtView(HDC dc, const RECT &client)
{
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    GpGraphics *graphics = nullptr;
    if (GdipCreateFromHDC(dc, &graphics) != Gdiplus::Ok) return;
    DrawPicture(graphics, dc, client);
    GdipDeleteGraphics(graphics);
}

static LRESULT OnPaint(HWND view, WPARAM wParam, LPARAM lParam)
{
    {
        PaintScope paint(view);
        RECT client;
        GetClientRect(view, &client);
        PaintArtView(paint.dc(), client);
    }
    return CallWindowProcW(PrevArtViewProc, view, WM_PAINT, wParam, lParam);
}

static LRESULT OnLeftButtonDown(HWND view, WPARAM wParam, LPARAM lParam)
{
    if (wParam & MK_CONTROL)
        SendMessageW(BarWindow, WM_COMMAND, ID_TOGGLE_MINIBAR, 0);
    else
        SendMessageW(HostWindow, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    return CallWindowProcW(PrevArtViewProc, view, WM_LBUTTONDOWN, wParam, lParam);
}

LRESULT CALLBACK ArtViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        return OnPaint(window, wParam, lParam);
    case WM_LBUTTONDOWN:
        return OnLeftButtonDown(window, wParam, lParam);
    case WM_LBUTTONDBLCLK:
        PostMessageW(BarWindow, WM_LBUTTONDBLCLK, wParam, lParam);
        return 0;
    case WM_RBUTTONUP:
        ShowBarMenu(BarWindow);
        return 0;
    }
    return CallWindowProcW(PrevArtViewProc, window, message, wParam, lParam);
}
