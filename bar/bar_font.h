// The text font made from the [font] settings.
#pragma once
#include <windows.h>

#include "bar/settings.h"

// The caller owns the font. Only used when a face name is configured.
HFONT CreateBarFont(const BarSettings &settings);
// BarFont from the settings' face name when one is configured (the bar owns it),
// else the host font window's font, borrowed.
void PickBarFont(const BarSettings &settings, HWND hostFontWindow);
// Deletes BarFont when the bar made it; a borrowed host font is only forgotten.
void ReleaseBarFont();
