// The plug-in's band record in the host's rebar. Owner: band_record.cpp. The
// band's id is handed over at event 5 and kept until the DLL is unloaded.
#pragma once
#include <windows.h>
#include <commctrl.h>

// Event 5: the id the host gave the band.
void KeepBandId(int id);

// Reads the band's record with the given mask into a zeroed record; answers its index in the rebar.
UINT ReadBand(HWND rebar, UINT mask, REBARBANDINFOW *band);
