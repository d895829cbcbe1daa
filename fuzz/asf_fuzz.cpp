// Reads the input as an ASF (WMA) file: its Header Object and the "WM/Picture" it holds.
#include <cstddef>
#include <cstdint>

#include "fuzz/input_readers.h"
#include "fuzz/max_len.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReadAsAsfFile(ByteRange{data, size});
    return 0;
}
