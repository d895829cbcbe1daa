#include "art/art_view.h"

#include <gdiplus.h>

#include "art/art_fit.h"
#include "art/art_stream.h"
#include "common/subclass.h"
#include "common/win32_scope.h"
#include "plugin/link/plugin_state.h"
#include "resources/resource_ids.h"

using namespace Gdiplus::DllExports;
using Gdiplus::GpBitmap;
using Gdiplus::GpGraphics;
using Gdiplus::GpSolidFill;

const int kLabelSize = 10;
const DWORD kArtViewStyle = WS_CHILD | WS_VISIBLE | SS_NOTIFY;

HWND ArtView;
static HWND ArtViewBar;  // the bar the view's clicks go to
static int ArtViewDebugLabel;
static WNDPROC PrevArtViewProc;

HWND CreateArtView(HWND frame, HINSTANCE instance, int debugLabel)
{
    ArtViewBar = GetParent(frame);
    ArtViewDebugLabel = debugLabel;
    ArtView = CreateWindowExW(0, L"static", L"", kArtViewStyle, 0, 0, 0, 0, frame, nullptr, instance, nullptr);
    return ArtView;
}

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
        if (ArtViewDebugLabel) DrawSourceLabel(graphics, dc, client);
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
        SendMessageW(ArtViewBar, WM_COMMAND, ID_TOGGLE_MINIBAR, 0);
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
        PostMessageW(ArtViewBar, WM_LBUTTONDBLCLK, wParam, lParam);
        return 0;
    case WM_RBUTTONUP:
        SendMessageW(ArtViewBar, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), GetMessagePos());
        return 0;
    }
    return CallWindowProcW(PrevArtViewProc, window, message, wParam, lParam);
}
