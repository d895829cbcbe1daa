// Elapsed and total time as the player and the bar show it.
#pragma once
#include <stddef.h>
#include <wchar.h>

// "mm:ss / mm:ss"; minutes count on past 99.
void FormatTimeText(int elapsedSeconds, int lengthSeconds, wchar_t *text, size_t capacity);
