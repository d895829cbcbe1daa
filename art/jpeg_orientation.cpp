#include "art/jpeg_orientation.h"

#include <stdint.h>

#include "art/jpeg_segments.h"
#include "art/tiff_directory.h"

namespace {

const uint8_t kApp1 = 0xE1;
const char kExifHeader[] = "Exif\0\0";
const size_t kExifHeaderSize = sizeof kExifHeader - 1;
const uint16_t kOrientationTag = 0x0112;
const int kFirstOrientation = 1, kLastOrientation = 8;

int OrientationInTiff(ByteRange tiff)
{
    TiffDirectory ifd0;
    if (!OpenFirstTiffDirectory(tiff, &ifd0)) return kOrientationNone;
    for (uint16_t i = 0; i < ifd0.entryCount; ++i) {
        TiffEntry entry;
        if (!ReadTiffEntry(ifd0, i, &entry)) return kOrientationNone;
        if (entry.tag != kOrientationTag) continue;
        if (entry.type != kTiffShort || entry.count != 1) return kOrientationNone;
        int orientation = int(entry.value);
        return orientation >= kFirstOrientation && orientation <= kLastOrientation ? orientation : kOrientationNone;
    }
    return kOrientationNone;
}

}  // namespace

int ReadJpegOrientation(ByteRange jpeg)
{
    JpegSegmentWalk walk = StartJpegSegments(jpeg);
    JpegSegment segment;
    while (NextJpegSegment(&walk, &segment)) {
        if (segment.marker != kApp1 || !segment.payload.Equals(0, kExifHeader, kExifHeaderSize)) continue;
        if (segment.cut) return kOrientationNone;
        return OrientationInTiff(segment.payload.Sub(kExifHeaderSize, segment.payload.size - kExifHeaderSize));
    }
    return kOrientationNone;
}
