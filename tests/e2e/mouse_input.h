// Real mouse input for the end-to-end cases: the pointer placed with absolute
// coordinates and the buttons pressed through SendInput, each waited for until
// the thread has taken the messages it caused.
#pragma once
#include <windows.h>

// The pointer stands at screen and the thread has taken every message it caused.
void WaitForPointerAt(POINT screen);
// The pointer moved to screen (relative moves are accelerated, so it is placed absolutely).
void MoveInput(POINT screen);
// A button pressed or released where the pointer stands: MOUSEEVENTF_LEFTDOWN and the like.
void ButtonInput(DWORD button);
// The pointer over a trackbar at client x, on the thumb's middle row.
POINT OnTrackbar(HWND trackbar, int x);
// The pointer over the middle of a trackbar's thumb.
POINT OnThumb(HWND trackbar);
// A failed case must not leave a button held or a bar holding the capture.
void LetGoOfTheMouse();
