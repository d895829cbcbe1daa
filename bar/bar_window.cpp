// The bar window: creation of its children and hooks, layout, destruction.
#include <windows.h>
#include <commctrl.h>

#include "art/album_art.h"
#include "art/art_view.h"
#include "bar/bar_background.h"
#include "bar/bar_commands.h"
#include "bar/bar_font.h"
#include "bar/bar_mouse.h"
#include "bar/bar_paint.h"
#include "bar/bar_state.h"
#include "bar/host_control_hooks.h"
#include "bar/setting_records.h"
#include "bar/settings.h"
#include "bar/trackbar.h"
#include "bar/trackbar_parts.h"
#include "interface/position_scale.h"
#include "link/host_query.h"
#include "link/now_playing.h"
#include "link/plugin_state.h"

HWND BarWindow;
HWND ArtFrame, VolumeBar, SeekBar;
HWND HostRebar, HostVolumeBar, HostSeekBar;

static const wchar_t kBarClassName[] = L"ContainerClass";
static const wchar_t kBarWindowName[] = L"Container";
// CS_DBLCLKS is what makes the window receive WM_LBUTTONDBLCLK; the two redraw styles invalidate
// the whole bar when its size changes.
const DWORD kBarClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
const DWORD kBarStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
const DWORD kArtFrameStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
const DWORD kVolumeBarStyle = WS_CHILD | TBS_BOTH | TBS_NOTICKS | TBS_TRANSPARENTBKGND | TBS_HORZ;
// WS_DISABLED makes the seek bar start without taking mouse or keyboard input.
const DWORD kSeekBarStyle = WS_CHILD | WS_DISABLED | TBS_NOTICKS | TBS_TRANSPARENTBKGND | TBS_HORZ | TBS_BOTTOM;

static HWND CreateChild(const wchar_t *className, DWORD exStyle, DWORD style, HWND parent, HINSTANCE instance)
{
    // Children start with no size; OnSize gives them their place.
    return CreateWindowExW(exStyle, className, L"", style, 0, 0, 0, 0, parent, nullptr, instance, nullptr);
}

static HWND CreateTrackbar(DWORD style, INT_PTR exStyleProperty, int shown, HWND parent, HINSTANCE instance)
{
    HWND trackbar = CreateChild(TRACKBAR_CLASSW, 0, style, parent, instance);
    SendMessageW(trackbar, TBM_SETRANGEMAX, FALSE, kPositionScale);
    // The property holds the number itself in place of a handle, so there is no object behind it
    // to free.
    SetPropW(trackbar, kTrackbarExStyleProperty, reinterpret_cast<HANDLE>(exStyleProperty));
    // The styles lack WS_VISIBLE, so a trackbar that is switched off still exists, hidden, and can
    // be hooked, positioned and sent messages like the other.
    if (shown) ShowWindow(trackbar, SW_SHOW);
    return trackbar;
}

// Needs the settings and HostVolumeBar in place: the settings decide which trackbars are shown,
// and the volume bar starts from the host's position.
static void CreateChildren(HWND bar, HINSTANCE instance)
{
    ArtFrame = CreateChild(WC_LISTVIEWW, WS_EX_CLIENTEDGE, kArtFrameStyle, bar, instance);
    CreateArtView(ArtFrame, instance, Settings.debug);
    VolumeBar = CreateTrackbar(kVolumeBarStyle, kTrackbarWedgeChannel, Settings.volume, bar, instance);
    // A host that restored its volume before the band came sends no TBM_SETPOS for the hook to mirror.
    LRESULT hostVolume = SendMessageW(HostVolumeBar, TBM_GETPOS, 0, 0);
    SendMessageW(VolumeBar, TBM_SETPOS, TRUE, ClampToPositionScale(int32_t(hostVolume)));
    SeekBar = CreateTrackbar(kSeekBarStyle, 0, Settings.seek, bar, instance);
}

static LRESULT OnCreate(HWND bar, const CREATESTRUCTW *create)
{
    // Taken only when the host has loaded it: the bar never loads uxtheme itself.
    BindTheme(GetModuleHandleW(L"uxtheme.dll"));
    HWND hostFontWindow = HostWindowQuery(HostWindow, kWindowFont);
    HostRebar = HostWindowQuery(HostWindow, kWindowRebar);
    HostVolumeBar = HostWindowQuery(HostWindow, kWindowVolumeBar);
    HostSeekBar = HostWindowQuery(HostWindow, kWindowSeekBar);
    CreateChildren(bar, create->hInstance);
    PickBarFont(Settings, hostFontWindow);
    if (!Settings.name[0]) InstallHostFontHook(hostFontWindow);
    InstallHostVolumeHook(HostVolumeBar);
    InstallTrackbarHooks(VolumeBar, SeekBar);
    return 0;
}

// WM_DESTROY reaches the bar before its children are destroyed, so their windows still exist while
// the settings are saved. It also arrives when the host destroys its own window, without
// DestroyBarWindow being called.
static LRESULT OnDestroy()
{
    SaveBarSettings();
    ReleaseBarFont();
    ReleaseBarFrame();
    ReleaseBarBackground();
    return 0;
}

// What the bar, its trackbars and the art view keep between paints was made with the old colours, theme or settings.
static LRESULT OnDisplayChange(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    ForgetBarBackground();
    ForgetTrackbarParts();
    ForgetArtViewRendering(ArtView);
    return DefWindowProcW(bar, message, wParam, lParam);
}

// Moving a child to where it already stands changes nothing and still costs a pass of the window manager.
static bool StandsAt(HWND window, int left, int top, int width, int height)
{
    RECT now = {};
    GetWindowRect(window, &now);
    // GetWindowRect answers in screen coordinates, while a child is placed in its parent's client
    // coordinates. The rectangle is converted as its two corner points.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT *>(&now), 2);
    return now.left == left && now.top == top && now.right - now.left == width && now.bottom - now.top == height;
}

static void PlaceChild(HWND window, int left, int top, int width, int height)
{
    if (!StandsAt(window, left, top, width, height)) MoveWindow(window, left, top, width, height, TRUE);
}

// The bar is repainted whole after every layout, its own resize or a command's, so only the
// trackbar itself is left to invalidate; a move that redraws would invalidate the bar again.
static void PlaceTrackbar(HWND trackbar, const BarRect &r)
{
    int width = r.right - r.left, height = r.bottom - r.top;
    if (StandsAt(trackbar, r.left, r.top, width, height)) return;
    // SWP_NOZORDER makes the null insert-after handle ignored, so the stacking order stays as it
    // is.
    SetWindowPos(trackbar, nullptr, r.left, r.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    InvalidateRect(trackbar, nullptr, TRUE);
}

static LRESULT OnSize(int width, int height)
{
    BarLayout layout = ComputeBarLayout(width, height, LayoutSettingsOf(Settings));
    PlaceChild(ArtFrame, 0, 0, layout.artWidth, layout.artHeight);
    RECT frameClient = {};
    GetClientRect(ArtFrame, &frameClient);
    PlaceChild(ArtView, 0, 0, frameClient.right, frameClient.bottom);
    PlaceTrackbar(VolumeBar, layout.volumeBar);
    PlaceTrackbar(SeekBar, layout.seekBar);
    return 0;
}

void LayOutBar(HWND bar)
{
    RECT client = {};
    GetClientRect(bar, &client);
    OnSize(client.right, client.bottom);
    InvalidateRect(bar, nullptr, TRUE);
}

// The texts' widths follow the DPI of the player's window.
static LRESULT OnDpiChanged(HWND bar)
{
    MeasureBarTexts();
    LayOutBar(bar);
    return 0;
}

// The art view hands its right click over as the bar's own context menu.
static LRESULT OnContextMenu(HWND bar, WPARAM wParam, LPARAM lParam)
{
    // For WM_CONTEXTMENU wParam is the window that was clicked; requests from other windows get
    // the default handling.
    if (reinterpret_cast<HWND>(wParam) != ArtView) return DefWindowProcW(bar, WM_CONTEXTMENU, wParam, lParam);
    ShowBarMenu(bar);
    return 0;
}

// The bar is created hidden and without a size, as kBarStyle has no WS_VISIBLE. The result of
// RegisterClassW is not checked here: if the class is unavailable, CreateWindowExW returns null
// and so does this function.
HWND CreateBarWindow(HWND host, HINSTANCE module)
{
    WNDCLASSW windowClass = {};
    windowClass.style = kBarClassStyle;
    windowClass.lpfnWndProc = BarWindowProc;
    windowClass.hInstance = module;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kBarClassName;
    RegisterClassW(&windowClass);
    BarWindow =
        CreateWindowExW(0, kBarClassName, kBarWindowName, kBarStyle, 0, 0, 0, 0, host, nullptr, module, nullptr);
    return BarWindow;
}

// DestroyWindow runs OnDestroy before it returns, so BarWindow is still set during the cleanup.
// The class goes last, because it cannot be unregistered while a window of it exists.
// DestroyWindow works only on the thread that created the bar.
void DestroyBarWindow(HINSTANCE module)
{
    DestroyWindow(BarWindow);
    BarWindow = nullptr;
    UnregisterClassW(kBarClassName, module);
}

LRESULT CALLBACK BarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return OnCreate(window, reinterpret_cast<const CREATESTRUCTW *>(lParam));
    case WM_DESTROY:
        return OnDestroy();
    case WM_SIZE:
        return OnSize(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    case WM_PAINT:
        return OnBarPaint(window);
    case WM_NOTIFY:
        return OnTrackbarNotify(window, wParam, lParam);
    case WM_COMMAND:
        return OnBarCommand(window, LOWORD(wParam));
    case WM_LBUTTONDOWN:
        return OnBarLeftButtonDown();
    case WM_LBUTTONDBLCLK:
        return OnBarDoubleClick();
    case WM_RBUTTONUP:
        return OnBarRightButtonUp(window, wParam, lParam);
    case WM_MOUSEWHEEL:
        return OnBarMouseWheel(window, wParam, lParam);
    case WM_CONTEXTMENU:
        return OnContextMenu(window, wParam, lParam);
    case kArtPictureUndecodable:
        PassOverUndecodableArt(ArtView, NowPlaying(), static_cast<unsigned>(wParam));
        return 0;
    case WM_DPICHANGED:
        return OnDpiChanged(window);
    case WM_THEMECHANGED:
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_DISPLAYCHANGE:
        return OnDisplayChange(window, message, wParam, lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
