/*
 * Builds the path of bass.dll from the executable's own path, loads it and binds the named entries
 * into HostBass, the table playback calls through.
 */
#include "host/host_bass.h"

#include <windows.h>
#include <shlwapi.h>

#include "common/module_entries.h"

HostBassEntries HostBass;

static HMODULE bassModule;

// Keep this order equal to the fields of HostBassEntries: a name out of place would bind to the
// wrong pointer.
static const char *const kHostBassEntryNames[] = {
    "BASS_StreamCreateFile", "BASS_StreamFree",      "BASS_ChannelSetPosition",  "BASS_ChannelGetPosition",
    "StandIn_ChannelPlay",   "StandIn_ChannelPause", "StandIn_SetChannelLength",
};

bool HostLoadBass()
{
    if (bassModule) return true;
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    // A length of MAX_PATH means the path was cut off.
    if (length == 0 || length >= MAX_PATH) return false;
    PathRemoveFileSpecW(path);
    if (!PathAppendW(path, L"bass.dll")) return false;
    // Kept loaded for the whole process: plug-ins hold pointers into it.
    bassModule = LoadLibraryW(path);
    if (!bassModule) return false;
    BindModuleTable(bassModule, kHostBassEntryNames, &HostBass);
    return true;
}
