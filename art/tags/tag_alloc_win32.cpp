#include "art/tags/tag_alloc.h"

#include <windows.h>

void *TagAlloc(size_t size) { return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size); }

void TagFree(void *block) {
    if (block) HeapFree(GetProcessHeap(), 0, block);
}
