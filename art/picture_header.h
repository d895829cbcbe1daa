// What an encoded picture claims to be before it is decoded: the format sniffed
// from its first bytes and the size its header gives. Portable.
#pragma once
#include <cstddef>
#include <cstdint>

#include "common/byte_reader.h"

enum PictureFormat {
    kPictureFormatNone,
    kPictureFormatJpeg,
    kPictureFormatPng,
    kPictureFormatGif,
    kPictureFormatBmp,
    kPictureFormatTiff,
    kPictureFormatIcon,  // icons and cursors
};

struct PictureHeader {
    PictureFormat format;
    uint32_t width, height;
};

// GDI+ decodes every picture to 32-bit ARGB, 4 bytes a pixel. The player's peak
// memory with a cover measured about 26 MB plus 10 bytes a pixel (117 MB at 3000²,
// 185 MB at 4000², 382 MB at 6000²): the decoded bitmap, the decoder's own
// buffers and the kept rendering. 40 million pixels (6000² is 36 million) gives
// about 430 MB, which leaves room under 600 MB for encoded bytes up to the
// 64 MiB cap held twice while they are read.
const uint64_t kMaxPicturePixels = 40000000;

// Past this many chunks before the image data, counted over all the PNGs a file
// holds (an icon holds one in each entry), what follows is unknown: no picture.
const int kMaxPngChunks = 4096;

// The format and the claimed size; false when the bytes begin as no format GDI+
// reads (JPEG, PNG, GIF, BMP, TIFF, icon or cursor), the header is cut short,
// claims no pixels or gives its size twice (a TIFF's width or length tag, a JPEG's
// frame header before the scan, a PNG's IHDR chunk before the image data).
bool ReadPictureHeader(ByteRange bytes, PictureHeader *header);
// True when the header reads and claims no more than kMaxPicturePixels: bytes
// that are no picture, or one too large to decode, are passed over as no picture.
bool IsDrawablePicture(const void *bytes, size_t count);
