// Process-wide state of the plug-in's link to the host. Owner: plugin_state.cpp.
// PluginModule is set on process attach (dll_main.cpp) and HostWindow at event 0
// (plugin_proc.cpp); both live until the DLL is unloaded.
#pragma once
#include <windows.h>

extern HINSTANCE PluginModule;
extern HWND HostWindow;
