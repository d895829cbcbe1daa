// The main window's menu bar and its commands.
#pragma once
#include <windows.h>

HMENU HostBuildMenu();
// Runs the menu command; false when the id is not one of the menu's.
bool HostRunMenuCommand(UINT id);
