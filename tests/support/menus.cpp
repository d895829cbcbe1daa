/*
 * Sends a message that may not return until its menu closes, so a timer running inside the menu's
 * own loop does the closing and leaves its finding in a static flag.
 */
#include "tests/support/menus.h"

#include "host/host.h"

void ParkCursorAwayFromHost()
{
    RECT host;
    GetWindowRect(HostMainWindow(), &host);
    SetCursorPos(host.right + 20, host.bottom + 20);
}

static bool MenuOpened;

// Runs inside the menu's modal loop: closes the first menu that opens.
static void CALLBACK CloseMenuTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    if (!FindWindowW(L"#32768", nullptr)) return;
    MenuOpened = true;
    KillTimer(nullptr, id);
    EndMenu();
}

bool MessageOpensMenu(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MenuOpened = false;
    ParkCursorAwayFromHost();
    UINT_PTR timer = SetTimer(nullptr, 0, 50, CloseMenuTimer);
    SendMessageW(window, message, wParam, lParam);
    // Needed when no menu opened; otherwise the callback has already killed the timer.
    KillTimer(nullptr, timer);
    return MenuOpened;
}
