// Plug-in events sent from the host's own code. Owner: host_plugins.cpp, which
// keeps the loaded plug-ins from HostLoadPlugin to HostUnloadPlugins.
#pragma once
#include <windows.h>

const UINT kEventStart = 0;
const UINT kEventEnd = 1;
const UINT kEventNewTrack = 2;
const UINT kEventStateChange = 3;
const UINT kEventBandId = 5;
const UINT kEventSaveBand = 6;

// Sends the event to every loaded plug-in, in load order.
void HostSendEventToAll(UINT event, INT_PTR value);
// Frees the DLLs of plug-ins that were ended while their hooks on the main
// window could still run; call once the main window is gone.
void HostFreeEndedPlugins();
