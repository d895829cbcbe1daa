// Plays the input as a whole file through the stand-in library's tag locator and
// reads the tags it serves as the plug-in does: ID3v2, FLAC pictures, APE cover,
// Ogg comment picture.
#include <cstddef>
#include <cstdint>

#include "fuzz/input_readers.h"
#include "fuzz/max_len.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReadAsTaggedFile(ByteRange{data, size});
    return 0;
}
