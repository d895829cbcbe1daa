// The hook on the host's main window that follows playback: the timer tells
// the bar that a tick came, the channel notice names the channel, the net-radio message
// looks for a stream's art again, and the plug-in's menu item shows and hides the band.
#pragma once
#include <windows.h>

void InstallHostMainHook(HWND host);
LRESULT CALLBACK HostMainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
