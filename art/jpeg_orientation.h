// The EXIF orientation a JPEG carries in its APP1 "Exif" segment: how the stored
// rows are to be turned for display.
#pragma once
#include "common/byte_reader.h"

// No orientation given: the picture shows as stored.
const int kOrientationNone = 0;

// The orientation 1..8 of IFD0's Orientation entry, or kOrientationNone when
// jpeg is no JPEG, has no Exif segment before its image data, or the entry is
// missing, damaged or out of range.
int ReadJpegOrientation(ByteRange jpeg);
