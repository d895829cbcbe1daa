#include "art/jpeg_segments.h"

namespace {

const uint8_t kMarkerPrefix = 0xFF;
const uint8_t kStartOfImage = 0xD8, kEndOfImage = 0xD9, kStartOfScan = 0xDA;
const uint8_t kTemporary = 0x01, kFirstRestart = 0xD0, kLastRestart = 0xD7;
// A 0xFF in entropy-coded data is followed by a 0x00, which makes it no marker.
const uint8_t kStuffedZero = 0x00;
const size_t kLengthSize = 2;

bool HasNoLength(uint8_t marker)
{
    return marker == kStartOfImage || marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart);
}

bool EndWalk(JpegSegmentWalk *walk)
{
    walk->at = walk->jpeg.size;
    return false;
}

}  // namespace

bool BeginsAsJpeg(ByteRange bytes)
{
    return bytes.U8(0) == kMarkerPrefix && bytes.U8(1) == kStartOfImage && bytes.U8(2) == kMarkerPrefix;
}

JpegSegmentWalk StartJpegSegments(ByteRange jpeg)
{
    return JpegSegmentWalk{jpeg, BeginsAsJpeg(jpeg) ? 2 : jpeg.size, 0};
}

bool NextJpegSegment(JpegSegmentWalk *walk, JpegSegment *segment)
{
    const ByteRange &jpeg = walk->jpeg;
    while (walk->markers < kMaxJpegMarkers) {
        ++walk->markers;
        size_t at = jpeg.Find(walk->at, kMarkerPrefix);
        while (at < jpeg.size && jpeg.U8(at) == kMarkerPrefix) ++at;
        if (at >= jpeg.size) return EndWalk(walk);
        uint8_t marker = jpeg.U8(at++);
        walk->at = at;
        if (marker == kStuffedZero || HasNoLength(marker)) continue;
        if (marker == kEndOfImage || marker == kStartOfScan) return EndWalk(walk);
        // The length counts its own two bytes.
        uint16_t length = jpeg.U16BE(at);
        if (!jpeg.Has(at, kLengthSize) || length < kLengthSize) return EndWalk(walk);
        segment->marker = marker;
        segment->payload = jpeg.Sub(at + kLengthSize, length - kLengthSize);
        segment->cut = !jpeg.Has(at, length);
        walk->at = segment->cut ? jpeg.size : at + length;
        return true;
    }
    return false;
}

bool JpegWalkGaveUp(const JpegSegmentWalk &walk)
{
    return walk.markers >= kMaxJpegMarkers && walk.at < walk.jpeg.size;
}
