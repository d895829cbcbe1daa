// Splits the input as the value of an APE cover art item and reads the picture.
#include <cstddef>
#include <cstdint>

#include "fuzz/input_readers.h"
#include "fuzz/max_len.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReadAsApeCoverItem(ByteRange{data, size});
    return 0;
}
