/*
 * Defines the link's shared globals, which are zero until their writers run.
 */
#include "plugin/link/plugin_state.h"

HINSTANCE PluginModule;
HWND HostWindow;
DWORD AnnouncedChannel;
