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

// A PNG chunk; its CRC is left 0, as no header reader checks it.
Bytes PngChunk(const char *type, const Bytes &data)
{
    return Cat({Be32(uint32_t(data.size())), Text(type), data, Be32(0)});
}

Bytes Ihdr(uint32_t width, uint32_t height)
{
    return PngChunk("IHDR", Cat({Be32(width), Be32(height), {8, 6, 0, 0, 0}}));
}

const Bytes kIdat = PngChunk("IDAT", {0x78, 0x9C});

Bytes Png(uint32_t width, uint32_t height)
{
    return Cat({kPngStart, Ihdr(width, height)});
}

Bytes PngOf(std::initializer_list<Bytes> chunks)
{
    return Cat({kPngStart, Cat(chunks)});
}

Bytes EmptyTextChunks(int count)
{
    Bytes chunks;
    const Bytes chunk = PngChunk("tEXt", {});
    for (int i = 0; i < count; ++i) chunks.insert(chunks.end(), chunk.begin(), chunk.end());
    return chunks;
}

Bytes JpegFrame(uint8_t marker, uint16_t height, uint16_t width)
{
    return Cat({{0xFF, marker}, Be16(11), {8}, Be16(height), Be16(width), {1, 1, 0x11, 0}});
}

const Bytes kJpegStart = {0xFF, 0xD8};
const Bytes kJfif = Cat({{0xFF, 0xE0}, Be16(16), Text("JFIF"), Bytes(10, 0)});
const Bytes kHuffmanTables = {0xFF, 0xC4, 0x00, 0x02};
const Bytes kStartOfScan = {0xFF, 0xDA, 0x00, 0x02};

const uint16_t kTiffWidth = 256, kTiffLength = 257, kTiffBitsPerSample = 258;
const uint16_t kShort = 3, kLong = 4, kRational = 5;

struct TiffField {
    uint16_t tag, type;
    uint32_t value;
};

// A TIFF whose first directory holds fields of one value each, in that order.
Bytes TiffOf(bool motorola, std::initializer_list<TiffField> fields)
{
    auto u16 = [motorola](uint32_t n) { return motorola ? Be16(n) : Le16(n); };
    auto u32 = [motorola](uint32_t n) { return motorola ? Be32(n) : Le32(n); };
    Bytes tiff =
        Cat({Text(motorola ? std::string("MM\0*", 4) : std::string("II*\0", 4)), u32(8), u16(uint32_t(fields.size()))});
    for (const TiffField &field : fields) {
        Bytes value = field.type == kShort ? Cat({u16(field.value), u16(0)}) : u32(field.value);
        tiff = Cat({tiff, u16(field.tag), u16(field.type), u32(1), value});
    }
    return Cat({tiff, u32(0)});
}

Bytes Tiff(bool motorola, uint16_t widthType, uint32_t width, uint16_t lengthType, uint32_t length)
{
    return TiffOf(motorola, {{kTiffWidth, widthType, width}, {kTiffLength, lengthType, length}});
}

// A width and a length of type, then a second width and length.
Bytes TiffOfTwoSizes(bool motorola, uint16_t type, uint32_t first, uint32_t second)
{
    return TiffOf(motorola, {{kTiffWidth, type, first},
                             {kTiffLength, type, first},
                             {kTiffWidth, type, second},
                             {kTiffLength, type, second}});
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

// An icon of entries of 16 x 16 that all point at image, which follows the directory.
Bytes IconOf(const Bytes &image, uint16_t entries = 1)
{
    const uint32_t kImageOffset = 6 + 16 * entries;
    Bytes icon = Cat({Le16(0), Le16(1), Le16(entries)});
    for (uint16_t i = 0; i < entries; ++i)
        icon = Cat({icon, {16, 16, 0, 0}, Le16(1), Le16(32), Le32(uint32_t(image.size())), Le32(kImageOffset)});
    return Cat({icon, image});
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

struct HeaderCase {
    const char *what;
    Bytes bytes;
    PictureFormat format;  // kPictureFormatNone: not read
    uint32_t width, height;
};

void ExpectHeader(const HeaderCase &c)
{
    SCOPED_TRACE(c.what);
    bool read = false;
    PictureHeader header = Header(c.bytes, &read);
    EXPECT_EQ(read, c.format != kPictureFormatNone);
    EXPECT_EQ(header.format, c.format);
    EXPECT_EQ(header.width, c.width);
    EXPECT_EQ(header.height, c.height);
}

TEST(PictureHeader, CraftedHeaders)
{
    const HeaderCase cases[] = {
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
    for (const HeaderCase &c : cases) ExpectHeader(c);
}

// A decoder keeps one of two sizes a header gives and the reader might keep the
// other: 10 x 10 read and 10000 x 10000 decoded takes about 1 GB in the 32-bit player.
TEST(PictureHeader, AHeaderThatGivesTwoSizesIsNoPicture)
{
    const uint32_t kLarge = 10000, kSmall = 10;
    const Bytes kSmallFrame = JpegFrame(0xC0, kSmall, kSmall), kLargeFrame = JpegFrame(0xC0, kLarge, kLarge);
    const Bytes kCommentOfALargeFrame = Cat({{0xFF, 0xFE}, Be16(uint32_t(kLargeFrame.size() + 2)), kLargeFrame});
    const Bytes kPngOfTwoHeaders = PngOf({Ihdr(kSmall, kSmall), Ihdr(kLarge, kLarge), kIdat});
    // Each alone within the chunks a walk may take, the two of them past it.
    const Bytes kPngOfHalfTheChunks = PngOf({Ihdr(kSmall, kSmall), EmptyTextChunks(kMaxPngChunks / 2), kIdat});
    const HeaderCase cases[] = {
        {"TIFF, LONG, 10000 x 10000 then 10 x 10", TiffOfTwoSizes(false, kLong, kLarge, kSmall), kPictureFormatNone, 0,
         0},
        {"TIFF, LONG, 10 x 10 then 10000 x 10000", TiffOfTwoSizes(false, kLong, kSmall, kLarge), kPictureFormatNone, 0,
         0},
        {"TIFF, SHORT, 10000 x 10000 then 10 x 10", TiffOfTwoSizes(true, kShort, kLarge, kSmall), kPictureFormatNone, 0,
         0},
        {"TIFF, SHORT, 10 x 10 then 10000 x 10000", TiffOfTwoSizes(true, kShort, kSmall, kLarge), kPictureFormatNone, 0,
         0},
        {"TIFF, the length again after another tag, LONG after SHORT",
         TiffOf(false, {{kTiffWidth, kShort, kSmall},
                        {kTiffLength, kShort, kSmall},
                        {kTiffBitsPerSample, kShort, 8},
                        {kTiffLength, kLong, kLarge}}),
         kPictureFormatNone, 0, 0},
        {"TIFF, a RATIONAL width before a SHORT one",
         TiffOf(false, {{kTiffWidth, kRational, kLarge}, {kTiffWidth, kShort, kSmall}, {kTiffLength, kShort, kSmall}}),
         kPictureFormatNone, 0, 0},
        {"TIFF, the sizes among other tags, one of them twice",
         TiffOf(true, {{kTiffWidth, kShort, kSmall},
                       {kTiffBitsPerSample, kShort, 8},
                       {kTiffBitsPerSample, kShort, 8},
                       {kTiffLength, kLong, kSmall}}),
         kPictureFormatTiff, kSmall, kSmall},
        {"JPEG, two frame headers, the larger first", Cat({kJpegStart, kLargeFrame, kSmallFrame, kStartOfScan}),
         kPictureFormatNone, 0, 0},
        {"JPEG, two frame headers, the smaller first",
         Cat({kJpegStart, kJfif, JpegFrame(0xC2, kSmall, kSmall), JpegFrame(0xC1, kLarge, kLarge), kStartOfScan}),
         kPictureFormatNone, 0, 0},
        {"JPEG, a second frame header after the Huffman tables",
         Cat({kJpegStart, kSmallFrame, kHuffmanTables, kLargeFrame, kStartOfScan}), kPictureFormatNone, 0, 0},
        {"JPEG, a second frame header cut by the end", Cat({kJpegStart, kSmallFrame, Cut(kLargeFrame, 6)}),
         kPictureFormatNone, 0, 0},
        {"JPEG, a frame header's bytes in a comment",
         Cat({kJpegStart, kCommentOfALargeFrame, kSmallFrame, kStartOfScan}), kPictureFormatJpeg, kSmall, kSmall},
        {"JPEG, a second frame header after the scan",
         Cat({kJpegStart, kSmallFrame, kStartOfScan, {1, 2}, kLargeFrame}), kPictureFormatJpeg, kSmall, kSmall},
        {"PNG, two IHDR chunks, the larger first", PngOf({Ihdr(kLarge, kLarge), Ihdr(kSmall, kSmall), kIdat}),
         kPictureFormatNone, 0, 0},
        {"PNG, two IHDR chunks, the smaller first", kPngOfTwoHeaders, kPictureFormatNone, 0, 0},
        {"PNG, a second IHDR after a text chunk",
         PngOf({Ihdr(kSmall, kSmall), PngChunk("tEXt", Text("a\0b")), Ihdr(kLarge, kLarge), kIdat}), kPictureFormatNone,
         0, 0},
        {"PNG, more chunks before the image data than a walk takes",
         PngOf({Ihdr(kSmall, kSmall), EmptyTextChunks(kMaxPngChunks), kIdat}), kPictureFormatNone, 0, 0},
        {"PNG, as many chunks before the image data as a walk takes",
         PngOf({Ihdr(kSmall, kSmall), EmptyTextChunks(kMaxPngChunks - 1), kIdat}), kPictureFormatPng, kSmall, kSmall},
        {"PNG, the word IHDR in a text chunk", PngOf({Ihdr(kSmall, kSmall), PngChunk("tEXt", Text("IHDR")), kIdat}),
         kPictureFormatPng, kSmall, kSmall},
        {"PNG, a second IHDR after the image data", PngOf({Ihdr(kSmall, kSmall), kIdat, Ihdr(kLarge, kLarge)}),
         kPictureFormatPng, kSmall, kSmall},
        {"PNG, cut inside its second chunk", Cut(kPngOfTwoHeaders, kPngStart.size() + 25 + 6), kPictureFormatPng,
         kSmall, kSmall},
        {"icon entry holding a PNG of two IHDR chunks", IconOf(kPngOfTwoHeaders), kPictureFormatNone, 0, 0},
        {"icon entries whose PNGs take more chunks than a walk", IconOf(kPngOfHalfTheChunks, 2), kPictureFormatNone, 0,
         0},
        {"icon entry whose PNG takes half the chunks of a walk", IconOf(kPngOfHalfTheChunks), kPictureFormatIcon, 16,
         16},
    };
    for (const HeaderCase &c : cases) {
        ExpectHeader(c);
        EXPECT_EQ(IsDrawablePicture(c.bytes.data(), c.bytes.size()), c.format != kPictureFormatNone) << c.what;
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
