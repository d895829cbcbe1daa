// The bar's background: the rebar's themed background as it lies under the bar,
// or the button face where the system's colours rule (no uxtheme, visual styles
// off, a high-contrast scheme on). It is kept in one bitmap of the bar's
// client size while the bar's size and place in the rebar, the rebar's client
// size and the system's colours, theme and settings stay as they were; the
// bar's paint and the trackbars' custom draw both copy from it. When only the
// bar's and the rebar's widths change, as the host's window is sized sideways,
// the columns it holds stay and only the others are fetched, once a change of
// the rebar's width was seen to leave them as they were.
// Owner: bar_background.cpp; released when the bar is destroyed.
#pragma once
#include <windows.h>

// Binds the themed background from uxtheme, when the bar is created; without the
// module (null) the bar's background is the button face.
void BindTheme(HMODULE uxtheme);
// True when the background is the rebar's themed one, not the button face: with
// visual styles on and no high-contrast scheme.
bool ThemedBarBackground();
// The texts' colour on that background: the theme's for the rebar, else the system's button text.
COLORREF BarTextColour();
// Paints the background under rect of the bar's client area into dc, afresh.
void PaintBarBackground(HWND bar, HDC dc, const RECT &rect);
// A memory DC holding the kept background of the bar's whole client area, made
// first (compatible with compatible) when it is stale; null when none can be
// kept. *generation, when asked for, changes whenever the background is made again.
HDC KeptBarBackground(HWND bar, HDC compatible, unsigned *generation);
// True when the kept background is still the one for the bar's place, without
// making it again; *generation is the kept one's.
bool KeptBarBackgroundFits(HWND bar, unsigned *generation);
// The system's colours, theme or settings changed.
void ForgetBarBackground();
void ReleaseBarBackground();
