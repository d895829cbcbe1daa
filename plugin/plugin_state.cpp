/*
 * Defines the plug-in shell's shared globals, which are zero until first written.
 */
#include "plugin/plugin_state.h"

HINSTANCE PluginModule;
HWND HostWindow;
HWND BarWindow;
ULONG_PTR GdiplusToken;
int BandId;
