/*
 * Restores the host after each case: the volume is read at construction, before the case loads
 * anything, and put back last in TearDown.
 */
#include "tests/e2e/plugin_case.h"

#include <windows.h>
#include <commctrl.h>

#include "tests/support/host_world.h"
#include "tests/support/settings_file.h"

PluginCase::PluginCase() : hostVolume_(int(SendMessageW(HostVolumeBar(), TBM_GETPOS, 0, 0))) {}

void PluginCase::TearDown()
{
    HostSetPlaylist({});
    UnloadPlugin();
    RemoveSettings();
    if (IsZoomed(HostMainWindow())) ShowWindow(HostMainWindow(), SW_RESTORE);
    HostSetVolume(hostVolume_);
}
