#include "host/host_menu.h"

#include "host/host.h"
#include "host/host_playback.h"

// The values index kPopupTitles and give the order on the bar, so kPopupCount must stay last.
enum MenuPopup { kPopupFile, kPopupPlay, kPopupView, kPopupCount };

static const wchar_t *const kPopupTitles[kPopupCount] = {L"&File", L"&Play", L"&View"};

static void Exit()
{
    SendMessageW(HostMainWindow(), WM_CLOSE, 0, 0);
}

static void ToggleAlwaysOnTop()
{
    HWND window = HostMainWindow();
    // The window's own style is the state, read before the switch: a topmost window is lowered and
    // its check mark cleared.
    bool onTop = (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    SetWindowPos(window, onTop ? HWND_NOTOPMOST : HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CheckMenuItem(HostMenu(), kCommandAlwaysOnTop, MF_BYCOMMAND | (onTop ? MF_UNCHECKED : MF_CHECKED));
}

struct MenuItem {
    MenuPopup popup;
    UINT id;
    const wchar_t *text;
    void (*run)();
};

static const MenuItem kMenuItems[] = {
    {kPopupFile, kCommandExit, L"E&xit", Exit},
    {kPopupPlay, kCommandPlay, L"&Play", HostPlayOrResume},
    {kPopupPlay, kCommandPause, L"P&ause", HostPause},
    {kPopupPlay, kCommandStop, L"&Stop", HostStop},
    {kPopupPlay, kCommandNext, L"&Next", HostNext},
    {kPopupPlay, kCommandPrevious, L"Pre&vious", HostPrevious},
    {kPopupView, kCommandAlwaysOnTop, L"Always on &top", ToggleAlwaysOnTop},
};

HMENU HostBuildMenu()
{
    HMENU bar = CreateMenu();
    if (!bar) return nullptr;
    for (int popup = 0; popup < kPopupCount; popup++) {
        HMENU items = CreatePopupMenu();
        // A popup belongs to the bar only once it is appended. Until then it must be destroyed by
        // itself; afterwards DestroyMenu on the bar takes it along.
        if (!items || !AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(items), kPopupTitles[popup])) {
            if (items) DestroyMenu(items);
            DestroyMenu(bar);
            return nullptr;
        }
        for (const MenuItem &item : kMenuItems)
            if (item.popup == popup) AppendMenuW(items, MF_STRING, item.id, item.text);
    }
    return bar;
}

bool HostRunMenuCommand(UINT id)
{
    for (const MenuItem &item : kMenuItems) {
        if (item.id == id) {
            item.run();
            return true;
        }
    }
    return false;
}
