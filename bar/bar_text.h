// The volume and time texts the bar paints beside its trackbars.
#pragma once
#include <stddef.h>
#include <wchar.h>

const size_t kBarTextCapacity = 48;

// hostVolume on the 0..1000 scale, shown in whole per cent: "99%".
void FormatVolumeText(int hostVolume, wchar_t *text, size_t capacity);
// "mm:ss / mm:ss"; minutes count on past 99.
void FormatTimeText(int elapsedSeconds, int lengthSeconds, wchar_t *text, size_t capacity);
// The elapsed seconds under a dragged seek-bar thumb at position (0..1000).
int DraggedElapsedSeconds(int position, int lengthSeconds);
