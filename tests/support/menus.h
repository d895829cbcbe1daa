// Pop-up menus opened by a message, seen and closed again from inside their modal loop.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

// Menus open at the cursor, and under Xvfb a closed one lingers on screen for a while:
// park the cursor where a menu covers nothing of the host window.
void ParkCursorAwayFromHost();
// Sends the message with the cursor parked; true when a pop-up menu opened (it is closed again).
bool MessageOpensMenu(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// One item of a menu as a person sees it.
struct ShownMenuItem {
    UINT id;
    bool separator;
    std::wstring text;
    HMENU subMenu;
};
// The items of one menu level, in order.
std::vector<ShownMenuItem> ReadMenuItems(HMENU menu);
// Sends the message with the cursor parked and reads the items of the pop-up menu that opens,
// then chooses its last item by the keyboard, as a person would; empty when no menu opened.
std::vector<ShownMenuItem> ChooseLastMenuItem(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
