// Copying a text into a buffer of fixed capacity.
#pragma once
#include <stddef.h>
#include <wchar.h>

// Copies at most capacity - 1 characters of source, always terminated; the rest
// of target is zero filled, so that two copies of one text compare byte for byte.
inline void CopyText(wchar_t *target, const wchar_t *source, size_t capacity)
{
    wcsncpy(target, source, capacity - 1);
    target[capacity - 1] = L'\0';
}
