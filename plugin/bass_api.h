// The BASS functions the plug-in takes from the bass.dll the host has loaded.
// Owner: bass_api.cpp. BassApi is filled once by BindBass at start and kept for
// the life of the DLL; an entry stays null when bass.dll lacks it.
#pragma once
#include "plugin/bass_types.h"

struct BassApiTable {
    int(WINAPI *ErrorGetCode)();
    DWORD(WINAPI *MusicLoad)(BOOL mem, const void *file, QWORD offset, DWORD length, DWORD flags, DWORD freq);
    DWORD(WINAPI *StreamCreateFile)(BOOL mem, const void *file, QWORD offset, QWORD length, DWORD flags);
    BOOL(WINAPI *StreamFree)(DWORD handle);
    double(WINAPI *ChannelBytes2Seconds)(DWORD handle, QWORD pos);
    BOOL(WINAPI *ChannelGetInfo)(DWORD handle, BASS_CHANNELINFO *info);
    const char *(WINAPI *ChannelGetTags)(DWORD handle, DWORD tags);
    DWORD(WINAPI *ChannelFlags)(DWORD handle, DWORD flags, DWORD mask);
    QWORD(WINAPI *ChannelGetLength)(DWORD handle, DWORD mode);
    BOOL(WINAPI *ChannelSetPosition)(DWORD handle, QWORD pos, DWORD mode);
    QWORD(WINAPI *ChannelGetPosition)(DWORD handle, DWORD mode);
};

extern BassApiTable BassApi;

// 1 when bass.dll is loaded in the process (its entries are then looked up), else 0.
int BindBass();
