// The mouse wheel on the host's trackbars: the line size times the system's
// wheel lines per notch, a forward turn towards the minimum, reported to the
// parent as WM_HSCROLL line steps. The trackbar class under Wine lacks it.
#pragma once
#include <windows.h>

void HostAddTrackbarWheel(HWND seekBar, HWND volumeBar);
