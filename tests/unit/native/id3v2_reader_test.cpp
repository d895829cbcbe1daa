#include "art/tags/id3v2_reader.h"

#include <zlib.h>

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "art/tags/tag_alloc.h"
#include "art/tags/tag_alloc_failure.h"
#include "common/picture_limit.h"
#include "tests/unit/native/tag_test_bytes.h"

namespace {

Bytes Text(const std::string &text)
{
    return Bytes(text.begin(), text.end());
}

// The size field counts the body only, without the 10 header bytes. The revision can be set
// because some cases expect 2.3.1 and 2.4.1 to be read differently from 2.3.0 and 2.4.0.
Bytes Tag(uint8_t major, uint8_t revision, uint8_t flags, const Bytes &body)
{
    return Cat({Text("ID3"), {major, revision, flags}, Syncsafe32(uint32_t(body.size())), body});
}

// A frame whose size field holds sizeBytes as given, whatever the content's length.
Bytes FrameWithSizeBytes(const char *id, const Bytes &sizeBytes, uint8_t formatFlags, const Bytes &content)
{
    // The first of the two flag bytes is always zero here; formatFlags is the second, which tells
    // what extra fields precede the content.
    return Cat({Text(id), sizeBytes, {0, formatFlags}, content});
}

// Writes a plain big-endian size, where Frame24 writes a syncsafe one. Below 128 the two are the
// same bytes, so only a larger frame can show which way the reader took it.
Bytes Frame23(const char *id, const Bytes &content, uint8_t formatFlags = 0)
{
    return FrameWithSizeBytes(id, Be32(uint32_t(content.size())), formatFlags, content);
}

Bytes Frame24(const char *id, const Bytes &content, uint8_t formatFlags = 0)
{
    return FrameWithSizeBytes(id, Syncsafe32(uint32_t(content.size())), formatFlags, content);
}

const uint8_t kFront = 3;
const uint8_t kBack = 4;

// "APIC" content: encoding, MIME type, picture type, description, picture.
Bytes Apic(uint8_t encoding, const Bytes &description, const Bytes &picture, uint8_t type = kFront)
{
    return Cat({{encoding}, Text("image/png"), {0, type}, description, picture});
}

Bytes Latin1Apic(const Bytes &picture, uint8_t type = kFront)
{
    return Apic(0, Cat({Text("cover"), {0}}), picture, type);
}

// A 2.2 frame: a 3-character id and a 3-byte size, here size whatever the content's length.
Bytes Frame22WithSize(const char *id, uint32_t size, const Bytes &content)
{
    return Cat({Text(id), {uint8_t(size >> 16), uint8_t(size >> 8), uint8_t(size)}, content});
}

Bytes Frame22(const char *id, const Bytes &content)
{
    return Frame22WithSize(id, uint32_t(content.size()), content);
}

// "PIC" content: encoding, a 3-character image format, picture type, description, picture.
Bytes Pic(uint8_t encoding, const char *format, const Bytes &description, const Bytes &picture, uint8_t type = kFront)
{
    return Cat({{encoding}, Text(format), {type}, description, picture});
}

Bytes Latin1Pic(const Bytes &picture, uint8_t type = kFront)
{
    return Pic(0, "PNG", Cat({Text("cover"), {0}}), picture, type);
}

Bytes Zlib(const Bytes &bytes)
{
    uLongf length = compressBound(uLong(bytes.size()));
    Bytes compressed(length);
    EXPECT_EQ(compress(compressed.data(), &length, bytes.data(), uLong(bytes.size())), Z_OK);
    compressed.resize(length);
    return compressed;
}

Bytes Repeated(const Bytes &part, size_t count)
{
    Bytes all;
    for (size_t i = 0; i < count; ++i) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Adds a zero after every 0xFF, even where the next byte would not call for one, so that removing
// the zero after each 0xFF restores the input exactly.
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
const Bytes kTitle22 = Frame22("TT2", Cat({{0}, Text("Song"), {0}}));
const Bytes kPadding(16, 0);
const int kRefused = -1;

struct ReadCase {
    const char *name;
    Bytes tag;
    int frameCount;                // kRefused when the tag is refused
    std::optional<Bytes> picture;  // the front cover, else the first "APIC" picture
};

// Bytes 00 00 02 01 in a frame size field: 257 when syncsafe, 513 when plain.
const Bytes kSizeBytes257or513 = {0x00, 0x00, 0x02, 0x01};
Bytes SizedApicContent()
{
    // Latin1Apic adds 18 bytes: 1 for the encoding, 9 + 1 for the MIME type, 1 for the picture
    // type and 6 for the description. The picture is therefore 495 bytes, and the content is 513
    // in all.
    Bytes picture(513 - Latin1Apic({}).size());
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint8_t(i);
    return Latin1Apic(picture);
}
// The picture that remains when the reader takes frameSize bytes as the frame: 257 - 18 = 239
// bytes for a syncsafe reading, 495 for a plain one. frameSize must be between 18 and 513.
Bytes PictureOfSized(size_t frameSize)
{
    Bytes content = SizedApicContent();
    size_t offset = Latin1Apic({}).size();
    return Bytes(content.begin() + offset, content.begin() + frameSize);
}

// Holds a genuine FF 00 pair, which is stored as FF 00 00. A decoder that dropped both zeros would
// fail on it.
const Bytes kUnsyncPicture = {0xFF, 0xD8, 0xFF, 0x00, 0xFF, 0xE0, 0x42};

// A 2.4 frame size written as a plain number: bytes 00 00 01 80, 384 bytes, which
// read as syncsafe would be 128.
const uint32_t kPlainSize = 0x180;
const Bytes kTitle24 = Frame24("TIT2", Cat({{0}, Text("Song")}));
Bytes PlainSizedApicContent()
{
    Bytes picture(kPlainSize - Latin1Apic({}).size(), 0x5A);
    return Latin1Apic(picture);
}
Bytes PictureOfPlainSized()
{
    return Bytes(kPlainSize - Latin1Apic({}).size(), 0x5A);
}

// ID3v2.2 tags: "PIC" frames, 3-byte frame sizes, the header's flags.
std::vector<ReadCase> V22Cases()
{
    Bytes sized = SizedApicContent();
    Bytes wide = {0xFF, 0xFE, 'f', 0x00, 0x00, 0x01, 0x00, 0x00};
    return {
        {"v22 picture after a text frame", Tag(2, 0, 0, Cat({kTitle22, Frame22("PIC", Latin1Pic(kPicture)), kPadding})),
         2, kPicture},
        {"v22 front cover after a back cover",
         Tag(2, 0, 0, Cat({Frame22("PIC", Latin1Pic(kOtherPicture, kBack)), Frame22("PIC", Latin1Pic(kPicture))})), 2,
         kPicture},
        {"v22 first picture when none is the front cover",
         Tag(2, 0, 0, Cat({Frame22("PIC", Latin1Pic(kOtherPicture, kBack)), Frame22("PIC", Latin1Pic(kPicture, 0))})),
         2, kOtherPicture},
        {"v22 frame size is 3 bytes big-endian",
         Tag(2, 0, 0, Frame22("PIC", Pic(0, "PNG", Cat({Text("cover"), {0}}), sized))), 1, sized},
        {"v22 image format other than JPG and PNG", Tag(2, 0, 0, Frame22("PIC", Pic(0, "BMP", {0}, kPicture))), 1,
         kPicture},
        {"v22 encoding 1 description ends at an aligned 16-bit zero",
         Tag(2, 0, 0, Frame22("PIC", Pic(1, "JPG", wide, kPicture))), 1, kPicture},
        {"v22 encoding 3 description ends at one NUL", Tag(2, 0, 0, Frame22("PIC", Pic(3, "JPG", {0xC3, 0}, kPicture))),
         1, kPicture},
        {"v22 unknown encoding has no description", Tag(2, 0, 0, Frame22("PIC", Pic(9, "JPG", {}, kPicture))), 1,
         kPicture},
        {"v22 whole-tag unsynchronisation removes 0x00 after 0xFF",
         Tag(2, 0, 0x80, Insert00AfterFF(Cat({kTitle22, Frame22("PIC", Latin1Pic(kUnsyncPicture))}))), 2,
         kUnsyncPicture},
        {"v22 compression flag passes the tag over", Tag(2, 0, 0x40, Frame22("PIC", Latin1Pic(kPicture))), kRefused,
         std::nullopt},
        {"v2.2.1 reads as 2.2", Tag(2, 1, 0, Frame22("PIC", Latin1Pic(kPicture))), 1, kPicture},
        {"v22 frame past the tag ends the scan",
         Tag(2, 0, 0, Cat({kTitle22, Frame22WithSize("PIC", 1000, Latin1Pic(kPicture))})), 1, std::nullopt},
        {"v22 frame header cut by the tag's end ends the scan", Tag(2, 0, 0, Cat({kTitle22, Text("PIC"), {0}})), 1,
         std::nullopt},
        {"v22 padding ends the scan", Tag(2, 0, 0, Cat({kPadding, Frame22("PIC", Latin1Pic(kPicture))})), 0,
         std::nullopt},
        {"v22 lower-case frame id ends the scan",
         Tag(2, 0, 0, Cat({Frame22("tT2", {0}), Frame22("PIC", Latin1Pic(kPicture))})), 0, std::nullopt},
        {"v22 content shorter than its fixed fields gives nothing", Tag(2, 0, 0, Frame22("PIC", {0, 'P', 'N', 'G'})), 1,
         std::nullopt},
        {"v22 description without its end gives nothing", Tag(2, 0, 0, Frame22("PIC", Pic(0, "PNG", Text("x"), {}))), 1,
         std::nullopt},
        {"v22 empty picture is no picture", Tag(2, 0, 0, Frame22("PIC", Pic(0, "PNG", {0}, {}))), 1, std::nullopt},
        {"v22 APIC frame is not read", Tag(2, 0, 0, Frame22("API", Cat({Text("C"), Latin1Apic(kPicture)}))), 1,
         std::nullopt},
    };
}

std::vector<ReadCase> ReadCases()
{
    Bytes ext23 = Cat({Be32(6), {0, 0}, Be32(0)});
    Bytes ext24 = Cat({Syncsafe32(6), {1, 0}});
    Bytes threeWide = {0xFF, 0xFE, 'a', 0x00, 0x00, 0x01, 'b', 0x00, 0x00, 0x00};
    Bytes unsyncApic = Frame23("APIC", Latin1Apic(kUnsyncPicture));
    Bytes compressed = Latin1Apic(kPicture);
    Bytes plainSized = PlainSizedApicContent();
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
        {"v24 grouping and length indicator add 5 bytes",
         Tag(4, 0, 0, Frame24("APIC", Cat({{7}, Be32(99), Latin1Apic(kPicture)}), 0x41)), 1, kPicture},
        {"v23 grouping adds 1 byte", Tag(3, 0, 0, Frame23("APIC", Cat({{7}, Latin1Apic(kPicture)}), 0x20)), 1,
         kPicture},
        {"v23 compressed frame is inflated after its decompressed size",
         Tag(3, 0, 0, Frame23("APIC", Cat({Be32(uint32_t(compressed.size())), Zlib(compressed)}), 0x80)), 1, kPicture},
        {"v23 compressed and grouped frame",
         Tag(3, 0, 0, Frame23("APIC", Cat({Be32(uint32_t(compressed.size())), {7}, Zlib(compressed)}), 0xA0)), 1,
         kPicture},
        {"v24 compressed frame is inflated after its data length indicator",
         Tag(4, 0, 0, Frame24("APIC", Cat({Syncsafe32(uint32_t(compressed.size())), Zlib(compressed)}), 0x09)), 1,
         kPicture},
        {"v24 compressed and unsynchronised frame is decoded, then inflated",
         Tag(4, 0, 0,
             Frame24("APIC", Cat({Syncsafe32(uint32_t(compressed.size())), Insert00AfterFF(Zlib(compressed))}), 0x0B)),
         1, kPicture},
        {"v24 compressed frame without a data length indicator is passed over",
         Tag(4, 0, 0,
             Cat({Frame24("APIC", Zlib(compressed), 0x08), Frame24("APIC", Latin1Apic(kOtherPicture, kBack))})),
         2, kOtherPicture},
        {"compressed frame declaring less than it inflates to is passed over",
         Tag(3, 0, 0, Frame23("APIC", Cat({Be32(uint32_t(compressed.size() - 1)), Zlib(compressed)}), 0x80)), 1,
         std::nullopt},
        {"compressed frame declaring more than deflate can give is passed over",
         Tag(3, 0, 0, Frame23("APIC", Cat({Be32(kMaxPictureBytes), Zlib(compressed)}), 0x80)), 1, std::nullopt},
        {"damaged compressed frame is passed over",
         Tag(3, 0, 0, Frame23("APIC", Cat({Be32(uint32_t(compressed.size())), Latin1Apic(kPicture)}), 0x80)), 1,
         std::nullopt},
        {"v23 encrypted frame is passed over",
         Tag(3, 0, 0,
             Cat({Frame23("APIC", Cat({{1}, Latin1Apic(kPicture)}), 0x40),
                  Frame23("APIC", Latin1Apic(kOtherPicture))})),
         2, kOtherPicture},
        {"v24 encrypted frame is passed over",
         Tag(4, 0, 0,
             Cat({Frame24("APIC", Cat({{1}, Latin1Apic(kPicture)}), 0x04),
                  Frame24("APIC", Latin1Apic(kOtherPicture))})),
         2, kOtherPicture},
        {"v24 frame size that is not syncsafe is plain, and the frames after it are read",
         Tag(4, 0, 0, Cat({FrameWithSizeBytes("APIC", Be32(kPlainSize), 0, plainSized), kTitle24, kPadding})), 2,
         PictureOfPlainSized()},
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
        {"empty picture is no picture", Tag(3, 0, 0, Frame23("APIC", Apic(0, Text("front"), {0}))), 1, std::nullopt},
        {"description without its end gives nothing", Tag(3, 0, 0, Frame23("APIC", Apic(1, {0xFF, 0xFE, 'a'}, {}))), 1,
         std::nullopt},
        {"MIME type without its end gives nothing", Tag(3, 0, 0, Frame23("APIC", Cat({{0}, Text("image/png")}))), 1,
         std::nullopt},
        {"empty APIC frame gives nothing", Tag(3, 0, 0, Frame23("APIC", {})), 1, std::nullopt},
        {"first of two front covers",
         Tag(3, 0, 0, Cat({Frame23("APIC", Latin1Apic(kOtherPicture)), Frame23("APIC", Latin1Apic(kPicture))})), 2,
         kOtherPicture},
        {"front cover after a back cover",
         Tag(3, 0, 0,
             Cat({Frame23("APIC", Latin1Apic(kOtherPicture, kBack)), kTitle, Frame23("APIC", Latin1Apic(kPicture))})),
         3, kPicture},
        {"first picture when none is the front cover",
         Tag(4, 0, 0,
             Cat({Frame24("APIC", Latin1Apic(kOtherPicture, kBack)), Frame24("APIC", Latin1Apic(kPicture, 0))})),
         2, kOtherPicture},
        {"front cover that gives no picture is passed over",
         Tag(3, 0, 0,
             Cat({Frame23("APIC", Cat({{0}, Text("image/png")})), Frame23("APIC", Latin1Apic(kPicture, kBack))})),
         2, kPicture},
        {"frames up to the frame cap are read",
         Tag(3, 0, 0, Cat({Repeated(kTitle, kMaxId3v2Frames - 1), Frame23("APIC", Latin1Apic(kPicture))})),
         int(kMaxId3v2Frames), kPicture},
        {"frames past the frame cap are not read",
         Tag(3, 0, 0, Cat({Repeated(kTitle, kMaxId3v2Frames), Frame23("APIC", Latin1Apic(kPicture))})),
         int(kMaxId3v2Frames), std::nullopt},
        {"frame id compared case included", Tag(3, 0, 0, Frame23("APIc", Latin1Apic(kPicture))), 1, std::nullopt},
        {"v21 refused", Tag(1, 0, 0, Frame23("APIC", Latin1Apic(kPicture))), kRefused, std::nullopt},
        {"v2.1.255 refused", Tag(1, 0xFF, 0, Frame23("APIC", Latin1Apic(kPicture))), kRefused, std::nullopt},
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

int FrameCount(const ID3v2Tag *tag)
{
    if (!tag) return kRefused;
    ID3v2FrameCursor cursor = {};
    ID3v2Frame frame;
    int count = 0;
    while (NextID3v2Frame(tag, &cursor, &frame)) ++count;
    return count;
}

Bytes PictureBytes(const ApicPicture *picture)
{
    return Bytes(picture->bytes, picture->bytes + picture->length);
}

class ReadTagTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadTagTest, GivesFramesAndFrontCover)
{
    const ReadCase &c = GetParam();
    ID3v2Tag *tag = ParseID3v2TagWithin(c.tag.data(), c.tag.size());
    ASSERT_EQ(FrameCount(tag), c.frameCount);
    ApicPicture *picture = FindFrontCoverApic(tag);
    ASSERT_EQ(picture != nullptr, c.picture.has_value());
    if (picture) EXPECT_EQ(PictureBytes(picture), *c.picture);
    FreeApicPicture(picture);
    FreeID3v2Tag(tag);

    ID3v2Tag *unbounded = ParseID3v2Tag(c.tag.data());
    EXPECT_EQ(FrameCount(unbounded), c.frameCount);
    FreeID3v2Tag(unbounded);
}

INSTANTIATE_TEST_SUITE_P(Id3v2, ReadTagTest, testing::ValuesIn(ReadCases()), CaseName<ReadCase>);
INSTANTIATE_TEST_SUITE_P(Id3v22, ReadTagTest, testing::ValuesIn(V22Cases()), CaseName<ReadCase>);

TEST(Id3v2Within, RefusesTagLongerThanTheBytes)
{
    Bytes tag = Tag(3, 0, 0, Frame23("APIC", Latin1Apic(kPicture)));
    EXPECT_EQ(ParseID3v2TagWithin(tag.data(), tag.size() - 1), nullptr);
    EXPECT_EQ(ParseID3v2TagWithin(tag.data(), 9), nullptr);
    Bytes followed = Cat({tag, {0xFF, 0xFB, 0x90, 0x64}});
    ID3v2Tag *whole = ParseID3v2TagWithin(followed.data(), followed.size());
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->region.size, tag.size() - 10);
    FreeID3v2Tag(whole);
}

TEST(Id3v2Tag, ReadsInPlaceAndCopiesOnlyWhatItDecodes)
{
    Bytes plain = Tag(3, 0, 0, Frame23("APIC", Latin1Apic(kPicture)));
    ID3v2Tag *tag = ParseID3v2TagWithin(plain.data(), plain.size());
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->decodedBody, nullptr);
    ApicPicture *picture = FindFrontCoverApic(tag);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->owned, nullptr);
    EXPECT_GE(picture->bytes, plain.data());
    EXPECT_LE(picture->bytes + picture->length, plain.data() + plain.size());
    FreeApicPicture(picture);
    FreeID3v2Tag(tag);

    Bytes unsynchronised = Tag(4, 0, 0, Frame24("APIC", Insert00AfterFF(Latin1Apic(kUnsyncPicture)), 0x02));
    tag = ParseID3v2TagWithin(unsynchronised.data(), unsynchronised.size());
    picture = FindFrontCoverApic(tag);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->bytes, picture->owned) << "the decoded picture starts its own block";
    EXPECT_EQ(PictureBytes(picture), kUnsyncPicture);
    FreeApicPicture(picture);
    FreeID3v2Tag(tag);

    Bytes wholeTag = Tag(3, 0, 0x80, Insert00AfterFF(Cat({kTitle, Frame23("APIC", Latin1Apic(kUnsyncPicture))})));
    tag = ParseID3v2TagWithin(wholeTag.data(), wholeTag.size());
    ASSERT_NE(tag, nullptr);
    uint8_t *body = tag->decodedBody;
    picture = FindFrontCoverApic(tag);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->owned, body) << "the picture takes the decoded body over";
    EXPECT_EQ(picture->bytes, body);
    EXPECT_EQ(tag->decodedBody, nullptr);
    EXPECT_EQ(FrameCount(tag), 0);
    EXPECT_EQ(PictureBytes(picture), kUnsyncPicture);
    FreeID3v2Tag(tag);
    EXPECT_EQ(PictureBytes(picture), kUnsyncPicture) << "and outlives the tag";
    FreeApicPicture(picture);
}

TEST(Id3v2Picture, AtTheCapIsTakenAndOverItPassedOver)
{
    Bytes atCap = Tag(4, 0, 0, Frame24("APIC", Latin1Apic(Bytes(kMaxPictureBytes, 0x11))));
    ID3v2Tag *tag = ParseID3v2TagWithin(atCap.data(), atCap.size());
    ApicPicture *picture = FindFrontCoverApic(tag);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->length, kMaxPictureBytes);
    FreeApicPicture(picture);
    FreeID3v2Tag(tag);

    for (uint8_t formatFlags : {uint8_t(0), uint8_t(0x02)}) {
        SCOPED_TRACE(int(formatFlags));
        Bytes overCap = Tag(4, 0, 0, Frame24("APIC", Latin1Apic(Bytes(kMaxPictureBytes + 1, 0x11)), formatFlags));
        tag = ParseID3v2TagWithin(overCap.data(), overCap.size());
        EXPECT_EQ(FindFrontCoverApic(tag), nullptr);
        FreeID3v2Tag(tag);
    }
}

// Every allocation the reader makes for a whole-tag unsynchronised body and a
// compressed, unsynchronised frame fails in turn: the result is no picture or the
// right one, never a fault or a leak.
TEST(Id3v2NoMemory, EachFailedAllocationGivesNoPictureOrTheRightOne)
{
    Bytes picture = Latin1Apic(kUnsyncPicture);
    Bytes compressed = Cat({Syncsafe32(uint32_t(picture.size())), Insert00AfterFF(Zlib(picture))});
    const Bytes tags[] = {
        Tag(3, 0, 0x80, Insert00AfterFF(Cat({kTitle, Frame23("APIC", picture)}))),
        Tag(4, 0, 0, Frame24("APIC", compressed, 0x0B)),
    };
    for (const Bytes &source : tags) {
        bool failedSome = false;
        for (int64_t fail = 0;; ++fail) {
            SCOPED_TRACE(fail);
            FailTagAllocAfter(fail);
            uint64_t before = TagAllocCount();
            ID3v2Tag *tag = ParseID3v2TagWithin(source.data(), source.size());
            ApicPicture *found = FindFrontCoverApic(tag);
            bool allSucceeded = int64_t(TagAllocCount() - before) <= fail;
            FailTagAllocAfter(kTagAllocNeverFails);
            bool gotPicture = found != nullptr;
            if (found) EXPECT_EQ(PictureBytes(found), kUnsyncPicture);
            FreeApicPicture(found);
            FreeID3v2Tag(tag);
            if (allSucceeded) {
                EXPECT_TRUE(gotPicture);
                break;
            }
            failedSome |= !gotPicture;
        }
        EXPECT_TRUE(failedSome);
    }
}

TEST(Id3v2Find, GoesOnFromTheCursor)
{
    Bytes source =
        Tag(3, 0, 0, Cat({Frame23("APIC", Latin1Apic(kOtherPicture)), kTitle, Frame23("APIC", Latin1Apic(kPicture))}));
    ID3v2Tag *tag = ParseID3v2TagWithin(source.data(), source.size());
    ASSERT_NE(tag, nullptr);
    ID3v2FrameCursor cursor = {};
    ID3v2Frame frame;
    ASSERT_TRUE(FindID3v2Frame(tag, "APIC", &cursor, &frame));
    EXPECT_EQ(frame.content, tag->region.data + 10);
    ASSERT_TRUE(FindID3v2Frame(tag, "APIC", &cursor, &frame));
    ApicPicture *second = DecodeApicFrame(&frame);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(PictureBytes(second), kPicture);
    FreeApicPicture(second);
    EXPECT_FALSE(FindID3v2Frame(tag, "APIC", &cursor, &frame));
    ID3v2FrameCursor fromStart = {};
    ASSERT_TRUE(FindID3v2Frame(tag, "TIT2", &fromStart, &frame));
    EXPECT_EQ(DecodeApicFrame(&frame), nullptr);
    FreeID3v2Tag(tag);
}

TEST(Id3v2Frame, KeepsSizeAndFlags)
{
    Bytes source = Tag(4, 0, 0, Cat({FrameWithSizeBytes("TXXX", Syncsafe32(3), 0x40, {7, 'a', 0}), kPadding}));
    source[10 + 8] = 0x60;
    ID3v2Tag *tag = ParseID3v2TagWithin(source.data(), source.size());
    ASSERT_NE(tag, nullptr);
    ID3v2FrameCursor cursor = {};
    ID3v2Frame frame;
    ASSERT_TRUE(NextID3v2Frame(tag, &cursor, &frame));
    EXPECT_FALSE(NextID3v2Frame(tag, &cursor, &frame));
    EXPECT_EQ(frame.size, 3u);
    EXPECT_EQ(frame.flags, 0x6040);
    EXPECT_EQ(Bytes(frame.content, frame.content + frame.contentLength), Bytes({'a', 0}));
    FreeID3v2Tag(tag);
}

TEST(Id3v2Frame, V22FrameHasAThreeCharacterIdAndNoFlags)
{
    Bytes source = Tag(2, 0, 0, Cat({kTitle22, Frame22("PIC", Latin1Pic(kPicture))}));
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

TEST(Id3v2Release, AcceptsNone)
{
    FreeID3v2Tag(nullptr);
    FreeApicPicture(nullptr);
    ID3v2FrameCursor cursor = {};
    ID3v2Frame frame;
    EXPECT_FALSE(FindID3v2Frame(nullptr, "APIC", &cursor, &frame));
    EXPECT_EQ(FindFrontCoverApic(nullptr), nullptr);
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
        // A value that no case expects, so a decoder that left the length unset for empty input
        // would be noticed.
        size_t length = 99;
        uint8_t *decoded = RemoveUnsynchronisation(c.stored.data(), c.stored.size(), &length);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(Bytes(decoded, decoded + length), c.decoded);
        TagFree(decoded);
    }
}

}  // namespace
