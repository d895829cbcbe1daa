// Drives the plug-in's zip search and extraction against a fake archive library
// whose listing, sizes, answers and counts all come from the input.
#include <cstddef>
#include <cstdint>

#include "fuzz/input_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReadAsZipListing(ByteRange{data, size});
    return 0;
}
