// The BASS functions the plug-in takes from the bass.dll the host has loaded.
// Owner: bass_api.cpp. The table is filled once by BindBass at start and kept for
// the life of the DLL; an entry stays null when bass.dll lacks it.
#pragma once
#include "interface/bass_interface.h"

const BassApiTable &Bass();
// Puts table in the place of the bound one (what BindBass does with bass.dll's entries).
void UseBassTable(const BassApiTable &table);

// 1 when bass.dll is loaded in the process (its entries are then looked up), else 0.
int BindBass();
