// The tag readers over whole files: media written by real tag writers.
#include <gtest/gtest.h>
#include <string>

#include "art/tags/id3v2_reader.h"
#include "art/tags/mp4_atoms.h"
#include "host/bass/tag_locator.h"
#include "tests/unit/native/fixture_files.h"

namespace {

// The "APIC" front cover, else the first picture, of the ID3v2 tag that the stand-in
// library serves from file; empty when none.
Bytes FrontCoverApic(const Bytes &file)
{
    Id3v2Span span = LocateServedId3v2Tag(ByteRange{file.data(), file.size()});
    ID3v2Tag *tag = ParseID3v2TagWithin(file.data() + span.offset, span.length);
    ApicPicture *picture = FindFrontCoverApic(tag);
    Bytes bytes = picture ? Bytes(picture->bytes, picture->bytes + picture->length) : Bytes();
    FreeApicPicture(picture);
    FreeID3v2Tag(tag);
    return bytes;
}

TEST(WrittenByTagWriters, ApicFrontCoverIsWhatTheWriterStored)
{
    for (const char *name : kId3v2ApicFixtures) {
        SCOPED_TRACE(name);
        Bytes expected = Expected(std::string(name) + ".front.bin");
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(FrontCoverApic(Fixture(name)), expected);
    }
}

TEST(WrittenByTagWriters, BackCoverFirstGivesTheFrontCover)
{
    for (const char *name : {"mutagen_two_apic_back_first.mp3", "eyed3_v24_back_then_front.mp3"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(Expected(std::string(name) + ".apic.bin"), Expected(std::string(name) + ".front.bin"));
    }
}

TEST(WrittenByTagWriters, FileWithoutId3v2HasNoApic)
{
    EXPECT_TRUE(FrontCoverApic(Fixture("mutagen_ape_cover.mp3")).empty());
    EXPECT_TRUE(FrontCoverApic(Fixture("metaflac_one_picture.flac")).empty());
}

TEST(WrittenByTagWriters, FirstCovrIsWhatTheWriterStored)
{
    const char *files[] = {"ffmpeg_covr.m4a", "atomicparsley_covr.m4a", "mutagen_two_covr.m4a"};
    for (const char *name : files) {
        SCOPED_TRACE(name);
        Bytes file = Fixture(name);
        Bytes expected = Expected(std::string(name) + ".covr.bin");
        ASSERT_FALSE(expected.empty());
        ByteRange cover = {};
        // ByteRange is just a pointer and a size, so file has to stay alive while the search runs.
        ASSERT_TRUE(FindMp4Cover(ByteRange{file.data(), file.size()}, &cover));
        // Checked before the pointer arithmetic that builds the vector below.
        ASSERT_NE(cover.data, nullptr);
        EXPECT_EQ(Bytes(cover.data, cover.data + cover.size), expected);
    }
}

TEST(WrittenByTagWriters, Mp3AndFlacAreNotMp4)
{
    const char *files[] = {"ffmpeg_id3v23_apic.mp3", "mutagen_ape_cover.mp3", "metaflac_one_picture.flac"};
    for (const char *name : files) {
        SCOPED_TRACE(name);
        Bytes file = Fixture(name);
        // An empty file could be refused for its size alone, which would prove nothing about MP3
        // or FLAC.
        ASSERT_FALSE(file.empty());
        ByteRange cover = {};
        EXPECT_FALSE(FindMp4Cover(ByteRange{file.data(), file.size()}, &cover));
    }
}

}  // namespace
