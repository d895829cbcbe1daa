/*
 * Allocates zero-filled blocks from the process heap and returns them to it.
 */
#include <windows.h>

#include "art/tags/tag_alloc.h"

void *TagAlloc(size_t size)
{
    return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size);
}

void TagFree(void *block)
{
    if (block) HeapFree(GetProcessHeap(), 0, block);
}
