// The format and claimed size of encoded pictures, read before any decoding:
// pictures that real writers made, and crafted headers for one rule each.
#include "art/picture_header.h"

#include <gtest/gtest.h>
#include <string>

#include "tests/unit/native/fixture_files.h"

namespace {

PictureHeader Header(const Bytes &bytes, bool *read)
{
    PictureHeader header;
    *read = ReadPictureHeader(ByteRange{bytes.data(), bytes.size()}, &header);
    return header;
}

Bytes Text(const std::string &text)
{
    return Bytes(text.begin(), text.end());
}

Bytes Cut(const Bytes &bytes, size_t length)
{
    return Bytes(bytes.begin(), bytes.begin() + length);
}

Bytes Le16(uint32_t n)
{
    return {uint8_t(n), uint8_t(n >> 8)};
}

Bytes Le32(uint32_t n)
{
    return Cat({Le16(n), Le16(n >> 16)});
}

Bytes Be16(uint32_t n)
{
    return {uint8_t(n >> 8), uint8_t(n)};
}

TEST(PictureHeader, PicturesRealWritersMade)
{
    const struct {
        const char *fixture;
        PictureFormat format;
        uint32_t width, height;
    } cases[] = {
        {"expected/ffmpeg_id3v23_apic.mp3.apic.bin", kPictureFormatJpeg, 16, 16},
        {"expected/ffmpeg_id3v24_apic.mp3.apic.bin", kPictureFormatPng, 16, 16},
        {"pictures/exiftool_24x20_exif.jpg", kPictureFormatJpeg, 24, 20},
        {"pictures/imagemagick_24x20_progressive.jpg", kPictureFormatJpeg, 24, 20},
        {"pictures/imagemagick_24x20.gif", kPictureFormatGif, 24, 20},
        {"pictures/imagemagick_24x20_v3.bmp", kPictureFormatBmp, 24, 20},
        {"pictures/imagemagick_24x20_v5.bmp", kPictureFormatBmp, 24, 20},
        {"pictures/imagemagick_24x20_intel.tif", kPictureFormatTiff, 24, 20},
        {"pictures/imagemagick_24x20_motorola.tif", kPictureFormatTiff, 24, 20},
        {"pictures/imagemagick_16_and_256.ico", kPictureFormatIcon, 256, 256},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        Bytes picture = Fixture(c.fixture);
        ASSERT_FALSE(picture.empty());
        bool read = false;
        PictureHeader header = Header(picture, &read);
        EXPECT_TRUE(read);
        EXPECT_EQ(header.format, c.format);
        EXPECT_EQ(header.width, c.width);
        EXPECT_EQ(header.height, c.height);
        EXPECT_TRUE(IsDrawablePicture(picture.data(), picture.size()));
    }
}

const Bytes kPngStart = Text("\x89PNG\r\n\x1A\n");

Bytes Png(uint32_t width, uint32_t height)
{
    return Cat({kPngStart, Be32(13), Text("IHDR"), Be32(width), Be32(height), {8, 6, 0, 0, 0}});
}

Bytes JpegFrame(uint8_t marker, uint16_t height, uint16_t width)
{
    return Cat({{0xFF, marker}, Be16(11), {8}, Be16(height), Be16(width), {1, 1, 0x11, 0}});
}

const Bytes kJpegStart = {0xFF, 0xD8};
const Bytes kJfif = Cat({{0xFF, 0xE0}, Be16(16), Text("JFIF"), Bytes(10, 0)});

Bytes Tiff(bool motorola, uint16_t widthType, uint32_t width, uint16_t lengthType, uint32_t length)
{
    auto u16 = [motorola](uint32_t n) { return motorola ? Be16(n) : Le16(n); };
    auto u32 = [motorola](uint32_t n) { return motorola ? Be32(n) : Le32(n); };
    auto value = [&](uint16_t type, uint32_t n) { return type == 3 ? Cat({u16(n), u16(0)}) : u32(n); };
    return Cat({Text(motorola ? std::string("MM\0*", 4) : std::string("II*\0", 4)), u32(8), u16(2), u16(256),
                u16(widthType), u32(1), value(widthType, width), u16(257), u16(lengthType), u32(1),
                value(lengthType, length), u32(0)});
}

Bytes Bmp(uint32_t infoSize, int32_t width, int32_t height)
{
    Bytes info = infoSize == 12
                     ? Cat({Le32(12), Le16(width), Le16(height), Le16(1), Le16(24)})
                     : Cat({Le32(infoSize), Le32(width), Le32(height), Le16(1), Le16(24), Bytes(infoSize - 16, 0)});
    return Cat({Text("BM"), Le32(0), Le32(0), Le32(14 + infoSize), info});
}

Bytes Icon(uint16_t type, std::initializer_list<std::pair<uint8_t, uint8_t>> sides)
{
    Bytes icon = Cat({Le16(0), Le16(type), Le16(uint32_t(sides.size()))});
    for (const auto &side : sides)
        icon = Cat({icon, {side.first, side.second, 0, 0}, Le16(1), Le16(32), Le32(40), Le32(0)});
    return icon;
}

// An icon of one 16 x 16 entry that points at image, which follows the directory.
Bytes IconOf(const Bytes &image)
{
    const uint32_t kImageOffset = 6 + 16;
    return Cat({Le16(0),
                Le16(1),
                Le16(1),
                {16, 16, 0, 0},
                Le16(1),
                Le16(32),
                Le32(uint32_t(image.size())),
                Le32(kImageOffset),
                image});
}

// A bitmap info header as an icon holds it: the height counts the mask rows too.
Bytes IconDib(int32_t width, int32_t height)
{
    return Cat({Le32(40), Le32(uint32_t(width)), Le32(uint32_t(height)), Le16(1), Le16(32), Bytes(24, 0)});
}

// A GIF89a whose screen is 1 x 1, with a global colour table of two colours and a
// comment extension before the descriptor of its first image of width x height.
Bytes GifWithImage(uint32_t width, uint32_t height)
{
    return Cat({Text("GIF89a"),
                Le16(1),
                Le16(1),
                {0x80, 0, 0},
                Bytes(6, 0),
                {0x21, 0xFE, 3, 'a', 'b', 'c', 0},
                {0x2C},
                Le16(0),
                Le16(0),
                Le16(width),
                Le16(height),
                {0}});
}

TEST(PictureHeader, CraftedHeaders)
{
    const struct {
        const char *what;
        Bytes bytes;
        PictureFormat format;  // kPictureFormatNone: not read
        uint32_t width, height;
    } cases[] = {
        {"empty", {}, kPictureFormatNone, 0, 0},
        {"text", Text("not a picture at all"), kPictureFormatNone, 0, 0},
        {"PNG", Png(300, 200), kPictureFormatPng, 300, 200},
        {"PNG cut inside IHDR", Cut(Png(300, 200), 22), kPictureFormatNone, 0, 0},
        {"PNG whose first chunk is not IHDR", Cat({kPngStart, Be32(13), Text("IDAT"), Be32(3), Be32(3)}),
         kPictureFormatNone, 0, 0},
        {"PNG of no width", Png(0, 200), kPictureFormatNone, 0, 0},
        {"PNG of 10000 x 10000", Png(10000, 10000), kPictureFormatPng, 10000, 10000},
        {"JPEG, baseline after JFIF", Cat({kJpegStart, kJfif, JpegFrame(0xC0, 480, 640)}), kPictureFormatJpeg, 640,
         480},
        {"JPEG, the Huffman tables' C4 is no frame", Cat({kJpegStart, {0xFF, 0xC4}, Be16(2), JpegFrame(0xC2, 7, 9)}),
         kPictureFormatJpeg, 9, 7},
        {"JPEG, fill bytes and stray bytes before a marker",
         Cat({kJpegStart, {0xFF, 0xFF, 0xFF}, {0xE1}, Be16(4), {0, 0}, {0x12, 0x34}, JpegFrame(0xC1, 5, 6)}),
         kPictureFormatJpeg, 6, 5},
        {"JPEG, the scan before any frame", Cat({kJpegStart, kJfif, {0xFF, 0xDA}, Be16(2)}), kPictureFormatNone, 0, 0},
        {"JPEG, a segment length past the end", Cat({kJpegStart, {0xFF, 0xE0}, Be16(0xFFFF), Bytes(10, 0)}),
         kPictureFormatNone, 0, 0},
        {"JPEG, a segment length below 2", Cat({kJpegStart, {0xFF, 0xE0}, Be16(1), JpegFrame(0xC0, 1, 1)}),
         kPictureFormatNone, 0, 0},
        {"JPEG, the frame cut", Cat({kJpegStart, {0xFF, 0xC0}, Be16(11), {8}, Be16(480)}), kPictureFormatNone, 0, 0},
        {"JPEG of height 0 (a DNL marker would give it)", Cat({kJpegStart, JpegFrame(0xC0, 0, 640)}),
         kPictureFormatNone, 0, 0},
        {"JPEG of 65535 x 65535", Cat({kJpegStart, JpegFrame(0xC0, 65535, 65535)}), kPictureFormatJpeg, 65535, 65535},
        {"GIF87a", Cat({Text("GIF87a"), Le16(320), Le16(240), {0, 0, 0}}), kPictureFormatGif, 320, 240},
        {"GIF cut in its screen", Cat({Text("GIF89a"), Le16(320), {1}}), kPictureFormatNone, 0, 0},
        {"GIF whose first image is larger than its screen", GifWithImage(9000, 8000), kPictureFormatGif, 9000, 8000},
        {"GIF whose first image is cut", Cut(GifWithImage(9000, 8000), 30), kPictureFormatGif, 1, 1},
        {"BMP core header", Bmp(12, 30, 40), kPictureFormatBmp, 30, 40},
        {"BMP info header, top down", Bmp(40, 30, -40), kPictureFormatBmp, 30, 40},
        {"BMP, OS/2 2.x header of 16", Bmp(16, 30, 40), kPictureFormatBmp, 30, 40},
        {"BMP of the most negative height", Bmp(40, 30, INT32_MIN), kPictureFormatBmp, 30, 0x80000000u},
        {"BMP of negative width", Bmp(40, -30, 40), kPictureFormatNone, 0, 0},
        {"BMP, header size 13", Cat({Text("BM"), Le32(0), Le32(0), Le32(27), Le32(13), Bytes(9, 1)}),
         kPictureFormatNone, 0, 0},
        {"TIFF, Intel, SHORT sizes", Tiff(false, 3, 640, 3, 480), kPictureFormatTiff, 640, 480},
        {"TIFF, Motorola, LONG sizes", Tiff(true, 4, 70000, 4, 3), kPictureFormatTiff, 70000, 3},
        {"TIFF, Motorola, SHORT width and LONG length", Tiff(true, 3, 5, 4, 6), kPictureFormatTiff, 5, 6},
        {"TIFF, a width of type RATIONAL", Tiff(false, 5, 640, 3, 480), kPictureFormatNone, 0, 0},
        {"TIFF, the directory past the end", Cat({Text(std::string("II*\0", 4)), Le32(0xFFFFFFF0)}), kPictureFormatNone,
         0, 0},
        {"TIFF, more entries than bytes", Cat({Text(std::string("MM\0*", 4)), Be32(8), Be16(0xFFFF), Bytes(24, 0)}),
         kPictureFormatNone, 0, 0},
        {"icon, largest entry wins", Icon(1, {{16, 16}, {48, 32}, {32, 32}}), kPictureFormatIcon, 48, 32},
        {"icon, 0 stands for 256", Icon(1, {{16, 16}, {0, 0}}), kPictureFormatIcon, 256, 256},
        {"cursor", Icon(2, {{32, 32}}), kPictureFormatIcon, 32, 32},
        {"icon of no entries", Icon(1, {}), kPictureFormatNone, 0, 0},
        {"icon directory cut", Cut(Icon(1, {{16, 16}, {32, 32}}), 6 + 2 * 16 - 1), kPictureFormatNone, 0, 0},
        {"icon of type 3", Icon(3, {{16, 16}}), kPictureFormatNone, 0, 0},
        {"icon entry holding a larger PNG", IconOf(Png(10000, 10000)), kPictureFormatIcon, 10000, 10000},
        {"icon entry holding a smaller PNG", IconOf(Png(8, 8)), kPictureFormatIcon, 16, 16},
        {"icon entry holding a larger bitmap", IconOf(IconDib(7000, 2 * 9000)), kPictureFormatIcon, 7000, 9000},
        {"icon entry holding a bitmap stored top down", IconOf(IconDib(300, -600)), kPictureFormatIcon, 300, 300},
        {"icon entry pointing past the end",
         Cat({Le16(0), Le16(1), Le16(1), {16, 16, 0, 0}, Le16(1), Le16(32), Le32(40), Le32(0xFFFFFFF0)}),
         kPictureFormatIcon, 16, 16},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        bool read = false;
        PictureHeader header = Header(c.bytes, &read);
        EXPECT_EQ(read, c.format != kPictureFormatNone);
        EXPECT_EQ(header.format, c.format);
        EXPECT_EQ(header.width, c.width);
        EXPECT_EQ(header.height, c.height);
    }
}

TEST(PictureHeader, PixelCapDrawsASixThousandSquareAndRefusesMore)
{
    const struct {
        const char *what;
        Bytes bytes;
        bool drawable;
    } cases[] = {
        {"6000 x 6000", Png(6000, 6000), true},
        {"at the cap", Png(8000, uint32_t(kMaxPicturePixels / 8000)), true},
        {"one row over the cap", Png(8000, uint32_t(kMaxPicturePixels / 8000) + 1), false},
        {"10000 x 10000", Png(10000, 10000), false},
        {"JPEG of 65535 x 65535", Cat({kJpegStart, JpegFrame(0xC0, 65535, 65535)}), false},
        {"sizes whose 32-bit product wraps to a small one", Png(65536, 65537), false},
        {"an icon whose entry holds a PNG of 10000 x 10000", IconOf(Png(10000, 10000)), false},
        {"a GIF of a small screen whose first image is 10000 x 10000", GifWithImage(10000, 10000), false},
        {"no picture", Text("GIF88a"), false},
    };
    for (const auto &c : cases) EXPECT_EQ(IsDrawablePicture(c.bytes.data(), c.bytes.size()), c.drawable) << c.what;
    EXPECT_FALSE(IsDrawablePicture(nullptr, 0)) << "no bytes";
}

}  // namespace
