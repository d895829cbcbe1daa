// The font of the bar's texts: made from the [font] settings, or the host font
// window's, borrowed, which the bar then follows; and the texts' widths in it. Owner: bar_font.cpp. Picked
// when the bar is created, followed through the host font hook
// (host_control_hooks.cpp), released when the bar is destroyed.
#pragma once
#include <windows.h>

#include "bar/settings.h"

// The caller owns the font. Only used when a face name is configured.
HFONT CreateBarFont(const BarSettings &settings);
// The font from the settings' face name when one is configured (the bar owns it),
// else the host font window's font, borrowed.
void PickBarFont(const BarSettings &settings, HWND hostFontWindow);
// The host font window took hostFont, which the bar then borrows; when the host
// drops its font (null), the bar makes the system's icon-title font its own.
void FollowHostFont(HFONT hostFont);
// Deletes the font when the bar made it; a borrowed host font is only forgotten.
void ReleaseBarFont();
// May be null: the DC's font is used.
HFONT CurrentBarFont();

// The volume and time texts' widths for their settings (pixels at 96 DPI): scaled
// to the player window's DPI, and never narrower than the widest text each shows
// in the bar's font ("100%", "88:88 / 88:88"). Measured when the font is picked
// or followed, and again by MeasureBarTexts when the DPI changes.
int VolumeTextWidth(int setting);
int TimeTextWidth(int setting);
void MeasureBarTexts();
