// The settings as the records the bar's layout and the album-art search take.
#pragma once
#include "art/art_search.h"
#include "bar/bar_layout.h"
#include "bar/settings.h"

BarLayoutSettings LayoutSettingsOf(const BarSettings &settings);
ArtSearch ArtSearchOf(const BarSettings &settings);
