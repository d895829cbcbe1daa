// Reads the input as an ID3v2 tag and decodes every frame as an "APIC" frame.
#include <cstddef>
#include <cstdint>

#include "fuzz/input_readers.h"
#include "fuzz/max_len.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReadAsId3v2Tag(ByteRange{data, size});
    return 0;
}
