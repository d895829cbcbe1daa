// The value of an ASF "WM/Picture" attribute: the picture type (1 byte), the
// picture's length (32-bit little-endian), the MIME type and the description (UTF-16LE,
// each ended by a 16-bit zero), then the picture's bytes.
#pragma once
#include <cstdint>

#include "common/byte_reader.h"

struct WmPicture {
    uint8_t pictureType;  // as ID3v2 numbers them
    ByteRange bytes;      // within the value
};

// False when the value ends before its fields do, when the picture's length runs
// past the value, and for an empty picture or one over kMaxPictureBytes.
bool SplitWmPicture(ByteRange value, WmPicture *picture);
