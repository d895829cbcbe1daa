// The mouse on the bar's own surface: drag and maximise the host window, the
// context menu over the text rows, and the wheel over the texts.
#pragma once
#include <windows.h>

LRESULT OnBarLeftButtonDown();
LRESULT OnBarDoubleClick();
LRESULT OnBarRightButtonUp(HWND bar, WPARAM wParam, LPARAM lParam);
LRESULT OnBarMouseWheel(HWND bar, WPARAM wParam, LPARAM lParam);
