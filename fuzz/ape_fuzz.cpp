// Splits the input as the value of an APE cover art item and reads the picture.
#include <cstddef>
#include <cstdint>

#include "art/tags/ape_cover.h"

// Every byte handed back is read, so that a range outside the input shows.
static volatile uint8_t gSink;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    ByteRange picture = {};
    if (!SplitApeCoverItem(ByteRange{data, size}, &picture)) return 0;
    for (size_t i = 0; i < picture.size; ++i) gSink ^= picture.data[i];
    return 0;
}
