#include "art/tags/vorbis_picture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "art/tags/tag_alloc_failure.h"
#include "common/picture_limit.h"
#include "host/bass/ogg_comments.h"
#include "tests/unit/native/fixture_files.h"

namespace {

const uint32_t kFrontCover = 3;
const uint32_t kBackCover = 4;
const char kPictureKey[] = "METADATA_BLOCK_PICTURE=";

std::string Base64(const Bytes &bytes)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t group = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= bytes[i + 2];
        for (size_t k = 0; k < 4; ++k) text += k <= bytes.size() - i ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return text;
}

Bytes Text(const std::string &text)
{
    return Bytes(text.begin(), text.end());
}

// A FLAC picture block; the lengths are those of the parts given.
Bytes PictureBlock(uint32_t type, const Bytes &data, const std::string &mime = "image/png")
{
    return Cat({Be32(type), Be32(uint32_t(mime.size())), Text(mime), Be32(4), Text("desc"), Be32(16), Be32(16),
                Be32(24), Be32(0), Be32(uint32_t(data.size())), data});
}

std::string PictureComment(const Bytes &block)
{
    return kPictureKey + Base64(block);
}

// The comments as BASS lays them out: each NUL-ended, then an empty string.
std::string Block(const std::vector<std::string> &comments)
{
    std::string block;
    for (const std::string &comment : comments) {
        block += comment;
        block.push_back('\0');
    }
    block.push_back('\0');
    return block;
}

std::optional<Bytes> Found(const std::string &comments)
{
    VorbisPicture *picture =
        FindVorbisPicture(ByteRange{reinterpret_cast<const uint8_t *>(comments.data()), comments.size()});
    if (!picture) return std::nullopt;
    Bytes bytes(picture->bytes, picture->bytes + picture->length);
    FreeVorbisPicture(picture);
    return bytes;
}

const Bytes kFront = {0x89, 'P', 'N', 'G', 1};
const Bytes kBack = {0xFF, 0xD8, 0xFF, 2};
const Bytes kCoverArt = {0xFF, 0xD8, 0xFF, 3};

TEST(VorbisPicture, RealWritersThroughTheStandInsCommentBlock)
{
    for (const char *name : kOggFixtures) {
        SCOPED_TRACE(name);
        Bytes file = Fixture(name);
        ASSERT_FALSE(file.empty());
        std::string served = LocateOggComments(ByteRange{file.data(), file.size()});
        ASSERT_FALSE(served.empty());
        size_t length = VorbisCommentsLength(served.c_str());
        EXPECT_EQ(length, served.size());
        EXPECT_EQ(Found(served.substr(0, length)), Expected(std::string(name) + ".comment.bin"));
    }
}

TEST(VorbisPicture, FrontCoverFirstThenFirstPictureThenCoverArt)
{
    std::string front = PictureComment(PictureBlock(kFrontCover, kFront));
    std::string back = PictureComment(PictureBlock(kBackCover, kBack));
    std::string coverArt = "COVERART=" + Base64(kCoverArt);
    std::string damaged = PictureComment(PictureBlock(kFrontCover, {})).substr(0, 40);
    const struct {
        const char *name;
        std::vector<std::string> comments;
        std::optional<Bytes> picture;
    } cases[] = {
        {"front cover after the back cover", {"TITLE=a", back, front}, kFront},
        {"only a back cover", {back}, kBack},
        {"a block picture before COVERART", {coverArt, back}, kBack},
        {"COVERART when no block decodes", {damaged, coverArt, damaged}, kCoverArt},
        {"a damaged front cover passed over", {damaged, back}, kBack},
        {"keys in any case", {"metadata_block_picture=" + Base64(PictureBlock(kFrontCover, kFront))}, kFront},
        {"coverart in small letters", {"CoverArt=" + Base64(kCoverArt)}, kCoverArt},
        {"a longer key", {"METADATA_BLOCK_PICTURE_2=" + Base64(PictureBlock(kFrontCover, kFront))}, std::nullopt},
        {"the value's own '=' is padding", {"COVERART=" + Base64({1, 2})}, Bytes{1, 2}},
        {"no comments", {}, std::nullopt},
        {"no key end", {"METADATA_BLOCK_PICTURE"}, std::nullopt},
        {"empty value", {kPictureKey, "COVERART="}, std::nullopt},
        {"only '='", {"="}, std::nullopt},
        {"base64 with line breaks and no padding", {"COVERART=/9j/\r\nAw"}, kCoverArt},
        {"a bad character", {PictureComment(PictureBlock(kFrontCover, kFront)) + "*", coverArt}, kCoverArt},
        {"an empty picture", {PictureComment(PictureBlock(kFrontCover, {})), back}, kBack},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Found(Block(c.comments)), c.picture);
    }
}

TEST(VorbisPicture, LengthsMustFitInTheDecodedBlock)
{
    Bytes whole = PictureBlock(kFrontCover, kFront, "image/png");
    const size_t kMimeLengthAt = 4, kDataLengthAt = whole.size() - kFront.size() - 4;
    const struct {
        const char *name;
        size_t at;
        uint32_t length;
    } cases[] = {
        {"MIME length past the end", kMimeLengthAt, uint32_t(whole.size())},
        {"MIME length that wraps 32 bits", kMimeLengthAt, 0xFFFFFFFF},
        {"data length one past the end", kDataLengthAt, uint32_t(kFront.size() + 1)},
        {"data length that wraps 32 bits", kDataLengthAt, 0xFFFFFFFC},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Bytes block = whole;
        Bytes length = Be32(c.length);
        std::copy(length.begin(), length.end(), block.begin() + c.at);
        EXPECT_EQ(Found(Block({PictureComment(block), "COVERART=" + Base64(kCoverArt)})), kCoverArt);
    }
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(Found(Block({PictureComment(Bytes(whole.begin(), whole.begin() + cut))})), std::nullopt);
    }
}

TEST(VorbisPicture, ScanEndsAtTheEmptyStringOrTheRange)
{
    std::string front = Block({PictureComment(PictureBlock(kFrontCover, kFront))});
    EXPECT_EQ(Found(Block({"TITLE=a"}) + front), std::nullopt) << "nothing after the closing empty string";
    EXPECT_EQ(Found(front.substr(0, front.size() - 2)), std::nullopt) << "a comment not ended within the range";
    EXPECT_EQ(Found(front.substr(0, front.size() - 1)), kFront) << "no closing empty string needed at the range's end";
    EXPECT_EQ(VorbisCommentsLength("A=1\0B=2\0\0"), 9u);
    EXPECT_EQ(VorbisCommentsLength(""), 1u);
}

TEST(VorbisPicture, HundredThousandCommentsScanOnce)
{
    const int kComments = 100000;
    std::vector<std::string> comments;
    std::string back = PictureComment(PictureBlock(kBackCover, kBack));
    for (int i = 0; i < kComments - 1; ++i) comments.push_back(i % 2 ? back : "TRACKNUMBER=" + std::to_string(i));
    comments.push_back(PictureComment(PictureBlock(kFrontCover, kFront)));
    EXPECT_EQ(Found(Block(comments)), kFront);
}

TEST(VorbisPicture, NoMemoryLeftGivesNoPicture)
{
    std::string comments = Block({PictureComment(PictureBlock(kFrontCover, kFront))});
    uint64_t before = TagAllocCount();
    ASSERT_EQ(Found(comments), kFront);
    int64_t allocations = int64_t(TagAllocCount() - before);
    ASSERT_GT(allocations, 0);
    for (int64_t fail = 0; fail < allocations; ++fail) {
        SCOPED_TRACE(fail);
        FailTagAllocAfter(fail);
        std::optional<Bytes> found = Found(comments);
        FailTagAllocAfter(kTagAllocNeverFails);
        EXPECT_EQ(found, std::nullopt);
    }
}

// The base64 text of count zero bytes, made without encoding them one by one.
std::string ZerosBase64(size_t count)
{
    size_t last = count % 3;
    return std::string(count / 3 * 4 + (last ? last + 1 : 0), 'A');
}

TEST(VorbisPicture, PictureOverTheCapPassedOver)
{
    const size_t kOverCap = size_t(kMaxPictureBytes) + 1;
    Bytes header = PictureBlock(kFrontCover, {});
    std::copy_n(Be32(uint32_t(kOverCap)).begin(), 4, header.end() - 4);
    ASSERT_EQ(header.size() % 3, 0u) << "the data starts a base64 group";
    // Each block is built in one string, since the texts run to 90 MB.
    std::string zeros = ZerosBase64(kOverCap);
    std::string coverArt = "COVERART=" + Base64(kCoverArt);
    EXPECT_EQ(Found(kPictureKey + Base64(header) + zeros + '\0' + coverArt + '\0' + '\0'), kCoverArt);
    zeros.pop_back();
    std::optional<Bytes> atCap = Found("COVERART=" + zeros + '\0' + '\0');
    ASSERT_TRUE(atCap.has_value());
    EXPECT_EQ(atCap->size(), kMaxPictureBytes);
}

}  // namespace
