#include "art/art_view.h"

#include "art/art_rendering.h"
#include "art/art_worker.h"
#include "common/subclass.h"
#include "common/win32_scope.h"
#include "link/plugin_state.h"
#include "resources/resource_ids.h"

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

static LRESULT OnPaint(HWND view, WPARAM wParam, LPARAM lParam)
{
    {
        PaintScope paint(view);
        RECT client;
        GetClientRect(view, &client);
        PaintKeptArt(view, paint.dc(), client, ArtViewDebugLabel);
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
    case kArtRenderingReady:
        TakeReadyRendering(window);
        return 0;
    case WM_DESTROY:
        ReleaseArtRendering(window);
        break;
    }
    return CallWindowProcW(PrevArtViewProc, window, message, wParam, lParam);
}
