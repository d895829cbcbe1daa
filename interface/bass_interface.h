// The BASS audio library's records, constants and entries, as the host's
// bass.dll has them (32-bit layout). Shared by the plug-in and the project's
// bass.dll stand-in, which checks its exports against the entry table.
#pragma once
#include <windows.h>
#include <stdint.h>

#include "interface/bass_position.h"

typedef uint64_t QWORD;

struct BASS_CHANNELINFO {
    DWORD freq;
    DWORD chans;
    DWORD flags;
    DWORD ctype;
    DWORD origres;
    DWORD plugin;
    DWORD sample;
    const char *filename;
};

struct TAG_FLAC_PICTURE {
    DWORD apic;
    const char *mime;
    const char *desc;
    DWORD width;
    DWORD height;
    DWORD depth;
    DWORD colors;
    DWORD length;
    const void *data;
};

struct TAG_APE_BINARY {
    const char *key;
    const void *data;
    DWORD length;
};

const DWORD kBassPosByte = 0;
const DWORD kBassTagId3v2 = 1;
const DWORD kBassTagOgg = 2;                // the Vorbis comments, NUL-ended strings closed by an empty one
const DWORD kBassTagApeBinary = 0x1000;     // + index of the binary item
const DWORD kBassTagFlacPicture = 0x12000;  // + index of the picture block
const DWORD kBassUnicode = 0x80000000;

// The entries the plug-in takes from bass.dll, in the order of kBassEntryNames.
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

const char *const kBassEntryNames[] = {
    "BASS_ErrorGetCode",         "BASS_MusicLoad",          "BASS_StreamCreateFile",   "BASS_StreamFree",
    "BASS_ChannelBytes2Seconds", "BASS_ChannelGetInfo",     "BASS_ChannelGetTags",     "BASS_ChannelFlags",
    "BASS_ChannelGetLength",     "BASS_ChannelSetPosition", "BASS_ChannelGetPosition",
};
static_assert(sizeof(BassApiTable) == sizeof(kBassEntryNames), "one name per BASS entry");
