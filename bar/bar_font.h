// The font of the bar's texts: made from the [font] settings, or the host font
// window's, borrowed, which the bar then follows. Owner: bar_font.cpp. Picked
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
