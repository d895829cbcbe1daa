// The volume text the bar paints beside its volume bar, and the time under a dragged seek-bar thumb.
#pragma once
#include <stddef.h>
#include <wchar.h>

const size_t kBarTextCapacity = 48;

// hostVolume on the 0..1000 scale, shown in whole per cent: "99%".
void FormatVolumeText(int hostVolume, wchar_t *text, size_t capacity);
// The elapsed seconds under a dragged seek-bar thumb at position (0..1000).
int DraggedElapsedSeconds(int position, int lengthSeconds);
