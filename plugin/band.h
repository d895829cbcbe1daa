// The plug-in's band in the host's rebar and its show/hide item in the host's menu.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "bar/settings.h"

const UINT kBandMenuCommand = 60460;
const UINT kHostMenuAnchorCommand = 40175;  // the host item the band's item goes before
const UINT kBandInfoSize = 80;              // REBARBANDINFOW up to cxHeader

// Zeroes the host's band record and describes the bar's band in it.
void FillBandInfo(REBARBANDINFOW *band, const BandPlace &place, HWND bar, int bandHeight);
// Puts "varnuバー" before the host's item 40175, checked unless the band is hidden.
void InsertBandMenuItem(HWND host, int bandStyle);
// Reads the band's record with the given mask into a zeroed record; answers its index in the rebar.
UINT ReadBand(HWND rebar, UINT mask, REBARBANDINFOW *band);
// Hides a shown band or shows a hidden one; the menu check follows.
void ToggleBand(HWND host);
// The band's index, style and width as the rebar holds them now.
BandPlace ReadBandPlace(HWND host);
