#include <cstdlib>

#include "art/tags/tag_alloc.h"

// calloc may answer null for 0 bytes, which callers would take for a failure.
void *TagAlloc(size_t size)
{
    return calloc(1, size ? size : 1);
}

void TagFree(void *block)
{
    free(block);
}
