// The main window's menu bar and its commands.
#pragma once
#include <windows.h>

#include "interface/host_interface.h"

// The ids of the menu's items, the WM_COMMAND a click on one sends the main window.
enum HostMenuCommand : UINT {
    kCommandExit = 40001,
    kCommandPlay = 40010,
    kCommandPause,
    kCommandStop,
    kCommandNext,
    kCommandPrevious,
    // Plug-ins place their own items before this one.
    kCommandAlwaysOnTop = kHostMenuAnchorCommand,
};

HMENU HostBuildMenu();
// Runs the menu command; false when the id is not one of the menu's.
bool HostRunMenuCommand(UINT id);
