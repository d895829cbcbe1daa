// The EXIF orientation read from a JPEG's own Exif segment: the one exiftool
// wrote, crafted segments in both byte orders, and damaged ones.
#include "art/jpeg_orientation.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "tests/unit/native/fixture_files.h"

namespace {

const Bytes kStartOfImage = {0xFF, 0xD8};
const Bytes kStartOfScan = {0xFF, 0xDA, 0x00, 0x02};
const Bytes kJfif = {0xFF, 0xE0, 0x00, 0x07, 'J', 'F', 'I', 'F', 0x00};
const uint16_t kOrientationTag = 0x0112, kWidthTag = 0x0100;
const uint16_t kShort = 3, kLong = 4;

Bytes Number(uint32_t n, int size, bool bigEndian)
{
    Bytes bytes;
    for (int i = 0; i < size; ++i) bytes.push_back(uint8_t(n >> (8 * (bigEndian ? size - 1 - i : i))));
    return bytes;
}

struct IfdEntry {
    uint16_t tag, type;
    uint32_t count, value;
};

// A TIFF header, gap bytes, and IFD0 with the entries, in either byte order; a
// SHORT value sits first in its field.
Bytes Tiff(bool bigEndian, std::initializer_list<IfdEntry> entries, uint32_t gap = 0)
{
    const uint32_t kHeaderSize = 8;
    Bytes tiff =
        Cat({bigEndian ? Bytes{'M', 'M'} : Bytes{'I', 'I'}, Number(42, 2, bigEndian),
             Number(kHeaderSize + gap, 4, bigEndian), Bytes(gap, 0), Number(uint32_t(entries.size()), 2, bigEndian)});
    for (const IfdEntry &e : entries) {
        Bytes value = e.type == kShort ? Cat({Number(e.value, 2, bigEndian), {0, 0}}) : Number(e.value, 4, bigEndian);
        tiff = Cat(
            {tiff, Number(e.tag, 2, bigEndian), Number(e.type, 2, bigEndian), Number(e.count, 4, bigEndian), value});
    }
    return Cat({tiff, Number(0, 4, bigEndian)});
}

// bytes with those at offset replaced.
Bytes Patched(Bytes bytes, size_t offset, const Bytes &replacement)
{
    std::copy(replacement.begin(), replacement.end(), bytes.begin() + offset);
    return bytes;
}

Bytes Segment(uint8_t marker, const Bytes &payload)
{
    return Cat({{0xFF, marker}, Number(uint32_t(payload.size() + 2), 2, true), payload});
}

Bytes Exif(const Bytes &tiff)
{
    return Segment(0xE1, Cat({{'E', 'x', 'i', 'f', 0, 0}, tiff}));
}

int Read(const Bytes &bytes)
{
    return ReadJpegOrientation(ByteRange{bytes.data(), bytes.size()});
}

TEST(JpegOrientation, ExiftoolsOrientationSix)
{
    Bytes jpeg = Fixture("exiftool_orientation_6.jpg");
    ASSERT_FALSE(jpeg.empty());
    EXPECT_EQ(Read(jpeg), 6);
    // Cut anywhere, the file gives the whole answer or none.
    for (size_t length = 0; length < jpeg.size(); ++length) {
        Bytes cut(jpeg.begin(), jpeg.begin() + length);
        int orientation = Read(cut);
        ASSERT_TRUE(orientation == 6 || orientation == kOrientationNone) << length;
    }
}

TEST(JpegOrientation, CraftedSegments)
{
    const IfdEntry width = {kWidthTag, kShort, 1, 640};
    const Bytes bigSixTiff = Tiff(true, {{kOrientationTag, kShort, 1, 6}});
    const Bytes bigSix = Exif(bigSixTiff);
    const Bytes littleEight = Exif(Tiff(false, {width, {kOrientationTag, kShort, 1, 8}}));
    const Bytes xmp = Segment(0xE1, Bytes{'h', 't', 't', 'p', ':', '/', '/', 0});
    const struct {
        const char *what;
        Bytes jpeg;
        int orientation;
    } cases[] = {
        {"big-endian after JFIF", Cat({kStartOfImage, kJfif, bigSix, kStartOfScan}), 6},
        {"little-endian, after another entry", Cat({kStartOfImage, littleEight, kStartOfScan}), 8},
        {"after an XMP segment", Cat({kStartOfImage, xmp, littleEight}), 8},
        {"fill bytes before the marker", Cat({kStartOfImage, {0xFF, 0xFF}, bigSix}), 6},
        {"every value 1 to 8 stands", Cat({kStartOfImage, Exif(Tiff(false, {{kOrientationTag, kShort, 1, 1}}))}), 1},
        {"IFD0 further on", Cat({kStartOfImage, Exif(Tiff(true, {{kOrientationTag, kShort, 1, 3}}, 8))}), 3},
        {"no Exif segment", Cat({kStartOfImage, kJfif, kStartOfScan}), 0},
        {"Exif only after the image data", Cat({kStartOfImage, kStartOfScan, bigSix}), 0},
        {"no entry", Cat({kStartOfImage, Exif(Tiff(true, {width}))}), 0},
        {"value 0", Cat({kStartOfImage, Exif(Tiff(true, {{kOrientationTag, kShort, 1, 0}}))}), 0},
        {"value 9", Cat({kStartOfImage, Exif(Tiff(true, {{kOrientationTag, kShort, 1, 9}}))}), 0},
        {"not a SHORT", Cat({kStartOfImage, Exif(Tiff(true, {{kOrientationTag, kLong, 1, 6}}))}), 0},
        {"two values", Cat({kStartOfImage, Exif(Tiff(true, {{kOrientationTag, kShort, 2, 6}}))}), 0},
        {"IFD0 past the segment", Cat({kStartOfImage, Exif(Patched(bigSixTiff, 4, {0xFF, 0xFF, 0xFF, 0xF0}))}), 0},
        {"entry cut by the segment's end", Cat({kStartOfImage, Exif(Bytes(bigSixTiff.begin(), bigSixTiff.end() - 6))}),
         0},
        {"bad TIFF magic", Cat({kStartOfImage, Exif(Patched(bigSixTiff, 3, {43}))}), 0},
        {"unknown byte order", Cat({kStartOfImage, Exif(Patched(bigSixTiff, 0, {'M', 'I'}))}), 0},
        {"segment longer than the file", Cat({kStartOfImage, Bytes(bigSix.begin(), bigSix.end() - 1)}), 0},
        {"segment length 1", Cat({kStartOfImage, {0xFF, 0xE1, 0x00, 0x01}, bigSix}), 0},
        {"no marker where one belongs", Cat({kStartOfImage, {0x00}, bigSix}), 0},
        {"no start of image", Cat({kJfif, bigSix}), 0},
        {"empty", {}, 0},
    };
    for (const auto &c : cases) EXPECT_EQ(Read(c.jpeg), c.orientation) << c.what;
}

}  // namespace
