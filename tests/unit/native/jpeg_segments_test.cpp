// The walk of a JPEG's marker segments that the header sniff and the EXIF
// orientation share: the segments a decoder finds past stray bytes between them,
// and that both readers find the same ones.
#include "art/jpeg_segments.h"

#include <gtest/gtest.h>
#include <vector>

#include "art/jpeg_orientation.h"
#include "art/picture_header.h"
#include "tests/unit/native/tag_test_bytes.h"

namespace {

const Bytes kStartOfImage = {0xFF, 0xD8};
const Bytes kStartOfScan = {0xFF, 0xDA, 0x00, 0x02};
const uint8_t kApp0 = 0xE0, kApp1 = 0xE1, kComment = 0xFE, kBaseline = 0xC0;

Bytes Be16(uint32_t n)
{
    return {uint8_t(n >> 8), uint8_t(n)};
}

Bytes Segment(uint8_t marker, const Bytes &payload)
{
    return Cat({{0xFF, marker}, Be16(uint32_t(payload.size() + 2)), payload});
}

Bytes Repeated(const Bytes &part, int times)
{
    Bytes all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Bytes kJfif = Segment(kApp0, {'J', 'F', 'I', 'F', 0});
const Bytes kComments = Segment(kComment, {'a', 'b'});
// A JFIF segment whose length counts two bytes fewer than it holds.
const Bytes kShortJfif = {0xFF, kApp0, 0x00, 0x05, 'J', 'F', 'I', 'F', 0};
// IFD0 of one entry, Orientation 6, big-endian.
const Bytes kExif = Segment(kApp1, Cat({{'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42},
                                        Be32(8),
                                        Be16(1),
                                        Be16(0x0112),
                                        Be16(3),
                                        Be32(1),
                                        Be16(6),
                                        Be16(0),
                                        Be32(0)}));
// 9 x 7 pixels, one component.
const Bytes kFrame = Segment(kBaseline, {8, 0, 7, 0, 9, 1, 1, 0x11, 0});

std::vector<uint8_t> WalkedMarkers(const Bytes &jpeg)
{
    JpegSegmentWalk walk = StartJpegSegments(ByteRange{jpeg.data(), jpeg.size()});
    JpegSegment segment;
    std::vector<uint8_t> markers;
    while (NextJpegSegment(&walk, &segment)) markers.push_back(segment.marker);
    return markers;
}

TEST(JpegSegments, WalkPassesOverStrayBytesAsADecoderDoes)
{
    const Bytes restart = {0xFF, 0xD0};
    const struct {
        const char *what;
        Bytes jpeg;
        std::vector<uint8_t> markers;
    } cases[] = {
        {"segments end to end",
         Cat({kStartOfImage, kJfif, kComments, kFrame, kStartOfScan}),
         {kApp0, kComment, kBaseline}},
        {"stray bytes between segments", Cat({kStartOfImage, kJfif, {0x12, 0x34}, kComments}), {kApp0, kComment}},
        {"fill bytes before a marker", Cat({kStartOfImage, {0xFF, 0xFF}, kJfif}), {kApp0}},
        {"a stuffed zero between segments", Cat({kStartOfImage, kJfif, {0xFF, 0x00}, kComments}), {kApp0, kComment}},
        {"a length short of the segment's bytes", Cat({kStartOfImage, kShortJfif, kComments}), {kApp0, kComment}},
        {"markers without a length", Cat({kStartOfImage, restart, {0xFF, 0x01}, kStartOfImage, kComments}), {kComment}},
        {"the end of image among stray bytes", Cat({kStartOfImage, kJfif, {0x12, 0xFF, 0xD9}, kComments}), {kApp0}},
        {"the image data ends the walk", Cat({kStartOfImage, kJfif, kStartOfScan, kComments}), {kApp0}},
        {"a length below 2", Cat({kStartOfImage, {0xFF, kApp0, 0x00, 0x01}, kComments}), {}},
        {"stray bytes right after the start of image", Cat({kStartOfImage, {0x00}, kJfif}), {}},
        {"no start of image", Cat({kJfif, kComments}), {}},
        {"the last marker counted",
         Cat({kStartOfImage, Repeated(restart, kMaxJpegMarkers - 1), kComments}),
         {kComment}},
        {"one marker too many", Cat({kStartOfImage, Repeated(restart, kMaxJpegMarkers), kComments}), {}},
    };
    for (const auto &c : cases) EXPECT_EQ(WalkedMarkers(c.jpeg), c.markers) << c.what;
}

// What lies past the cap is unknown, so the frame header before it is no size: a
// second one could follow.
TEST(JpegSegments, AWalkThatGivesUpBeforeTheScanGivesNoSize)
{
    const Bytes restart = {0xFF, 0xD0};
    const struct {
        const char *what;
        Bytes jpeg;
        bool gaveUp;
    } cases[] = {
        {"the scan as the last marker counted",
         Cat({kStartOfImage, kFrame, Repeated(restart, kMaxJpegMarkers - 2), kStartOfScan}), false},
        {"the scan one marker past the cap",
         Cat({kStartOfImage, kFrame, Repeated(restart, kMaxJpegMarkers - 1), kStartOfScan}), true},
        {"the bytes ending at the cap", Cat({kStartOfImage, kFrame, Repeated(restart, kMaxJpegMarkers - 1)}), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ByteRange jpeg = {c.jpeg.data(), c.jpeg.size()};
        JpegSegmentWalk walk = StartJpegSegments(jpeg);
        JpegSegment segment;
        while (NextJpegSegment(&walk, &segment)) continue;
        EXPECT_EQ(JpegWalkGaveUp(walk), c.gaveUp);
        PictureHeader header;
        EXPECT_EQ(ReadPictureHeader(jpeg, &header), !c.gaveUp);
    }
}

TEST(JpegSegments, ASegmentCutByTheEndIsTheLast)
{
    Bytes jpeg = Cat({kStartOfImage, kJfif, {0xFF, kComment, 0x00, 0x10, 'a'}});
    JpegSegmentWalk walk = StartJpegSegments(ByteRange{jpeg.data(), jpeg.size()});
    JpegSegment segment;
    ASSERT_TRUE(NextJpegSegment(&walk, &segment));
    EXPECT_FALSE(segment.cut);
    ASSERT_TRUE(NextJpegSegment(&walk, &segment));
    EXPECT_EQ(segment.marker, kComment);
    EXPECT_TRUE(segment.cut);
    EXPECT_EQ(segment.payload.size, 1u);
    EXPECT_FALSE(NextJpegSegment(&walk, &segment));
}

TEST(JpegSegments, SizeAndOrientationReadPastTheSameStrayBytes)
{
    const struct {
        const char *what;
        Bytes jpeg;
        bool sized;  // 9 x 7
        int orientation;
    } cases[] = {
        {"segments end to end", Cat({kStartOfImage, kJfif, kExif, kFrame, kStartOfScan}), true, 6},
        {"stray bytes before the Exif segment", Cat({kStartOfImage, kJfif, {0x12, 0x34}, kExif, kFrame}), true, 6},
        {"stray bytes before the frame header", Cat({kStartOfImage, kExif, {0x00}, kFrame}), true, 6},
        {"a stuffed zero before the Exif segment", Cat({kStartOfImage, kJfif, {0xFF, 0x00}, kExif, kFrame}), true, 6},
        {"a length short of the segment's bytes", Cat({kStartOfImage, kShortJfif, kExif, kFrame}), true, 6},
        {"stray bytes right after the start of image", Cat({kStartOfImage, {0x00}, kExif, kFrame}), false,
         kOrientationNone},
        {"the end of image among stray bytes", Cat({kStartOfImage, kJfif, {0x12, 0xFF, 0xD9}, kExif, kFrame}), false,
         kOrientationNone},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ByteRange jpeg = {c.jpeg.data(), c.jpeg.size()};
        PictureHeader header;
        ASSERT_EQ(ReadPictureHeader(jpeg, &header), c.sized);
        if (c.sized) {
            EXPECT_EQ(header.width, 9u);
            EXPECT_EQ(header.height, 7u);
        }
        EXPECT_EQ(ReadJpegOrientation(jpeg), c.orientation);
    }
}

}  // namespace
