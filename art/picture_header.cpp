#include "art/picture_header.h"

#include "art/jpeg_segments.h"
#include "art/tiff_directory.h"

namespace {

const uint8_t kJpegFrameFirst = 0xC0, kJpegFrameLast = 0xCF;
const uint8_t kJpegHuffmanTables = 0xC4, kJpegExtension = 0xC8, kJpegArithmeticTables = 0xCC;
// A frame header: the sample precision, then height and width.
const size_t kJpegFrameHeightOffset = 1, kJpegFrameWidthOffset = 3, kJpegFrameSizeEnd = 5;

const char kPngSignature[] = "\x89PNG\r\n\x1A\n";
const size_t kPngChunkTypeOffset = 12, kPngWidthOffset = 16, kPngHeightOffset = 20;
const size_t kPngFirstChunkOffset = 8;
// A chunk: its length, its type, the bytes that length counts and a CRC.
const size_t kPngChunkLengthSize = 4, kPngChunkTypeSize = 4, kPngChunkCrcSize = 4;

const size_t kGifWidthOffset = 6, kGifHeightOffset = 8;
const size_t kGifScreenFlagsOffset = 10, kGifBlocksOffset = 13;
const uint8_t kGifGlobalColourTable = 0x80, kGifColourTableSizeBits = 0x07;
const size_t kGifColourSize = 3;
const uint8_t kGifExtension = 0x21, kGifImageDescriptor = 0x2C;
const size_t kGifExtensionHeaderSize = 2;  // the introducer and the label
// After the descriptor's introducer: left, top, then width and height.
const size_t kGifImageWidthOffset = 5, kGifImageHeightOffset = 7, kGifImageSizeEnd = 9;

const size_t kBmpInfoHeaderOffset = 14, kBmpWidthOffset = 18;
const uint32_t kBmpCoreHeaderSize = 12;  // 16-bit width and height
const size_t kBmpCoreHeightOffset = 20;
const uint32_t kBmpSmallestInfoHeaderSize = 16;  // OS/2 2.x and every later header: 32-bit fields
const size_t kBmpInfoHeightOffset = 22;

const uint16_t kTiffImageWidth = 256, kTiffImageLength = 257;

const size_t kIconTypeOffset = 2, kIconCountOffset = 4, kIconDirectoryOffset = 6, kIconEntrySize = 16;
const size_t kIconDataSizeOffset = 8, kIconDataOffsetOffset = 12;
const uint16_t kIconType = 1, kCursorType = 2;
const uint32_t kIconSideOfZero = 256;
// An icon's bitmap begins with an info header from BITMAPINFOHEADER to BITMAPV5HEADER,
// and its height counts the mask below the colours.
const uint32_t kIconDibSmallestHeader = 40, kIconDibLargestHeader = 124;
const size_t kIconDibWidthOffset = 4, kIconDibHeightOffset = 8;
const uint32_t kIconDibRowsPerPixelRow = 2;

bool IsJpegFrameMarker(uint8_t marker)
{
    return marker >= kJpegFrameFirst && marker <= kJpegFrameLast && marker != kJpegHuffmanTables &&
           marker != kJpegExtension && marker != kJpegArithmeticTables;
}

// The size the frame header gives; none when it is cut short, or when a second
// frame header, or markers past the walk's cap, come before the scan: decoders
// differ in which of two frame headers they take.
bool ReadJpegSize(ByteRange bytes, PictureHeader *header)
{
    JpegSegmentWalk walk = StartJpegSegments(bytes);
    JpegSegment segment;
    bool framed = false;
    while (NextJpegSegment(&walk, &segment)) {
        if (!IsJpegFrameMarker(segment.marker)) continue;
        if (framed || segment.payload.size < kJpegFrameSizeEnd) return false;
        header->height = segment.payload.U16BE(kJpegFrameHeightOffset);
        header->width = segment.payload.U16BE(kJpegFrameWidthOffset);
        framed = true;
    }
    return framed && !JpegWalkGaveUp(walk);
}

bool BeginsAsPng(ByteRange bytes)
{
    return bytes.Equals(0, kPngSignature, sizeof kPngSignature - 1);
}

bool ReadPngSize(ByteRange bytes, PictureHeader *header)
{
    if (!bytes.Equals(kPngChunkTypeOffset, "IHDR", 4) || !bytes.Has(kPngHeightOffset, 4)) return false;
    header->width = bytes.U32BE(kPngWidthOffset);
    header->height = bytes.U32BE(kPngHeightOffset);
    return true;
}

// False when an IHDR other than the first chunk comes before the image data, or the
// chunks before it outnumber *chunksLeft, which they use up: decoders differ in which
// of two headers they take. The walk ends at a chunk cut by the end; lengths from the
// file are added up in 64 bits.
bool HasOnePngHeader(ByteRange png, int *chunksLeft)
{
    for (uint64_t at = kPngFirstChunkOffset; at <= png.size; --*chunksLeft) {
        size_t type = size_t(at) + kPngChunkLengthSize;
        if (!png.Has(type, kPngChunkTypeSize) || png.Equals(type, "IDAT", 4)) return true;
        if (*chunksLeft == 0 || (at > kPngFirstChunkOffset && png.Equals(type, "IHDR", 4))) return false;
        at += kPngChunkLengthSize + kPngChunkTypeSize + uint64_t(png.U32BE(size_t(at))) + kPngChunkCrcSize;
    }
    return true;
}

// The size the first image's descriptor gives, past the colour table and any
// extensions; false when the bytes end or hold something else first.
bool ReadGifFirstImageSize(ByteRange bytes, uint32_t *width, uint32_t *height)
{
    uint8_t flags = bytes.U8(kGifScreenFlagsOffset);
    size_t at = kGifBlocksOffset;
    if (flags & kGifGlobalColourTable) at += kGifColourSize << ((flags & kGifColourTableSizeBits) + 1);
    while (at < bytes.size) {
        uint8_t block = bytes.U8(at);
        if (block == kGifImageDescriptor) {
            if (!bytes.Has(at, kGifImageSizeEnd)) return false;
            *width = bytes.U16LE(at + kGifImageWidthOffset);
            *height = bytes.U16LE(at + kGifImageHeightOffset);
            return true;
        }
        if (block != kGifExtension) return false;
        // Sub-blocks, each led by its length, up to an empty one.
        at += kGifExtensionHeaderSize;
        while (at < bytes.size && bytes.U8(at)) at += size_t(bytes.U8(at)) + 1;
        ++at;
    }
    return false;
}

// The logical screen, or the first image when that claims more: decoders differ in
// which of the two sizes the bitmap they make takes.
bool ReadGifSize(ByteRange bytes, PictureHeader *header)
{
    if (!bytes.Has(kGifHeightOffset, 2)) return false;
    header->width = bytes.U16LE(kGifWidthOffset);
    header->height = bytes.U16LE(kGifHeightOffset);
    uint32_t width = 0, height = 0;
    if (ReadGifFirstImageSize(bytes, &width, &height) &&
        uint64_t(width) * height > uint64_t(header->width) * header->height) {
        header->width = width;
        header->height = height;
    }
    return true;
}

// A negative height marks a picture stored top down; a negative width is no picture.
bool ReadBmpSize(ByteRange bytes, PictureHeader *header)
{
    uint32_t infoSize = bytes.U32LE(kBmpInfoHeaderOffset);
    if (infoSize == kBmpCoreHeaderSize) {
        if (!bytes.Has(kBmpCoreHeightOffset, 2)) return false;
        header->width = bytes.U16LE(kBmpWidthOffset);
        header->height = bytes.U16LE(kBmpCoreHeightOffset);
        return true;
    }
    if (infoSize < kBmpSmallestInfoHeaderSize || !bytes.Has(kBmpInfoHeightOffset, 4)) return false;
    int32_t width = int32_t(bytes.U32LE(kBmpWidthOffset));
    int64_t height = int32_t(bytes.U32LE(kBmpInfoHeightOffset));
    if (width < 0) return false;
    header->width = uint32_t(width);
    header->height = uint32_t(height < 0 ? -height : height);
    return true;
}

// A size the directory gives once; false when it gives it again.
bool TakeOnce(uint32_t value, uint32_t *size, bool *taken)
{
    if (*taken) return false;
    *size = value;
    *taken = true;
    return true;
}

// The width and length tags of the first image directory, each a SHORT or a LONG
// (another type reads as 0, no size). A directory cut short gives no size, and so
// does one that gives either tag twice, of any type: decoders keep the first.
bool ReadTiffSize(ByteRange bytes, PictureHeader *header)
{
    TiffDirectory directory;
    if (!OpenFirstTiffDirectory(bytes, &directory)) return false;
    bool haveWidth = false, haveLength = false;
    for (uint16_t i = 0; i < directory.entryCount; ++i) {
        TiffEntry entry;
        if (!ReadTiffEntry(directory, i, &entry)) return false;
        if (entry.tag == kTiffImageWidth && !TakeOnce(entry.value, &header->width, &haveWidth)) return false;
        if (entry.tag == kTiffImageLength && !TakeOnce(entry.value, &header->height, &haveLength)) return false;
    }
    return haveWidth && haveLength;
}

// The size the picture an icon entry points at claims for itself: decoders take a
// PNG's or a bitmap's own header, whatever the directory says. False when it claims none.
bool ReadIconImageSize(ByteRange image, uint32_t *width, uint32_t *height)
{
    PictureHeader png = {};
    if (BeginsAsPng(image) && ReadPngSize(image, &png)) {
        *width = png.width;
        *height = png.height;
        return true;
    }
    uint32_t infoSize = image.U32LE(0);
    if (infoSize < kIconDibSmallestHeader || infoSize > kIconDibLargestHeader) return false;
    int64_t rows = int32_t(image.U32LE(kIconDibHeightOffset));
    *width = image.U32LE(kIconDibWidthOffset);
    *height = uint32_t((rows < 0 ? -rows : rows) / kIconDibRowsPerPixelRow);
    return true;
}

// The largest picture of the directory, by its entry or by the picture it points at,
// whichever claims more; a side of 0 stands for 256. An entry's PNG of two headers
// makes the icon no picture, as it does a PNG file.
bool ReadIconSize(ByteRange bytes, PictureHeader *header)
{
    uint16_t count = bytes.U16LE(kIconCountOffset);
    if (count == 0 || !bytes.Has(kIconDirectoryOffset, size_t(count) * kIconEntrySize)) return false;
    uint64_t largest = 0;
    int pngChunksLeft = kMaxPngChunks;
    for (uint16_t i = 0; i < count; ++i) {
        size_t entry = kIconDirectoryOffset + size_t(i) * kIconEntrySize;
        ByteRange image =
            bytes.Sub(bytes.U32LE(entry + kIconDataOffsetOffset), bytes.U32LE(entry + kIconDataSizeOffset));
        if (BeginsAsPng(image) && !HasOnePngHeader(image, &pngChunksLeft)) return false;
        uint32_t width = bytes.U8(entry) ? bytes.U8(entry) : kIconSideOfZero;
        uint32_t height = bytes.U8(entry + 1) ? bytes.U8(entry + 1) : kIconSideOfZero;
        uint32_t imageWidth = 0, imageHeight = 0;
        if (ReadIconImageSize(image, &imageWidth, &imageHeight) &&
            uint64_t(imageWidth) * imageHeight > uint64_t(width) * height) {
            width = imageWidth;
            height = imageHeight;
        }
        if (uint64_t(width) * height <= largest) continue;
        largest = uint64_t(width) * height;
        header->width = width;
        header->height = height;
    }
    return true;
}

bool IsIconDirectory(ByteRange bytes)
{
    uint16_t type = bytes.U16LE(kIconTypeOffset);
    return bytes.Has(0, kIconDirectoryOffset) && bytes.U16LE(0) == 0 && (type == kIconType || type == kCursorType);
}

bool ReadFormatAndSize(ByteRange bytes, PictureHeader *header)
{
    if (BeginsAsJpeg(bytes)) {
        header->format = kPictureFormatJpeg;
        return ReadJpegSize(bytes, header);
    }
    if (BeginsAsPng(bytes)) {
        header->format = kPictureFormatPng;
        int chunksLeft = kMaxPngChunks;
        return ReadPngSize(bytes, header) && HasOnePngHeader(bytes, &chunksLeft);
    }
    if (bytes.Equals(0, "GIF87a", 6) || bytes.Equals(0, "GIF89a", 6)) {
        header->format = kPictureFormatGif;
        return ReadGifSize(bytes, header);
    }
    if (bytes.Equals(0, "BM", 2)) {
        header->format = kPictureFormatBmp;
        return ReadBmpSize(bytes, header);
    }
    if (BeginsAsTiff(bytes)) {
        header->format = kPictureFormatTiff;
        return ReadTiffSize(bytes, header);
    }
    if (IsIconDirectory(bytes)) {
        header->format = kPictureFormatIcon;
        return ReadIconSize(bytes, header);
    }
    return false;
}

}  // namespace

bool ReadPictureHeader(ByteRange bytes, PictureHeader *header)
{
    *header = PictureHeader{};
    bool read = ReadFormatAndSize(bytes, header) && header->width > 0 && header->height > 0;
    if (!read) *header = PictureHeader{};
    return read;
}

bool IsDrawablePicture(const void *bytes, size_t count)
{
    PictureHeader header;
    if (!bytes || !ReadPictureHeader(ByteRange{static_cast<const uint8_t *>(bytes), count}, &header)) return false;
    return uint64_t(header.width) * header.height <= kMaxPicturePixels;
}
