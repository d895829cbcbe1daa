/*
 * Fills the table of bass.dll functions by name, treating the struct as an array of pointers.
 */
#include "plugin/bass_api.h"

BassApiTable BassApi;

// Table order is lookup order; each name fills the entry at the same position.
static const char *const kBassEntryNames[] = {
    "BASS_ErrorGetCode",        "BASS_MusicLoad",          "BASS_StreamCreateFile",
    "BASS_StreamFree",          "BASS_ChannelBytes2Seconds", "BASS_ChannelGetInfo",
    "BASS_ChannelGetTags",      "BASS_ChannelFlags",       "BASS_ChannelGetLength",
    "BASS_ChannelSetPosition",  "BASS_ChannelGetPosition",
};
// Catches a missing or extra name only; two swapped names would still compile and bind the wrong
// functions.
static_assert(sizeof(BassApiTable) == sizeof(kBassEntryNames), "one name per BASS entry");

int BindBass()
{
    // Takes no reference, so the pointers hold only while bass.dll stays loaded.
    HMODULE bass = GetModuleHandleW(L"bass.dll");
    if (!bass) return 0;
    FARPROC *entries = reinterpret_cast<FARPROC *>(&BassApi);
    for (size_t i = 0; i < sizeof(kBassEntryNames) / sizeof(kBassEntryNames[0]); ++i)
        entries[i] = GetProcAddress(bass, kBassEntryNames[i]);
    return 1;
}
