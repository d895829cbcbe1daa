/*
 * Splits the value at its first zero byte; without one, *picture is left untouched.
 */
#include "art/tags/ape_cover.h"

bool SplitApeCoverItem(ByteRange value, ByteRange *picture)
{
    size_t nameEnd = value.Find(0, 0);
    if (nameEnd == value.size) return false;
    *picture = value.Sub(nameEnd + 1, value.size);
    return true;
}
