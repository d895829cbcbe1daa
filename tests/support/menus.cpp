#include "tests/support/menus.h"

#include "host/host.h"

void ParkCursorAwayFromHost()
{
    RECT host;
    GetWindowRect(HostMainWindow(), &host);
    SetCursorPos(host.right + 20, host.bottom + 20);
}

// Sends the message with the cursor parked and a timer that runs inside the menu's modal loop.
static void SendWithMenuTimer(HWND window, UINT message, WPARAM wParam, LPARAM lParam, TIMERPROC inMenu)
{
    ParkCursorAwayFromHost();
    UINT_PTR timer = SetTimer(nullptr, 0, 50, inMenu);
    SendMessageW(window, message, wParam, lParam);
    KillTimer(nullptr, timer);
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
    SendWithMenuTimer(window, message, wParam, lParam, CloseMenuTimer);
    return MenuOpened;
}

static std::vector<ShownMenuItem> ShownItems;

std::vector<ShownMenuItem> ReadMenuItems(HMENU menu)
{
    std::vector<ShownMenuItem> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[128] = L"";
        MENUITEMINFOW item = {};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
        item.dwTypeData = text;
        item.cch = ARRAYSIZE(text);
        GetMenuItemInfoW(menu, i, TRUE, &item);
        items.push_back({item.wID, (item.fType & MFT_SEPARATOR) != 0, text, item.hSubMenu});
    }
    return items;
}

static bool ChoiceSent;

// Runs inside the menu's modal loop: Up from no selection goes to the last item, Enter chooses it;
// a menu still open at the next tick, when the posted keys have been handled, did not take them.
static void CALLBACK ChooseLastItemTimer(HWND, UINT, UINT_PTR, DWORD)
{
    HWND popup = FindWindowW(L"#32768", nullptr);
    if (!popup) return;
    if (ChoiceSent) {
        EndMenu();
        return;
    }
    ShownItems = ReadMenuItems(reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0)));
    PostMessageW(popup, WM_KEYDOWN, VK_UP, 0);
    PostMessageW(popup, WM_KEYDOWN, VK_RETURN, 0);
    ChoiceSent = true;
}

std::vector<ShownMenuItem> ChooseLastMenuItem(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ShownItems.clear();
    ChoiceSent = false;
    SendWithMenuTimer(window, message, wParam, lParam, ChooseLastItemTimer);
    return ShownItems;
}
