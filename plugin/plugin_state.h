// Process-wide state of the plug-in shell. Owner: plugin_state.cpp.
// PluginModule is set on process attach; HostWindow and BarWindow at event 0;
// BandId at event 5. All live until the DLL is unloaded.
#pragma once
#include <windows.h>

extern HINSTANCE PluginModule;
extern HWND HostWindow;
extern HWND BarWindow;
extern ULONG_PTR GdiplusToken;
extern int BandId;
