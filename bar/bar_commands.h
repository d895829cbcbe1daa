// The bar's context menu and the commands behind it.
#pragma once
#include <windows.h>

// Shows the context menu at the cursor; the choice reaches owner as WM_COMMAND.
void ShowBarMenu(HWND owner);
// WM_COMMAND: every identifier answers 0, known or not.
LRESULT OnBarCommand(HWND bar, UINT command);
