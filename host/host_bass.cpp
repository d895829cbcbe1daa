#include "host/host_bass.h"

#include <shlwapi.h>

HostBassEntries HostBass;

static HMODULE bassModule;

template <typename Entry> static void Bind(Entry &entry, const char *name)
{
    entry = reinterpret_cast<Entry>(reinterpret_cast<void *>(GetProcAddress(bassModule, name)));
}

bool HostLoadBass()
{
    if (bassModule)
        return true;
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return false;
    PathRemoveFileSpecW(path);
    if (!PathAppendW(path, L"bass.dll"))
        return false;
    // Kept loaded for the whole process: plug-ins hold pointers into it.
    bassModule = LoadLibraryW(path);
    if (!bassModule)
        return false;
    Bind(HostBass.StreamCreateFile, "BASS_StreamCreateFile");
    Bind(HostBass.StreamFree, "BASS_StreamFree");
    Bind(HostBass.ChannelSetPosition, "BASS_ChannelSetPosition");
    Bind(HostBass.ChannelGetPosition, "BASS_ChannelGetPosition");
    Bind(HostBass.ChannelPlay, "StandIn_ChannelPlay");
    Bind(HostBass.ChannelPause, "StandIn_ChannelPause");
    Bind(HostBass.SetChannelLength, "StandIn_SetChannelLength");
    return true;
}
