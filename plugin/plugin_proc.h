// The event procedure through which the host drives the plug-in.
#pragma once
#include <windows.h>

#include "interface/host_interface.h"

INT_PTR WINAPI TBPluginProc(HWND host, UINT event, INT_PTR value, int *out);
