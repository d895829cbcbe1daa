// The bass.dll entries the host drives its channels with. Owner: host_bass.cpp.
// HostBass is filled by HostLoadBass and kept for the process; an entry stays
// null when bass.dll is missing or lacks it, and every caller checks it.
#pragma once
#include "host/bass/standin.h"

// In the order of the names host_bass.cpp looks them up by.
struct HostBassEntries {
    DWORD(WINAPI *StreamCreateFile)(BOOL mem, const void *file, QWORD offset, QWORD length, DWORD flags);
    BOOL(WINAPI *StreamFree)(DWORD handle);
    BOOL(WINAPI *ChannelSetPosition)(DWORD handle, QWORD pos, DWORD mode);
    QWORD(WINAPI *ChannelGetPosition)(DWORD handle, DWORD mode);
    BOOL(WINAPI *ChannelPlay)(DWORD handle);
    BOOL(WINAPI *ChannelPause)(DWORD handle);
    void(WINAPI *SetChannelLength)(DWORD handle, QWORD bytes);
};

extern HostBassEntries HostBass;

// Loads bass.dll from the executable's folder once; true when it is loaded.
bool HostLoadBass();
