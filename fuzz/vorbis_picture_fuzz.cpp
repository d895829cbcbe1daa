// Reads the input as the Vorbis comments of tag type 2 and decodes their picture.
#include <cstddef>
#include <cstdint>

#include "fuzz/input_readers.h"
#include "fuzz/max_len.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReadAsVorbisComments(ByteRange{data, size});
    return 0;
}
