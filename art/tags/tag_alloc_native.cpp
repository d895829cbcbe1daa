#include <cstdlib>

#include "art/tags/tag_alloc.h"
#include "art/tags/tag_alloc_failure.h"

static int64_t allocationsLeft = kTagAllocNeverFails;
static uint64_t allocationCount;

// calloc may answer null for 0 bytes, which callers would take for a failure.
void *TagAlloc(size_t size)
{
    ++allocationCount;
    if (allocationsLeft == 0) return nullptr;
    if (allocationsLeft > 0) --allocationsLeft;
    return calloc(1, size ? size : 1);
}

void TagFree(void *block)
{
    free(block);
}

void FailTagAllocAfter(int64_t count)
{
    allocationsLeft = count;
}

uint64_t TagAllocCount()
{
    return allocationCount;
}
