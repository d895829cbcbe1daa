// The BASS audio library's records and constants, as the host's bass.dll uses
// them (32-bit layout). Shared by the plug-in and the project's bass.dll stand-in.
#pragma once
#include <windows.h>
#include <stdint.h>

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
const DWORD kBassTagApeBinary = 0x1000;      // + index of the binary item
const DWORD kBassTagFlacPicture = 0x12000;   // + index of the picture block
const DWORD kBassUnicode = 0x80000000;
const QWORD kBassPositionError = ~QWORD(0);
