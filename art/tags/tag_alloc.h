// Zero-filled memory for the tag readers' records and buffers: the process heap
// on Windows, the C heap in the native build.
#pragma once
#include <cstddef>

// A zero-filled block of at least size bytes (a size of 0 gives a usable block too);
// null when no memory is left.
void *TagAlloc(size_t size);
// Releases a block from TagAlloc; accepts null.
void TagFree(void *block);
