// ID3v2.2 tags through the ID3v2 reader: 3-character frame ids, 3-byte sizes, no frame
// flags, and "PIC" frames with a 3-character image format in place of a MIME type.
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "art/tags/id3v2_reader.h"
#include "tests/unit/native/tag_test_bytes.h"

namespace {

Bytes Text(const std::string &text)
{
    return Bytes(text.begin(), text.end());
}

Bytes Tag22(uint8_t flags, const Bytes &body, uint8_t revision = 0)
{
    return Cat({Text("ID3"), {2, revision, flags}, Syncsafe32(uint32_t(body.size())), body});
}

Bytes Be24(uint32_t n)
{
    return {uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
}

// A frame whose size field holds size, whatever the content's length.
Bytes Frame22WithSize(const char *id, uint32_t size, const Bytes &content)
{
    return Cat({Text(id), Be24(size), content});
}

Bytes Frame22(const char *id, const Bytes &content)
{
    return Frame22WithSize(id, uint32_t(content.size()), content);
}

const uint8_t kFront = 3;
const uint8_t kBack = 4;

// "PIC" content: encoding, image format, picture type, description, picture.
Bytes Pic(uint8_t encoding, const char *format, uint8_t type, const Bytes &description, const Bytes &picture)
{
    return Cat({{encoding}, Text(format), {type}, description, picture});
}

Bytes Latin1Pic(const Bytes &picture, uint8_t type = kFront)
{
    return Pic(0, "PNG", type, Cat({Text("cover"), {0}}), picture);
}

Bytes Insert00AfterFF(const Bytes &decoded)
{
    Bytes stored;
    for (uint8_t b : decoded) {
        stored.push_back(b);
        if (b == 0xFF) stored.push_back(0x00);
    }
    return stored;
}

const Bytes kPicture = {0x89, 'P', 'N', 'G', 0x01, 0x02};
const Bytes kOtherPicture = {0xFF, 0xD8, 0xFF, 0xE0};
const Bytes kTitle = Frame22("TT2", Cat({{0}, Text("Song"), {0}}));
const Bytes kPadding(16, 0);
const int kRefused = -1;

struct V22Case {
    const char *name;
    Bytes tag;
    int frameCount;                // kRefused when the tag is refused
    std::optional<Bytes> picture;  // the front cover, else the first "PIC" picture
};

Bytes SizedPicture(size_t size)
{
    Bytes picture(size);
    for (size_t i = 0; i < size; ++i) picture[i] = uint8_t(i);
    return picture;
}

std::vector<V22Case> V22Cases()
{
    Bytes wide = {0xFF, 0xFE, 'f', 0x00, 0x00, 0x01, 0x00, 0x00};
    Bytes sized = SizedPicture(513 - Latin1Pic({}).size());
    return {
        {"picture after a text frame", Tag22(0, Cat({kTitle, Frame22("PIC", Latin1Pic(kPicture)), kPadding})), 2,
         kPicture},
        {"front cover after a back cover",
         Tag22(0, Cat({Frame22("PIC", Latin1Pic(kOtherPicture, kBack)), Frame22("PIC", Latin1Pic(kPicture))})), 2,
         kPicture},
        {"first picture when none is the front cover",
         Tag22(0, Cat({Frame22("PIC", Latin1Pic(kOtherPicture, kBack)), Frame22("PIC", Latin1Pic(kPicture, 0))})), 2,
         kOtherPicture},
        {"frame size is 3 bytes big-endian", Tag22(0, Frame22("PIC", Latin1Pic(sized))), 1, sized},
        {"image format other than JPG and PNG", Tag22(0, Frame22("PIC", Pic(0, "BMP", kFront, {0}, kPicture))), 1,
         kPicture},
        {"encoding 1 description ends at an aligned 16-bit zero",
         Tag22(0, Frame22("PIC", Pic(1, "JPG", kFront, wide, kPicture))), 1, kPicture},
        {"encoding 3 description ends at one NUL",
         Tag22(0, Frame22("PIC", Pic(3, "JPG", kFront, {0xC3, 0xA9, 0}, kPicture))), 1, kPicture},
        {"unknown encoding has no description", Tag22(0, Frame22("PIC", Pic(9, "JPG", kFront, {}, kPicture))), 1,
         kPicture},
        {"whole-tag unsynchronisation removes 0x00 after 0xFF",
         Tag22(0x80, Insert00AfterFF(Cat({kTitle, Frame22("PIC", Latin1Pic(kOtherPicture))}))), 2, kOtherPicture},
        {"compression flag passes the tag over", Tag22(0x40, Frame22("PIC", Latin1Pic(kPicture))), kRefused,
         std::nullopt},
        {"revision 2.2.1 reads as 2.2", Tag22(0, Frame22("PIC", Latin1Pic(kPicture)), 1), 1, kPicture},
        {"frame past the tag ends the scan", Tag22(0, Cat({kTitle, Frame22WithSize("PIC", 1000, Latin1Pic(kPicture))})),
         1, std::nullopt},
        {"frame header cut by the tag's end ends the scan", Tag22(0, Cat({kTitle, Text("PIC"), {0}})), 1, std::nullopt},
        {"padding ends the scan", Tag22(0, Cat({kPadding, Frame22("PIC", Latin1Pic(kPicture))})), 0, std::nullopt},
        {"lower-case frame id ends the scan", Tag22(0, Cat({Frame22("tT2", {0}), Frame22("PIC", Latin1Pic(kPicture))})),
         0, std::nullopt},
        {"content shorter than its fixed fields gives nothing", Tag22(0, Frame22("PIC", {0, 'P', 'N', 'G'})), 1,
         std::nullopt},
        {"description without its end gives nothing", Tag22(0, Frame22("PIC", Pic(0, "PNG", kFront, Text("x"), {}))), 1,
         std::nullopt},
        {"empty picture is no picture", Tag22(0, Frame22("PIC", Pic(0, "PNG", kFront, {0}, {}))), 1, std::nullopt},
        {"a 2.3 picture frame id is not read in a 2.2 tag",
         Tag22(0, Frame22("API", Cat({Text("C"), Latin1Pic(kPicture)}))), 1, std::nullopt},
        {"v2.1 refused", Cat({Text("ID3"), {1, 0, 0}, Syncsafe32(10), Frame22("PIC", {0, 'P', 'N', 'G', 3})}), kRefused,
         std::nullopt},
    };
}

int FrameCount(const ID3v2Tag *tag)
{
    if (!tag) return kRefused;
    ID3v2FrameCursor cursor = {};
    ID3v2Frame frame;
    int count = 0;
    while (NextID3v2Frame(tag, &cursor, &frame)) ++count;
    return count;
}

class V22Test : public testing::TestWithParam<V22Case> {};

TEST_P(V22Test, GivesFramesAndFrontCover)
{
    const V22Case &c = GetParam();
    ID3v2Tag *tag = ParseID3v2TagWithin(c.tag.data(), c.tag.size());
    EXPECT_EQ(FrameCount(tag), c.frameCount);
    ApicPicture *picture = FindFrontCoverApic(tag);
    EXPECT_EQ(picture != nullptr, c.picture.has_value());
    if (picture && c.picture) EXPECT_EQ(Bytes(picture->bytes, picture->bytes + picture->length), *c.picture);
    FreeApicPicture(picture);
    FreeID3v2Tag(tag);
}

INSTANTIATE_TEST_SUITE_P(Id3v22, V22Test, testing::ValuesIn(V22Cases()), CaseName<V22Case>);

TEST(Id3v22Frame, ThreeCharacterIdAndNoFlags)
{
    Bytes source = Tag22(0, Cat({kTitle, Frame22("PIC", Latin1Pic(kPicture))}));
    ID3v2Tag *tag = ParseID3v2TagWithin(source.data(), source.size());
    ASSERT_NE(tag, nullptr);
    ID3v2FrameCursor cursor = {};
    ID3v2Frame frame;
    ASSERT_TRUE(NextID3v2Frame(tag, &cursor, &frame));
    EXPECT_EQ(Bytes(frame.id, frame.id + 4), Bytes({'T', 'T', '2', 0}));
    EXPECT_EQ(frame.size, 6u);
    EXPECT_EQ(frame.flags, 0);
    EXPECT_EQ(frame.content, tag->region.data + 6);
    ASSERT_TRUE(FindID3v2Frame(tag, "PIC", &cursor, &frame));
    EXPECT_EQ(frame.content, tag->region.data + 12 + 6);
    EXPECT_FALSE(NextID3v2Frame(tag, &cursor, &frame));
    FreeID3v2Tag(tag);
}

}  // namespace
