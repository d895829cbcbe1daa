// Walks the input as an MP4 file and reads every byte of the cover it finds.
#include <cstddef>
#include <cstdint>

#include "art/tags/mp4_atoms.h"

// Every byte handed back is read, so that a range outside the input shows.
static volatile uint8_t gSink;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    ByteRange cover = {};
    if (!FindMp4Cover(ByteRange{data, size}, &cover) || !cover.data) return 0;
    for (size_t i = 0; i < cover.size; ++i) gSink ^= cover.data[i];
    return 0;
}
