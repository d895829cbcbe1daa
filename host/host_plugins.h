// Plug-in events sent from the host's own code. Owner: host_plugins.cpp, which
// keeps the loaded plug-ins from HostLoadPlugin to HostUnloadPlugins.
#pragma once
#include <windows.h>

#include "interface/host_interface.h"

// Sends the event to every loaded plug-in, in load order.
void HostSendEventToAll(UINT event, INT_PTR value);
// Frees the DLLs of plug-ins that were ended while their hooks on the main
// window could still run; call once the main window is gone.
void HostFreeEndedPlugins();
