// Reads the input as the settings file, writes the settings back and reads them again.
#include <cstddef>
#include <cstdint>

#include "fuzz/input_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReadAsSettingsFile(ByteRange{data, size});
    return 0;
}
