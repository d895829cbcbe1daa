#include "link/bass_api.h"

#include "common/module_entries.h"

static BassApiTable BassApi;

const BassApiTable &Bass()
{
    return BassApi;
}

void UseBassTable(const BassApiTable &table)
{
    BassApi = table;
}

int BindBass()
{
    HMODULE bass = GetModuleHandleW(L"bass.dll");
    if (!bass) return 0;
    BindModuleTable(bass, kBassEntryNames, &BassApi);
    return 1;
}
