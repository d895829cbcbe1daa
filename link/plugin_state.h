// Process-wide state of the plug-in's link to the host. Owner: plugin_state.cpp.
// PluginModule is set on process attach and HostWindow at event 0; both live
// until the DLL is unloaded. AnnouncedChannel is written by the host-window hook
// from the host's channel notice and read by the album-art resolver.
#pragma once
#include <windows.h>

extern HINSTANCE PluginModule;
extern HWND HostWindow;
extern DWORD AnnouncedChannel;
