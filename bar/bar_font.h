// The text font made from the [font] settings.
#pragma once
#include <windows.h>

#include "bar/settings.h"

// The caller owns the font. Only used when a face name is configured.
HFONT CreateBarFont(const BarSettings &settings);
// Deletes BarFont when the bar made it; a borrowed host font is only forgotten.
void ReleaseBarFont();
