#include "link/plugin_state.h"

HINSTANCE PluginModule;
HWND HostWindow;
