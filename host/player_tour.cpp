#include "host/player_tour.h"

#include <windows.h>
#include <commctrl.h>

#include <iterator>

#include "common/art_pending_property.h"
#include "host/host.h"

static const DWORD kLayoutSettleMs = 800;
static const UINT kTickMs = 100;
static const int kMenuSettleTicks = 3;  // a menu paints a moment after its window appears
static const int kMenuTimeoutTicks = 50;
// The band's menu opens from its first text row, just right of the art (as wide as
// the band is high), so that the menu and a sub-menu fit on the window.
static const int kTextRowOffset = 20;
static const int kTextRowTop = 4;
static const wchar_t kMenuWindowClass[] = L"#32768";
static const DWORD kArtPollMs = 10;
static const DWORD kArtTimeoutMs = 10000;
// The playlist rows a shot shows, whole, below the player's controls.
static const int kShotPlaylistRows = 3;

// What the band's context menu sends to the band's window; the small layout
// comes from Ctrl + click on the art, which sends the same command.
enum BandCommand : WPARAM {
    kBandHeightSmall = 40301,
    kBandHeightStandard = 40302,
    kBandHeightLarge = 40303,
    kBandVolumeBar = 40307,
    kBandSeekBar = 40308,
    kBandSmallLayout = 40309,
};

struct LayoutShot {
    const wchar_t *name;
    BandCommand command;
    BandCommand undo;
};

static const LayoutShot kLayoutShots[] = {
    {L"layout-height-80", kBandHeightSmall, kBandHeightStandard},
    {L"layout-height-120", kBandHeightLarge, kBandHeightStandard},
    {L"layout-small", kBandSmallLayout, kBandSmallLayout},
    {L"layout-volume-off", kBandVolumeBar, kBandVolumeBar},
    {L"layout-seek-off", kBandSeekBar, kBandSeekBar},
};

static void OpenViewMenu();
static void RightClickBandText();
static RECT DemoShotArea();

struct MenuShot {
    const wchar_t *name;
    void (*open)();
    WORD keys[3];   // pressed once the menu is open; 0 ends the list
    int menuCount;  // menus open when the shot is taken: 2 with a sub-menu
};

static const MenuShot kMenuShots[] = {
    {L"menu-view", OpenViewMenu, {0}, 1},
    {L"menu-band-size", RightClickBandText, {VK_DOWN, VK_RIGHT, 0}, 2},
    {L"menu-band-art", RightClickBandText, {VK_DOWN, VK_DOWN, VK_RIGHT}, 2},
};

// The one menu shot in progress, advanced by a timer inside the menu's modal loop.
static struct {
    const MenuShot *shot;
    std::wstring png;
    int ticks;
    int settledTicks;
    bool keysPressed;
    bool saved;
    bool done;
} capture;

static HWND BandWindow()
{
    HWND rebar = HostRebar();
    REBARBANDINFOW band = {};
    band.cbSize = sizeof band;
    band.fMask = RBBIM_CHILD;
    LRESULT index = SendMessageW(rebar, RB_IDTOINDEX, HostBandId(), 0);
    if (index < 0 || !SendMessageW(rebar, RB_GETBANDINFOW, WPARAM(index), reinterpret_cast<LPARAM>(&band)))
        return nullptr;
    return band.hwndChild;
}

// The view lies in the band's list-view frame.
static HWND BandArtView()
{
    HWND frame = FindWindowExW(BandWindow(), nullptr, WC_LISTVIEWW, nullptr);
    return frame ? FindWindowExW(frame, nullptr, L"static", nullptr) : nullptr;
}

// The view's picture has come and is painted: no rendering on its way, no paint waiting.
static bool BandArtShown()
{
    HWND view = BandArtView();
    return !view || (!GetPropW(view, kArtPendingProperty) && !GetUpdateRect(view, nullptr, FALSE));
}

// Pumps the player's messages until the band's art is shown; false when it does not come in time.
static bool WaitForBandArt()
{
    DWORD start = GetTickCount();
    while (!BandArtShown()) {
        if (GetTickCount() - start >= kArtTimeoutMs) return false;
        HostPump(kArtPollMs);
    }
    return true;
}

static void OpenViewMenu()
{
    PostMessageW(HostMainWindow(), WM_SYSCOMMAND, SC_KEYMENU, 'v');
}

static void RightClickBandText()
{
    HWND bar = BandWindow();
    RECT client;
    if (!bar || !GetClientRect(bar, &client)) return;
    POINT point = {client.bottom + kTextRowOffset, kTextRowTop};
    ClientToScreen(bar, &point);
    SetCursorPos(point.x, point.y);
    INPUT clicks[2] = {};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    SendInput(2, clicks, sizeof(INPUT));
}

static void PressKeys(const WORD (&keys)[3])
{
    for (WORD key : keys) {
        if (!key) return;
        INPUT press[2] = {};
        press[0].type = press[1].type = INPUT_KEYBOARD;
        press[0].ki.wVk = press[1].ki.wVk = key;
        press[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, press, sizeof(INPUT));
    }
}

static BOOL CALLBACK CountVisibleMenu(HWND window, LPARAM count)
{
    wchar_t className[16];
    if (IsWindowVisible(window) && GetClassNameW(window, className, 16) && wcscmp(className, kMenuWindowClass) == 0)
        ++*reinterpret_cast<int *>(count);
    return TRUE;
}

static int VisibleMenuCount()
{
    int count = 0;
    EnumWindows(CountVisibleMenu, reinterpret_cast<LPARAM>(&count));
    return count;
}

// The menus lie over the host window, so the shot takes them with it.
static void CALLBACK CaptureTick(HWND, UINT, UINT_PTR, DWORD)
{
    if (capture.done) return;
    int open = VisibleMenuCount();
    if (++capture.ticks > kMenuTimeoutTicks) {
        capture.done = true;
    } else if (open > 0 && !capture.keysPressed) {
        PressKeys(capture.shot->keys);
        capture.keysPressed = true;
    } else if (open >= capture.shot->menuCount && ++capture.settledTicks >= kMenuSettleTicks) {
        capture.saved = HostSaveScreenArea(DemoShotArea(), capture.png.c_str());
        capture.done = true;
    }
    if (capture.done && open > 0) EndMenu();
}

static RECT DemoShotArea()
{
    HWND host = HostMainWindow();
    RECT area = {};
    GetClientRect(host, &area);
    MapWindowPoints(host, nullptr, reinterpret_cast<POINT *>(&area), 2);
    MENUBARINFO menuBar = {};
    menuBar.cbSize = sizeof menuBar;
    area.top =
        GetMenuBarInfo(host, OBJID_MENU, 0, &menuBar) ? menuBar.rcBar.top : area.top - GetSystemMetrics(SM_CYMENU);
    HWND playlist = FindWindowExW(host, nullptr, L"LISTBOX", nullptr);
    RECT row = {};
    if (playlist &&
        SendMessageW(playlist, LB_GETITEMRECT, kShotPlaylistRows - 1, reinterpret_cast<LPARAM>(&row)) != LB_ERR) {
        MapWindowPoints(playlist, nullptr, reinterpret_cast<POINT *>(&row), 2);
        if (row.bottom < area.bottom) area.bottom = row.bottom;
    }
    return area;
}

bool SaveDemoShot(const wchar_t *pngPath)
{
    return WaitForBandArt() && HostSaveScreenArea(DemoShotArea(), pngPath);
}

static bool SaveMenuShot(const MenuShot &shot, const std::wstring &png)
{
    // Taken inside the menu's own message loop, where the art is not waited for.
    if (!WaitForBandArt()) return false;
    capture = {};
    capture.shot = &shot;
    capture.png = png;
    UINT_PTR timer = SetTimer(nullptr, 0, kTickMs, CaptureTick);
    if (!timer) return false;
    shot.open();
    while (!capture.done && HostMainWindow()) HostPump(kTickMs);
    KillTimer(nullptr, timer);
    return capture.saved;
}

static bool SaveLayoutShot(HWND bar, const LayoutShot &shot, const std::wstring &png)
{
    SendMessageW(bar, WM_COMMAND, shot.command, 0);
    HostPump(kLayoutSettleMs);
    bool saved = SaveDemoShot(png.c_str());
    SendMessageW(bar, WM_COMMAND, shot.undo, 0);
    HostPump(kLayoutSettleMs);
    return saved;
}

int SaveBandTour(const std::wstring &folder)
{
    HWND bar = BandWindow();
    if (!bar) return int(std::size(kLayoutShots) + std::size(kMenuShots));
    int failures = 0;
    for (const LayoutShot &shot : kLayoutShots)
        failures += !SaveLayoutShot(bar, shot, folder + L"\\" + shot.name + L".png");
    for (const MenuShot &shot : kMenuShots) failures += !SaveMenuShot(shot, folder + L"\\" + shot.name + L".png");
    return failures;
}
