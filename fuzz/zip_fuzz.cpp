// Reads the input as a zip archive: its directory, every entry's name against the
// patterns, and the extraction of each entry small enough.
#include <cstddef>
#include <cstdint>

#include "fuzz/input_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReadAsZipArchive(ByteRange{data, size});
    return 0;
}
