#include "bar/bar_text.h"

#include <stdio.h>

void FormatVolumeText(int hostVolume, wchar_t *text, size_t capacity)
{
    swprintf(text, capacity, L"%d%%", hostVolume / 10);
}

void FormatTimeText(int elapsedSeconds, int lengthSeconds, wchar_t *text, size_t capacity)
{
    swprintf(text, capacity, L"%02d:%02d / %02d:%02d", elapsedSeconds / 60, elapsedSeconds % 60,
             lengthSeconds / 60, lengthSeconds % 60);
}

int DraggedElapsedSeconds(int position, int lengthSeconds)
{
    return position * lengthSeconds / 1000;
}
