// The plug-in's band in the host's rebar and its show/hide item in the host's menu.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "bar/settings.h"

// Zeroes the host's band record and describes the bar's band in it.
void FillBandInfo(REBARBANDINFOW *band, const BandPlace &place, HWND bar, int bandHeight);
// Puts "varnuバー" before the host's item 40175, checked unless the band is hidden.
void InsertBandMenuItem(HWND host, int bandStyle);
// Hides a shown band or shows a hidden one; the menu check follows.
void ToggleBand(HWND host);
// The band's index, style and width as the rebar holds them now.
BandPlace ReadBandPlace(HWND host);
