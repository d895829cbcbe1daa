#include "art/tags/id3v2_reader.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "art/tags/tag_alloc.h"
#include "tests/unit/native/tag_test_bytes.h"

namespace {

Bytes Text(const std::string &text)
{
    return Bytes(text.begin(), text.end());
}

Bytes Tag(uint8_t major, uint8_t revision, uint8_t flags, const Bytes &body)
{
    return Cat({Text("ID3"), {major, revision, flags}, Syncsafe32(uint32_t(body.size())), body});
}

// A frame whose size field holds sizeBytes as given, whatever the content's length.
Bytes FrameWithSizeBytes(const char *id, const Bytes &sizeBytes, uint8_t formatFlags, const Bytes &content)
{
    return Cat({Text(id), sizeBytes, {0, formatFlags}, content});
}

Bytes Frame23(const char *id, const Bytes &content, uint8_t formatFlags = 0)
{
    return FrameWithSizeBytes(id, Be32(uint32_t(content.size())), formatFlags, content);
}

Bytes Frame24(const char *id, const Bytes &content, uint8_t formatFlags = 0)
{
    return FrameWithSizeBytes(id, Syncsafe32(uint32_t(content.size())), formatFlags, content);
}

// "APIC" content: encoding, MIME type, picture type 3 (front cover), description, picture.
Bytes Apic(uint8_t encoding, const Bytes &description, const Bytes &picture)
{
    return Cat({{encoding}, Text("image/png"), {0, 3}, description, picture});
}

Bytes Latin1Apic(const Bytes &picture)
{
    return Apic(0, Cat({Text("cover"), {0}}), picture);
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
const Bytes kTitle = Frame23("TIT2", Cat({{0}, Text("Song")}));
const Bytes kPadding(16, 0);
const int kRefused = -1;

struct ReadCase {
    const char *name;
    Bytes tag;
    int frameCount;                // kRefused when the tag is refused
    std::optional<Bytes> picture;  // of the first "APIC" frame
};

// Bytes 00 00 02 01 in a frame size field: 257 when syncsafe, 513 when plain.
const Bytes kSizeBytes257or513 = {0x00, 0x00, 0x02, 0x01};
Bytes SizedApicContent()
{
    Bytes picture(513 - Latin1Apic({}).size());
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint8_t(i);
    return Latin1Apic(picture);
}
Bytes PictureOfSized(size_t frameSize)
{
    Bytes content = SizedApicContent();
    size_t offset = Latin1Apic({}).size();
    return Bytes(content.begin() + offset, content.begin() + frameSize);
}

const Bytes kUnsyncPicture = {0xFF, 0xD8, 0xFF, 0x00, 0xFF, 0xE0, 0x42};

std::vector<ReadCase> ReadCases()
{
    Bytes ext23 = Cat({Be32(6), {0, 0}, Be32(0)});
    Bytes ext24 = Cat({Syncsafe32(6), {1, 0}});
    Bytes threeWide = {0xFF, 0xFE, 'a', 0x00, 0x00, 0x01, 'b', 0x00, 0x00, 0x00};
    Bytes unsyncApic = Frame23("APIC", Latin1Apic(kUnsyncPicture));
    return {
        {"v23 picture", Tag(3, 0, 0, Cat({kTitle, Frame23("APIC", Latin1Apic(kPicture)), kPadding})), 2, kPicture},
        {"v24 picture", Tag(4, 0, 0, Frame24("APIC", Latin1Apic(kPicture))), 1, kPicture},
        {"v23 whole-tag unsynchronisation removes 0x00 after 0xFF",
         Tag(3, 0, 0x80, Insert00AfterFF(Cat({kTitle, unsyncApic}))), 2, kUnsyncPicture},
        {"v24 whole-tag unsynchronisation flag changes nothing",
         Tag(4, 0, 0x80, Frame24("APIC", Latin1Apic(Insert00AfterFF(kUnsyncPicture)))), 1,
         Insert00AfterFF(kUnsyncPicture)},
        {"v2.3.1 whole-tag unsynchronisation flag changes nothing",
         Tag(3, 1, 0x80, Frame23("APIC", Latin1Apic(Insert00AfterFF(kUnsyncPicture)))), 1,
         Insert00AfterFF(kUnsyncPicture)},
        {"v24 frame size is syncsafe",
         Tag(4, 0, 0, FrameWithSizeBytes("APIC", kSizeBytes257or513, 0, SizedApicContent())), 1, PictureOfSized(257)},
        {"v23 frame size is plain", Tag(3, 0, 0, FrameWithSizeBytes("APIC", kSizeBytes257or513, 0, SizedApicContent())),
         1, PictureOfSized(513)},
        {"v2.4.1 frame size is plain",
         Tag(4, 1, 0, FrameWithSizeBytes("APIC", kSizeBytes257or513, 0, SizedApicContent())), 1, PictureOfSized(513)},
        {"v23 extended header size leaves out its own field",
         Tag(3, 0, 0x40, Cat({ext23, Frame23("APIC", Latin1Apic(kPicture))})), 1, kPicture},
        {"v24 extended header size is syncsafe and counts itself",
         Tag(4, 0, 0x40, Cat({ext24, Frame24("APIC", Latin1Apic(kPicture))})), 1, kPicture},
        {"v2.3.1 extended header size is plain and counts itself",
         Tag(3, 1, 0x40, Cat({Be32(10), Be32(0), {0, 0}, Frame23("APIC", Latin1Apic(kPicture))})), 1, kPicture},
        {"extended header longer than the tag leaves no frames",
         Tag(4, 0, 0x40, Cat({Syncsafe32(500), {1, 0}, Frame24("APIC", Latin1Apic(kPicture))})), 0, std::nullopt},
        {"v24 unsynchronised frame with data length indicator",
         Tag(4, 0, 0, Frame24("APIC", Cat({Be32(99), Insert00AfterFF(Latin1Apic(kUnsyncPicture))}), 0x03)), 1,
         kUnsyncPicture},
        {"v24 grouping, encryption and length indicator add 6 bytes",
         Tag(4, 0, 0, Frame24("APIC", Cat({{7, 8}, Be32(99), Latin1Apic(kPicture)}), 0x45)), 1, kPicture},
        {"v23 grouping adds 1 byte", Tag(3, 0, 0, Frame23("APIC", Cat({{7}, Latin1Apic(kPicture)}), 0x20)), 1,
         kPicture},
        {"v23 compression and encryption add 5 bytes",
         Tag(3, 0, 0, Frame23("APIC", Cat({Be32(99), {1}, Latin1Apic(kPicture)}), 0xC0)), 1, kPicture},
        {"lower-case frame id ends the scan",
         Tag(3, 0, 0, Cat({kTitle, Frame23("tIT2", {0}), Frame23("APIC", Latin1Apic(kPicture))})), 1, std::nullopt},
        {"frame id beginning with a digit is read",
         Tag(3, 0, 0, Cat({Frame23("9XYZ", {0}), Frame23("APIC", Latin1Apic(kPicture))})), 2, kPicture},
        {"padding first leaves no frames", Tag(3, 0, 0, Cat({kPadding, Frame23("APIC", Latin1Apic(kPicture))})), 0,
         std::nullopt},
        {"empty tag", Tag(4, 0, 0, {}), 0, std::nullopt},
        {"encoding 1 description of three characters ends at an aligned 16-bit zero",
         Tag(3, 0, 0, Frame23("APIC", Apic(1, threeWide, kPicture))), 1, kPicture},
        {"encoding 2 description ends at a 16-bit zero",
         Tag(3, 0, 0, Frame23("APIC", Apic(2, {0x00, 'a', 0x00, 0x00}, kPicture))), 1, kPicture},
        {"encoding 3 description ends at one NUL", Tag(4, 0, 0, Frame24("APIC", Apic(3, {0xC3, 0xA9, 0}, kPicture))), 1,
         kPicture},
        {"unknown encoding has no description", Tag(3, 0, 0, Frame23("APIC", Apic(9, {}, kPicture))), 1, kPicture},
        {"description ending at the content's end gives an empty picture",
         Tag(3, 0, 0, Frame23("APIC", Apic(0, Text("front"), {0}))), 1, Bytes{}},
        {"description without its end gives nothing", Tag(3, 0, 0, Frame23("APIC", Apic(1, {0xFF, 0xFE, 'a'}, {}))), 1,
         std::nullopt},
        {"MIME type without its end gives nothing", Tag(3, 0, 0, Frame23("APIC", Cat({{0}, Text("image/png")}))), 1,
         std::nullopt},
        {"empty APIC frame gives nothing", Tag(3, 0, 0, Frame23("APIC", {})), 1, std::nullopt},
        {"first of two APIC frames",
         Tag(3, 0, 0, Cat({Frame23("APIC", Latin1Apic(kOtherPicture)), Frame23("APIC", Latin1Apic(kPicture))})), 2,
         kOtherPicture},
        {"frame id compared case included", Tag(3, 0, 0, Frame23("APIc", Latin1Apic(kPicture))), 1, std::nullopt},
        {"v22 refused", Tag(2, 0, 0, Frame23("PIC", Latin1Apic(kPicture))), kRefused, std::nullopt},
        {"v2.2.255 refused", Tag(2, 0xFF, 0, Frame23("APIC", Latin1Apic(kPicture))), kRefused, std::nullopt},
        {"not ID3", Cat({Text("ID2"), {3, 0, 0, 0, 0, 0, 0}}), kRefused, std::nullopt},
        {"frame size past the region drops the frame, valid frame before it kept",
         Tag(3, 0, 0, Cat({kTitle, FrameWithSizeBytes("APIC", Be32(1000), 0, Latin1Apic(kPicture))})), 1, std::nullopt},
        {"frame header cut by the region's end is dropped", Tag(3, 0, 0, Cat({kTitle, Text("APIC"), {0, 0}})), 1,
         std::nullopt},
        {"wrapping frame size is dropped",
         Tag(3, 0, 0, Cat({kTitle, FrameWithSizeBytes("APIC", Be32(0xFFFFFFF6), 0, Latin1Apic(kPicture))})), 1,
         std::nullopt},
        {"extra fields longer than the frame leave empty content",
         Tag(3, 0, 0, Cat({Frame23("APIC", {1, 2}, 0x80), kTitle})), 2, std::nullopt},
    };
}

class ReadTagTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadTagTest, GivesFramesAndFirstPicture)
{
    const ReadCase &c = GetParam();
    ID3v2Tag *tag = ParseID3v2TagWithin(c.tag.data(), c.tag.size());
    ASSERT_EQ(tag ? tag->frameCount : kRefused, c.frameCount);
    ApicPicture *picture = DecodeApicFrame(FindID3v2Frame(tag, "APIC", 0));
    ASSERT_EQ(picture != nullptr, c.picture.has_value());
    if (picture) EXPECT_EQ(Bytes(picture->bytes, picture->bytes + picture->length), *c.picture);
    FreeApicPicture(picture);
    FreeID3v2Tag(tag);

    ID3v2Tag *unbounded = ParseID3v2Tag(c.tag.data());
    EXPECT_EQ(unbounded ? unbounded->frameCount : kRefused, c.frameCount);
    FreeID3v2Tag(unbounded);
}

INSTANTIATE_TEST_SUITE_P(Id3v2, ReadTagTest, testing::ValuesIn(ReadCases()), CaseName<ReadCase>);

TEST(Id3v2Within, RefusesTagLongerThanTheBytes)
{
    Bytes tag = Tag(3, 0, 0, Frame23("APIC", Latin1Apic(kPicture)));
    EXPECT_EQ(ParseID3v2TagWithin(tag.data(), tag.size() - 1), nullptr);
    EXPECT_EQ(ParseID3v2TagWithin(tag.data(), 9), nullptr);
    Bytes followed = Cat({tag, {0xFF, 0xFB, 0x90, 0x64}});
    ID3v2Tag *whole = ParseID3v2TagWithin(followed.data(), followed.size());
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->size, tag.size() - 10);
    FreeID3v2Tag(whole);
}

TEST(Id3v2Tag, OwnsItsCopyOfTheSource)
{
    Bytes source = Tag(3, 0, 0, Frame23("APIC", Latin1Apic(kPicture)));
    ID3v2Tag *tag = ParseID3v2TagWithin(source.data(), source.size());
    ASSERT_NE(tag, nullptr);
    source.assign(source.size(), 0);
    ApicPicture *picture = DecodeApicFrame(FindID3v2Frame(tag, "APIC", 0));
    FreeID3v2Tag(tag);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Bytes(picture->bytes, picture->bytes + picture->length), kPicture);
    FreeApicPicture(picture);
}

TEST(Id3v2Find, StartsAtTheGivenIndex)
{
    Bytes source =
        Tag(3, 0, 0, Cat({Frame23("APIC", Latin1Apic(kOtherPicture)), kTitle, Frame23("APIC", Latin1Apic(kPicture))}));
    ID3v2Tag *tag = ParseID3v2TagWithin(source.data(), source.size());
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(FindID3v2Frame(tag, "APIC", 0), tag->frames[0]);
    EXPECT_EQ(FindID3v2Frame(tag, "APIC", 1), tag->frames[2]);
    EXPECT_EQ(FindID3v2Frame(tag, "APIC", 3), nullptr);
    EXPECT_EQ(FindID3v2Frame(tag, "TIT2", 0), tag->frames[1]);
    EXPECT_EQ(DecodeApicFrame(tag->frames[1]), nullptr);
    FreeID3v2Tag(tag);
}

TEST(Id3v2Frame, KeepsSizeAndFlags)
{
    Bytes source = Tag(4, 0, 0, Cat({FrameWithSizeBytes("TXXX", Syncsafe32(3), 0x40, {7, 'a', 0}), kPadding}));
    source[10 + 8] = 0x60;
    ID3v2Tag *tag = ParseID3v2TagWithin(source.data(), source.size());
    ASSERT_NE(tag, nullptr);
    ASSERT_EQ(tag->frameCount, 1);
    const ID3v2Frame *frame = tag->frames[0];
    EXPECT_EQ(frame->size, 3u);
    EXPECT_EQ(frame->flags, 0x6040);
    EXPECT_EQ(Bytes(frame->content, frame->content + frame->contentLength), Bytes({'a', 0}));
    FreeID3v2Tag(tag);
}

TEST(Id3v2Release, AcceptsNone)
{
    FreeID3v2Tag(nullptr);
    FreeApicPicture(nullptr);
    EXPECT_EQ(FindID3v2Frame(nullptr, "APIC", 0), nullptr);
    EXPECT_EQ(DecodeApicFrame(nullptr), nullptr);
}

struct UnsyncCase {
    Bytes stored;
    Bytes decoded;
};

TEST(RemoveUnsynchronisation, DropsOnlyTheZeroAfterEachFF)
{
    const UnsyncCase cases[] = {
        {{}, {}},
        {{0xFF, 0x00}, {0xFF}},
        {{0xFF, 0x00, 0x00}, {0xFF, 0x00}},
        {{0xFF, 0xFF, 0x00}, {0xFF, 0xFF}},
        {{0x00, 0xFF}, {0x00, 0xFF}},
        {{0xFF, 0x01, 0xFF, 0x00, 0xE0}, {0xFF, 0x01, 0xFF, 0xE0}},
    };
    for (const UnsyncCase &c : cases) {
        size_t length = 99;
        uint8_t *decoded = RemoveUnsynchronisation(c.stored.data(), c.stored.size(), &length);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(Bytes(decoded, decoded + length), c.decoded);
        TagFree(decoded);
    }
}

}  // namespace
