#include "art/jpeg_orientation.h"

#include <stdint.h>

#include "art/tiff_bytes.h"

namespace {

const uint8_t kMarkerPrefix = 0xFF;
const uint8_t kStartOfImage = 0xD8;
const uint8_t kEndOfImage = 0xD9;
const uint8_t kStartOfScan = 0xDA;
const uint8_t kApp1 = 0xE1;
const uint8_t kTemporary = 0x01;
const uint8_t kFirstRestart = 0xD0, kLastRestart = 0xD7;

const char kExifHeader[] = "Exif\0\0";
const size_t kExifHeaderSize = sizeof kExifHeader - 1;
const uint16_t kTiffMagic = 42;
const size_t kTiffHeaderSize = 8;
const size_t kIfdCountSize = 2;
const size_t kIfdEntrySize = 12;
const size_t kEntryTypeOffset = 2, kEntryCountOffset = 4, kEntryValueOffset = 8;
const uint16_t kOrientationTag = 0x0112;
const uint16_t kShortType = 3;
const int kFirstOrientation = 1, kLastOrientation = 8;

// Markers without a length field.
bool IsStandalone(uint8_t marker)
{
    return marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart);
}

int OrientationInTiff(ByteRange tiff)
{
    TiffBytes order = {tiff, tiff.Equals(0, "MM", 2)};
    if (!order.bigEndian && !tiff.Equals(0, "II", 2)) return kOrientationNone;
    if (order.U16(2) != kTiffMagic || !tiff.Has(0, kTiffHeaderSize)) return kOrientationNone;
    uint64_t ifd = order.U32(4);
    if (ifd + kIfdCountSize > tiff.size) return kOrientationNone;
    uint64_t count = order.U16(size_t(ifd));
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t entry = ifd + kIfdCountSize + i * kIfdEntrySize;
        if (entry + kIfdEntrySize > tiff.size) return kOrientationNone;
        size_t at = size_t(entry);
        if (order.U16(at) != kOrientationTag) continue;
        if (order.U16(at + kEntryTypeOffset) != kShortType || order.U32(at + kEntryCountOffset) != 1)
            return kOrientationNone;
        int orientation = order.U16(at + kEntryValueOffset);
        return orientation >= kFirstOrientation && orientation <= kLastOrientation ? orientation : kOrientationNone;
    }
    return kOrientationNone;
}

}  // namespace

int ReadJpegOrientation(ByteRange jpeg)
{
    if (jpeg.U8(0) != kMarkerPrefix || jpeg.U8(1) != kStartOfImage) return kOrientationNone;
    size_t at = 2;
    while (at < jpeg.size) {
        if (jpeg.U8(at) != kMarkerPrefix) return kOrientationNone;
        // Any number of fill bytes may come before a marker.
        while (jpeg.U8(at) == kMarkerPrefix && at < jpeg.size) ++at;
        if (at >= jpeg.size) return kOrientationNone;
        uint8_t marker = jpeg.U8(at++);
        if (IsStandalone(marker)) continue;
        if (marker == kStartOfScan || marker == kEndOfImage || marker == kStartOfImage) return kOrientationNone;
        // The length counts its own two bytes.
        size_t length = jpeg.U16BE(at);
        if (length < 2 || !jpeg.Has(at, length)) return kOrientationNone;
        ByteRange payload = jpeg.Sub(at + 2, length - 2);
        if (marker == kApp1 && payload.Equals(0, kExifHeader, kExifHeaderSize))
            return OrientationInTiff(payload.Sub(kExifHeaderSize, payload.size - kExifHeaderSize));
        at += length;
    }
    return kOrientationNone;
}
