// How the plug-in asks the host player for state, windows and texts.
#pragma once
#include <windows.h>

#include "interface/host_interface.h"

LRESULT HostQuery(HWND host, WPARAM code, LPARAM arg);
HWND HostWindowQuery(HWND host, LPARAM windowCode);
// The host sets the text through a hidden STATIC window made for each query; the
// buffer is emptied first, so it stays empty when the window cannot be made.
void HostTextQuery(HWND host, WPARAM id, wchar_t *buffer, int capacity);
HostStreamQueryTable *HostStreamQuery(HWND host);
