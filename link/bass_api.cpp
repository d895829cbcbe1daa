#include "link/bass_api.h"

#include "common/module_entries.h"

BassApiTable BassApi;

int BindBass()
{
    HMODULE bass = GetModuleHandleW(L"bass.dll");
    if (!bass) return 0;
    BindModuleTable(bass, kBassEntryNames, &BassApi);
    return 1;
}
