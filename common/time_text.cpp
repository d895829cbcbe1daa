/*
 * Formats whole seconds as minutes and seconds: 125 of 6000 gives "02:05 / 100:00". The capacity
 * counts wide characters, not bytes.
 */
#include "common/time_text.h"

#include <stdio.h>

const int kSecondsPerMinute = 60;

void FormatTimeText(int elapsedSeconds, int lengthSeconds, wchar_t *text, size_t capacity)
{
    swprintf(text, capacity, L"%02d:%02d / %02d:%02d", elapsedSeconds / kSecondsPerMinute,
             elapsedSeconds % kSecondsPerMinute, lengthSeconds / kSecondsPerMinute, lengthSeconds % kSecondsPerMinute);
}
