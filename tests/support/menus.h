// Pop-up menus opened by a message, seen and closed again from inside their modal loop.
#pragma once
#include <windows.h>

// Menus open at the cursor, and under Xvfb a closed one lingers on screen for a while:
// park the cursor where a menu covers nothing of the host window.
void ParkCursorAwayFromHost();
// Sends the message with the cursor parked; true when a pop-up menu opened (it is closed again).
bool MessageOpensMenu(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
