// The plug-in's band record in the host's rebar. Owner: band_record.cpp.
// BandId is handed over at event 5 and kept until the DLL is unloaded.
#pragma once
#include <windows.h>
#include <commctrl.h>

extern int BandId;

// Reads the band's record with the given mask into a zeroed record; answers its index in the rebar.
UINT ReadBand(HWND rebar, UINT mask, REBARBANDINFOW *band);
