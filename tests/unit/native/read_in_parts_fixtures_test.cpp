// The files whose pictures the audio library does not hand over, as real writers
// made them: a DSF file's ID3v2 tag and a WMA file's "WM/Picture" attributes, read
// from the file in parts; and an ID3v2.2 tag, which the library does serve.
#include <gtest/gtest.h>
#include <string>

#include "art/tags/asf_objects.h"
#include "art/tags/asf_reader.h"
#include "art/tags/dsf_reader.h"
#include "art/tags/id3v2_reader.h"
#include "art/tags/tag_alloc.h"
#include "art/tags/tag_alloc_failure.h"
#include "fuzz/memory_file.h"
#include "host/bass/ogg_comments.h"
#include "host/bass/tag_locator.h"
#include "tests/unit/native/counted_file.h"
#include "tests/unit/native/fixture_files.h"

namespace {

const char kDsfFixture[] = "mutagen_dsf_back_then_front.dsf";
const char *const kWmaFixtures[] = {"mutagen_asf_large_back_then_front.wma", "mutagen_asf_large_cover.wma"};

Bytes FrontCoverOf(const uint8_t *tagBytes, size_t length)
{
    ID3v2Tag *tag = ParseID3v2TagWithin(tagBytes, length);
    ApicPicture *picture = FindFrontCoverApic(tag);
    Bytes bytes = picture ? Bytes(picture->bytes, picture->bytes + picture->length) : Bytes();
    FreeApicPicture(picture);
    FreeID3v2Tag(tag);
    return bytes;
}

TEST(ReadInParts, DsfTagIsTheWholeTagMutagenWrote)
{
    Bytes file = Fixture(kDsfFixture);
    ByteRange bytes{file.data(), file.size()};
    size_t length = 0;
    uint8_t *tag = ReadDsfTag(MemoryFile(&bytes), &length);
    ASSERT_NE(tag, nullptr);
    Bytes size = Expected(std::string(kDsfFixture) + ".id3size.txt");
    EXPECT_EQ(std::to_string(length) + "\n", std::string(size.begin(), size.end()));
    Bytes expected = Expected(std::string(kDsfFixture) + ".front.bin");
    ASSERT_FALSE(expected.empty());
    EXPECT_NE(expected, Expected(std::string(kDsfFixture) + ".apic.bin")) << "the back cover comes first";
    EXPECT_EQ(FrontCoverOf(tag, length), expected);
    TagFree(tag);
}

TEST(ReadInParts, WmaPictureIsTheFrontCoverMutagenWrote)
{
    for (const char *name : kWmaFixtures) {
        SCOPED_TRACE(name);
        Bytes file = Fixture(name);
        ByteRange bytes{file.data(), file.size()};
        size_t length = 0;
        uint8_t *header = ReadAsfHeader(MemoryFile(&bytes), &length);
        ASSERT_NE(header, nullptr);
        EXPECT_LT(length, file.size()) << "the header alone";
        ByteRange picture = FindAsfPicture(ByteRange{header, length});
        ASSERT_NE(picture.data, nullptr);
        Bytes expected = Expected(std::string(name) + ".front.bin");
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(Bytes(picture.data, picture.data + picture.size), expected);
        TagFree(header);
    }
}

struct PartReader {
    const char *name;
    uint8_t *(*read)(const FileReader &, size_t *);
    size_t headSize;
    const char *fixture;  // a file it takes a part of
};

const PartReader kPartReaders[] = {
    {"DSF tag", ReadDsfTag, kDsfHeadSize, kDsfFixture},
    {"ASF header", ReadAsfHeader, kAsfHeadSize, kWmaFixtures[0]},
};

// A track of another kind costs the player's thread no more than the head.
TEST(ReadInParts, FilesOfOtherKindsAreReadNoFurtherThanTheHead)
{
    for (const PartReader &reader : kPartReaders)
        for (const char *other :
             {"ffmpeg_id3v23_apic.mp3", "metaflac_one_picture.flac", "ffmpeg_covr.m4a", kDsfFixture, kWmaFixtures[0]}) {
            if (other == reader.fixture) continue;
            SCOPED_TRACE(testing::Message() << reader.name << " of " << other);
            Bytes file = Fixture(other);
            ASSERT_FALSE(file.empty());
            CountedFile counted{ByteRange{file.data(), file.size()}};
            size_t length = 0;
            EXPECT_EQ(reader.read(counted.Reader(), &length), nullptr);
            EXPECT_EQ(counted.reads, 1u);
            EXPECT_EQ(counted.bytesRead, reader.headSize);
        }
}

TEST(ReadInParts, NoMemoryForThePartGivesNone)
{
    for (const PartReader &reader : kPartReaders) {
        SCOPED_TRACE(reader.name);
        Bytes file = Fixture(reader.fixture);
        ByteRange bytes{file.data(), file.size()};
        size_t length = 0;
        FailTagAllocAfter(0);
        uint8_t *part = reader.read(MemoryFile(&bytes), &length);
        FailTagAllocAfter(kTagAllocNeverFails);
        EXPECT_EQ(part, nullptr);
        part = reader.read(MemoryFile(&bytes), &length);
        EXPECT_NE(part, nullptr);
        TagFree(part);
    }
}

TEST(ReadInParts, TheStandInLibraryServesNoTagsForThem)
{
    for (const char *name : {kDsfFixture, kWmaFixtures[0], kWmaFixtures[1]}) {
        SCOPED_TRACE(name);
        Bytes file = Fixture(name);
        ASSERT_FALSE(file.empty());
        ByteRange bytes{file.data(), file.size()};
        EXPECT_EQ(LocateServedId3v2Tag(bytes).length, 0u);
        EXPECT_TRUE(LocateFlacPictures(bytes).empty());
        EXPECT_TRUE(LocateApeBinaryItems(bytes).empty());
        EXPECT_TRUE(LocateOggComments(bytes).empty());
    }
}

TEST(ReadInParts, Id3v22TagServedByTheLibraryGivesItsFrontCover)
{
    const std::string name = "crafted_id3v22_back_then_front.mp3";
    Bytes file = Fixture(name);
    Id3v2Span span = LocateServedId3v2Tag(ByteRange{file.data(), file.size()});
    ASSERT_NE(span.length, 0u);
    Bytes expected = Expected(name + ".front.bin");
    ASSERT_FALSE(expected.empty());
    EXPECT_NE(expected, Expected(name + ".apic.bin")) << "the back cover comes first";
    EXPECT_EQ(FrontCoverOf(file.data() + span.offset, span.length), expected);
}

}  // namespace
