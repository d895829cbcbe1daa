// Reads the input as a DSF file: the ID3v2 tag at its metadata offset and its picture.
#include <cstddef>
#include <cstdint>

#include "fuzz/input_readers.h"
#include "fuzz/max_len.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReadAsDsfFile(ByteRange{data, size});
    return 0;
}
