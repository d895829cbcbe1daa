// Reads the input as an encoded picture's header: its format and claimed size.
#include <cstddef>
#include <cstdint>

#include "fuzz/input_readers.h"
#include "fuzz/max_len.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReadAsPictureHeader(ByteRange{data, size});
    return 0;
}
