// Which embedded picture is taken when a tag holds several, and that an empty one is
// none, from tags served by a fake BASS out of memory the test owns.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "art/tags/embedded_picture.h"
#include "link/bass_api.h"

namespace {

const DWORD kFrontCover = 3;
const DWORD kBackCover = 4;
const DWORD kMedia = 6;

struct ServedTags {
    std::vector<TAG_FLAC_PICTURE> flac;
    std::vector<uint8_t> id3v2;
};
ServedTags Served;

BOOL WINAPI NoChannelInfo(DWORD, BASS_CHANNELINFO *)
{
    return FALSE;
}

const char *WINAPI ServedTag(DWORD, DWORD type)
{
    if (type == kBassTagId3v2 && !Served.id3v2.empty()) return reinterpret_cast<const char *>(Served.id3v2.data());
    if (type >= kBassTagFlacPicture && type - kBassTagFlacPicture < Served.flac.size())
        return reinterpret_cast<const char *>(&Served.flac[type - kBassTagFlacPicture]);
    return nullptr;
}

class EmbeddedFrontCover : public testing::Test {
protected:
    void SetUp() override
    {
        BassApiTable fake = {};
        fake.ChannelGetInfo = NoChannelInfo;
        fake.ChannelGetTags = ServedTag;
        UseBassTable(fake);
    }
    void TearDown() override
    {
        UseBassTable(BassApiTable{});
        Served = ServedTags{};
    }
};

const std::string kBack = "back picture";
const std::string kFront = "front picture";
const std::string kMediaPicture = "media picture";
const std::string kEmpty;

TAG_FLAC_PICTURE FlacBlock(DWORD type, const std::string &bytes)
{
    return TAG_FLAC_PICTURE{type, "image/jpeg", "", 16, 16, 24, 0, DWORD(bytes.size()), bytes.data()};
}

std::string Bytes(const PictureData *picture)
{
    const char *bytes = static_cast<const char *>(GetPictureBytes(picture));
    return bytes ? std::string(bytes, GetPictureLength(picture)) : std::string();
}

TEST_F(EmbeddedFrontCover, FlacTakesTheFirstFrontCoverElseTheFirstPicture)
{
    const struct {
        const char *what;
        std::vector<TAG_FLAC_PICTURE> blocks;
        std::string taken;  // empty: no picture
    } cases[] = {
        {"front cover after a back cover", {FlacBlock(kBackCover, kBack), FlacBlock(kFrontCover, kFront)}, kFront},
        {"first of two front covers", {FlacBlock(kFrontCover, kFront), FlacBlock(kFrontCover, kBack)}, kFront},
        {"first picture when none is the front cover",
         {FlacBlock(kBackCover, kBack), FlacBlock(kMedia, kMediaPicture)},
         kBack},
        {"empty front cover passed over", {FlacBlock(kFrontCover, kEmpty), FlacBlock(kBackCover, kBack)}, kBack},
        {"empty picture first passed over",
         {FlacBlock(kBackCover, kEmpty), FlacBlock(kMedia, kMediaPicture)},
         kMediaPicture},
        {"only empty pictures", {FlacBlock(kFrontCover, kEmpty)}, kEmpty},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Served.flac = c.blocks;
        PictureData *picture = ExtractEmbeddedPicture(1);
        EXPECT_EQ(GetPictureKind(picture), c.taken.empty() ? kPictureNone : kPictureFlac);
        EXPECT_EQ(Bytes(picture), c.taken);
        FreePictureData(picture);
    }
}

std::vector<uint8_t> Syncsafe(size_t n)
{
    return {uint8_t((n >> 21) & 0x7F), uint8_t((n >> 14) & 0x7F), uint8_t((n >> 7) & 0x7F), uint8_t(n & 0x7F)};
}

// An ID3v2.4 tag of APIC frames (picture type, picture, format flags); an
// unsynchronised frame has a 0x00 after each 0xFF.
std::vector<uint8_t> Id3v24Tag(const std::vector<std::pair<DWORD, std::string>> &frames, uint8_t formatFlags)
{
    std::vector<uint8_t> body;
    for (const auto &frame : frames) {
        std::string content = std::string("\0image/jpeg\0", 12) + char(frame.first) + std::string("\0", 1);
        for (char ch : frame.second) {
            content += ch;
            if (uint8_t(ch) == 0xFF && (formatFlags & 0x02)) content += '\0';
        }
        std::vector<uint8_t> size = Syncsafe(content.size());
        body.insert(body.end(), {'A', 'P', 'I', 'C'});
        body.insert(body.end(), size.begin(), size.end());
        body.insert(body.end(), {0, formatFlags});
        body.insert(body.end(), content.begin(), content.end());
    }
    std::vector<uint8_t> tag = {'I', 'D', '3', 4, 0, 0};
    std::vector<uint8_t> size = Syncsafe(body.size());
    tag.insert(tag.end(), size.begin(), size.end());
    tag.insert(tag.end(), body.begin(), body.end());
    return tag;
}

TEST_F(EmbeddedFrontCover, Id3v2TakesTheFrontCoverAlsoWhenDecoded)
{
    const std::string jpeg = "\xFF\xD8\xFF\xE0 front";
    for (uint8_t formatFlags : {uint8_t(0), uint8_t(0x02)}) {
        SCOPED_TRACE(int(formatFlags));
        Served.id3v2 = Id3v24Tag({{kBackCover, kBack}, {kFrontCover, jpeg}}, formatFlags);
        PictureData *picture = ExtractEmbeddedPicture(1);
        EXPECT_EQ(GetPictureKind(picture), kPictureApic);
        EXPECT_EQ(Bytes(picture), jpeg);
        FreePictureData(picture);
    }
}

TEST_F(EmbeddedFrontCover, EmptyApicMovesTheSearchOnToFlac)
{
    Served.id3v2 = Id3v24Tag({{kFrontCover, kEmpty}}, 0);
    Served.flac = {FlacBlock(kFrontCover, kFront)};
    PictureData *picture = ExtractEmbeddedPicture(1);
    EXPECT_EQ(GetPictureKind(picture), kPictureFlac);
    EXPECT_EQ(Bytes(picture), kFront);
    FreePictureData(picture);
}

}  // namespace
