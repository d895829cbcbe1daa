// The marker segments of a JPEG before its image data, in order, as a decoder
// takes them. Portable.
#pragma once
#include <cstddef>
#include <cstdint>

#include "common/byte_reader.h"

// Past this many markers a JPEG counts as damaged and the walk ends.
const int kMaxJpegMarkers = 4096;

// A marker with a length field, and the bytes that length counts after itself.
struct JpegSegment {
    uint8_t marker;
    ByteRange payload;  // cut to the bytes there are
    bool cut;           // the length runs past the end of the bytes
};

// Where a walk of the segments stands; StartJpegSegments makes one.
struct JpegSegmentWalk {
    ByteRange jpeg;
    size_t at;
    int markers;
};

// True when bytes begin as a JPEG: the start of image and the prefix of a marker.
bool BeginsAsJpeg(ByteRange bytes);
// A walk from the marker after the start of image; one with no segments when jpeg
// does not begin as a JPEG.
JpegSegmentWalk StartJpegSegments(ByteRange jpeg);
// The next segment, the walk moved past it. Stray bytes before a marker, the fill
// bytes of its prefix and the markers without a length are passed over, as a
// decoder passes them; false at the start of scan or the end of image, at a length
// below 2, at the end of the bytes and past kMaxJpegMarkers markers.
bool NextJpegSegment(JpegSegmentWalk *walk, JpegSegment *segment);
// True when the walk ended at kMaxJpegMarkers with bytes left before the scan, so
// that what they hold is unknown.
bool JpegWalkGaveUp(const JpegSegmentWalk &walk);
