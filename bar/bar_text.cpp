/*
 * Converts scale positions to per cent and seconds; integer division drops the remainder, so
 * volume 995 shows as 99%.
 */
#include "bar/bar_text.h"

#include <stdio.h>

#include "interface/position_scale.h"

// The scale's tenths are whole per cent.
const int kScalePerPercent = kPositionScale / 100;

void FormatVolumeText(int hostVolume, wchar_t *text, size_t capacity)
{
    swprintf(text, capacity, L"%d%%", hostVolume / kScalePerPercent);
}

int DraggedElapsedSeconds(int position, int lengthSeconds)
{
    return position * lengthSeconds / int(kPositionScale);
}
