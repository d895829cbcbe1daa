#include "host/bass/ogg_comments.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/unit/native/fixture_files.h"

namespace {

const uint32_t kSerial = 7;
const uint8_t kFirstPage = 0x02;
const size_t kMaxSegments = 255;

Bytes Le32(uint32_t n)
{
    return {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
}

Bytes Text(const std::string &text)
{
    return Bytes(text.begin(), text.end());
}

// A logical stream's pages, each holding at most segmentsPerPage lacing values; the
// checksum is left 0, as the stand-in does not check it.
std::vector<Bytes> Pages(const std::vector<Bytes> &packets, size_t segmentsPerPage, uint32_t serial = kSerial)
{
    std::vector<uint8_t> lacing;
    Bytes body;
    for (const Bytes &packet : packets) {
        for (size_t left = packet.size();; left -= 255) {
            lacing.push_back(uint8_t(left < 255 ? left : 255));
            if (left < 255) break;
        }
        body.insert(body.end(), packet.begin(), packet.end());
    }
    std::vector<Bytes> pages;
    size_t bodyAt = 0;
    for (size_t first = 0; first < lacing.size(); first += segmentsPerPage) {
        size_t count = std::min(segmentsPerPage, lacing.size() - first);
        Bytes header = Cat({Text("OggS"),
                            {0, uint8_t(pages.empty() ? kFirstPage : 0)},
                            Bytes(8, 0),
                            Le32(serial),
                            Le32(uint32_t(pages.size())),
                            Le32(0),
                            {uint8_t(count)}});
        size_t size = 0;
        for (size_t i = first; i < first + count; ++i) size += lacing[i];
        pages.push_back(Cat({header, Bytes(lacing.begin() + first, lacing.begin() + first + count),
                             Bytes(body.begin() + bodyAt, body.begin() + bodyAt + size)}));
        bodyAt += size;
    }
    return pages;
}

Bytes Join(const std::vector<Bytes> &pages)
{
    Bytes all;
    for (const Bytes &page : pages) all.insert(all.end(), page.begin(), page.end());
    return all;
}

Bytes CommentHeader(const std::string &magic, const std::vector<std::string> &comments, bool framing)
{
    Bytes header = Cat({Text(magic), Le32(6), Text("vendor"), Le32(uint32_t(comments.size()))});
    for (const std::string &comment : comments) header = Cat({header, Le32(uint32_t(comment.size())), Text(comment)});
    if (framing) header.push_back(1);
    return header;
}

const Bytes kVorbisIdentification = Cat({Text("\x01vorbis"), Bytes(23, 0)});
const Bytes kOpusIdentification = Cat({Text("OpusHead"), Bytes(11, 0)});

std::string Served(const Bytes &file)
{
    return LocateOggComments(ByteRange{file.data(), file.size()});
}

TEST(OggComments, RealWritersServedAsMutagenReadsThem)
{
    for (const char *name : kOggFixtures) {
        SCOPED_TRACE(name);
        Bytes expected = Expected(std::string(name) + ".comments");
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(Served(Fixture(name)), std::string(expected.begin(), expected.end()));
    }
    EXPECT_EQ(Served(Fixture("metaflac_one_picture.flac")), "") << "no Ogg stream";
}

TEST(OggComments, CommentPacketOverSeveralPagesAndBesideAnotherStream)
{
    std::string big(1000, 'x');
    Bytes header = CommentHeader("\x03vorbis", {"TITLE=a", "COVERART=" + big}, true);
    std::string expected = "TITLE=a" + std::string(1, '\0') + "COVERART=" + big + std::string(2, '\0');
    std::vector<Bytes> ours = Pages({kVorbisIdentification, header, Bytes(10, 0)}, 2);
    ASSERT_GT(ours.size(), 3u);
    EXPECT_EQ(Served(Join(ours)), expected);
    std::vector<Bytes> other = Pages({Bytes(300, 9), Bytes(300, 9)}, 1, kSerial + 1);
    Bytes interleaved = Join({ours[0], other[0], ours[1], other[1], ours[2], ours[3]});
    for (size_t i = 4; i < ours.size(); ++i) interleaved = Cat({interleaved, ours[i]});
    EXPECT_EQ(Served(interleaved), expected);
    Bytes whole = Join(ours);
    for (size_t cut = 0; cut < ours[0].size() + ours[1].size() + ours[2].size(); ++cut)
        EXPECT_EQ(Served(Bytes(whole.begin(), whole.begin() + cut)), "") << cut;
}

TEST(OggComments, HeadersAsTheCodecsWriteThem)
{
    std::string nul(1, '\0');
    const struct {
        const char *name;
        Bytes identification;
        Bytes comments;
        std::string served;
    } cases[] = {
        {"Opus", kOpusIdentification, CommentHeader("OpusTags", {"A=1", "B=2"}, false),
         "A=1" + nul + "B=2" + nul + nul},
        {"no comments", kOpusIdentification, CommentHeader("OpusTags", {}, false), nul},
        {"empty comment and NUL inside one left out", kOpusIdentification,
         CommentHeader("OpusTags", {"", std::string("A=\0x", 4), "B=2"}, false), "B=2" + nul + nul},
        {"Vorbis without its framing bit", kVorbisIdentification, CommentHeader("\x03vorbis", {"A=1"}, false), ""},
        {"Opus tags after a Vorbis identification", kVorbisIdentification, CommentHeader("OpusTags", {"A=1"}, false),
         ""},
        {"another codec", Cat({Text("\x80theora"), Bytes(30, 0)}), CommentHeader("\x81theora", {"A=1"}, true), ""},
        {"comment count past the packet", kOpusIdentification, Cat({Text("OpusTags"), Le32(0), Le32(1000)}), ""},
        {"comment length past the packet", kOpusIdentification,
         Cat({Text("OpusTags"), Le32(0), Le32(1), Le32(0xFFFFFFFF), Text("A=1")}), ""},
        {"vendor length past the packet", kOpusIdentification, Cat({Text("OpusTags"), Le32(0x7FFFFFFF)}), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Served(Join(Pages({c.identification, c.comments}, kMaxSegments))), c.served);
    }
}

TEST(OggComments, DamagedPagesServeNothing)
{
    Bytes good = Join(Pages({kOpusIdentification, CommentHeader("OpusTags", {"A=1"}, false)}, 1));
    ASSERT_NE(Served(good), "");
    Bytes badVersion = good;
    badVersion[4] = 1;
    EXPECT_EQ(Served(badVersion), "");
    Bytes notAtStart = Cat({{0}, good});
    EXPECT_EQ(Served(notAtStart), "");
    Bytes segmentsPastEnd = Cat({Bytes(good.begin(), good.begin() + 26), {200}, Bytes(10, 1)});
    EXPECT_EQ(Served(segmentsPastEnd), "");
}

}  // namespace
