// Reads the input as a JPEG's EXIF orientation.
#include <cstddef>
#include <cstdint>

#include "fuzz/input_readers.h"
#include "fuzz/max_len.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReadAsJpegOrientation(ByteRange{data, size});
    return 0;
}
