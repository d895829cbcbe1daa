// Walks the input as an MP4 file and reads every byte of the cover it finds.
#include <cstddef>
#include <cstdint>

#include "fuzz/input_readers.h"
#include "fuzz/max_len.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReadAsMp4File(ByteRange{data, size});
    return 0;
}
