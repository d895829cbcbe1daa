// The ID3v2 tag size read alike by the stand-in library's locator, which decides
// how many bytes it serves, and by the reader, which reads that many.
#include <gtest/gtest.h>
#include <memory>

#include "art/tags/id3v2_reader.h"
#include "host/bass/tag_locator.h"
#include "tests/unit/native/fixture_files.h"

namespace {

// A 2.3 tag of 26 bytes holding one "TIT2" frame; its size bytes say 16.
const Bytes kTagOf26Bytes = Cat({
    {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0x10},  // version 2.3, no flags, size 16
    {'T', 'I', 'T', '2', 0, 0, 0, 6, 0, 0},   // frame of 6 bytes
    {0, 'S', 'o', 'n', 'g', 0},               // Latin-1 "Song"
});
const size_t kFirstSizeByte = 6;
const size_t kSizeBytes = 4;

// The bytes in a block of their own exact size, so that a read past them shows under ASan.
std::unique_ptr<uint8_t[]> ExactBlock(const Bytes &bytes)
{
    std::unique_ptr<uint8_t[]> block(new uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), block.get());
    return block;
}

TEST(Id3v2SizeByteWithTopBitSet, IsRefusedByTheReaderAsByTheLocator)
{
    for (size_t i = kFirstSizeByte; i < kFirstSizeByte + kSizeBytes; ++i) {
        SCOPED_TRACE(i);
        Bytes tag = kTagOf26Bytes;
        tag[i] |= 0x80;
        std::unique_ptr<uint8_t[]> block = ExactBlock(tag);
        EXPECT_EQ(LocateId3v2Tag(ByteRange{block.get(), tag.size()}), 0u);
        EXPECT_EQ(ParseID3v2Tag(block.get()), nullptr);
        EXPECT_EQ(ParseID3v2TagWithin(block.get(), tag.size()), nullptr);
    }
}

TEST(Id3v2SizeByteWithTopBitSet, TagWithSyncsafeSizeStillReads)
{
    std::unique_ptr<uint8_t[]> block = ExactBlock(kTagOf26Bytes);
    EXPECT_EQ(LocateId3v2Tag(ByteRange{block.get(), kTagOf26Bytes.size()}), kTagOf26Bytes.size());
    ID3v2Tag *tag = ParseID3v2Tag(block.get());
    ASSERT_NE(tag, nullptr);
    ID3v2FrameCursor cursor = {};
    ID3v2Frame frame;
    EXPECT_TRUE(NextID3v2Frame(tag, &cursor, &frame));
    EXPECT_FALSE(NextID3v2Frame(tag, &cursor, &frame));
    FreeID3v2Tag(tag);
}

// What the plug-in sees of a real writer's file: the tag block as long as the locator
// says, read by the reader that trusts its header, gives the cover the writer stored.
TEST(Id3v2SizeByteWithTopBitSet, WriterTagsServedByTheLocatorStillRead)
{
    for (const char *name : kId3v2ApicFixtures) {
        SCOPED_TRACE(name);
        Bytes file = Fixture(name);
        Id3v2Span span = LocateServedId3v2Tag(ByteRange{file.data(), file.size()});
        ASSERT_GT(span.length, 0u);
        Bytes served(file.begin() + span.offset, file.begin() + span.offset + span.length);
        std::unique_ptr<uint8_t[]> block = ExactBlock(served);
        ID3v2Tag *tag = ParseID3v2Tag(block.get());
        ApicPicture *picture = FindFrontCoverApic(tag);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(Bytes(picture->bytes, picture->bytes + picture->length), Expected(std::string(name) + ".front.bin"));
        FreeApicPicture(picture);
        FreeID3v2Tag(tag);
    }
}

}  // namespace
