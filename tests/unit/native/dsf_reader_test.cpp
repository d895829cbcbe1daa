// The ID3v2 tag of a DSF file, read from the file in parts: where the head says it
// lies, how much is read, and what is refused before anything more is read.
#include "art/tags/dsf_reader.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "art/tags/id3v2_reader.h"
#include "art/tags/tag_alloc.h"
#include "fuzz/memory_file.h"
#include "tests/unit/native/counted_file.h"
#include "tests/unit/native/le_bytes.h"

namespace {

Bytes Text(const std::string &text)
{
    return Bytes(text.begin(), text.end());
}

const Bytes kPicture = {0xFF, 0xD8, 0xFF, 0xE0, 0x42};
const Bytes kAudio = Cat({Text("fmt "), Le(52, 8), Bytes(40, 0), Text("data"), Le(12 + 16, 8), Bytes(16, 0x69)});

// An ID3v2.3 tag of one front-cover "APIC" frame.
Bytes Id3Tag(const Bytes &picture)
{
    Bytes content = Cat({{0}, Text("image/jpeg"), {0, 3}, Text("front"), {0}, picture});
    Bytes frame = Cat({Text("APIC"), Be32(uint32_t(content.size())), {0, 0}, content});
    return Cat({Text("ID3"), {3, 0, 0}, Syncsafe32(uint32_t(frame.size())), frame});
}

Bytes DsfHead(uint64_t fileSize, uint64_t metadataOffset, const char *id = "DSD ")
{
    return Cat({Text(id), Le(kDsfHeadSize, 8), Le(fileSize, 8), Le(metadataOffset, 8)});
}

// The head, the audio chunks, then what follows them (a tag, as a writer puts it).
Bytes Dsf(uint64_t metadataOffset, const Bytes &after, const char *id = "DSD ")
{
    uint64_t size = kDsfHeadSize + kAudio.size() + after.size();
    return Cat({DsfHead(size, metadataOffset, id), kAudio, after});
}

const uint64_t kTagOffset = kDsfHeadSize + kAudio.size();

struct DsfCase {
    const char *name;
    Bytes file;
    std::optional<Bytes> tag;      // the bytes read, when any
    std::optional<Bytes> picture;  // the picture of the tag read
};

std::vector<DsfCase> DsfCases()
{
    Bytes tag = Id3Tag(kPicture);
    Bytes trailing = {'e', 'n', 'd'};
    Bytes cut(tag.begin(), tag.end() - 1);
    Bytes head = DsfHead(0, 0);
    return {
        {"tag at the metadata offset", Dsf(kTagOffset, tag), tag, kPicture},
        {"bytes after the tag are read with it", Dsf(kTagOffset, Cat({tag, trailing})), Cat({tag, trailing}), kPicture},
        {"tag right after the head", Cat({DsfHead(kDsfHeadSize + tag.size(), kDsfHeadSize), tag}), tag, kPicture},
        {"offset 0 is no tag", Dsf(0, tag), std::nullopt, std::nullopt},
        {"offset within the head", Cat({DsfHead(kDsfHeadSize + tag.size(), kDsfHeadSize - 1), tag}), std::nullopt,
         std::nullopt},
        {"offset past the end", Dsf(kTagOffset + tag.size() + 1, tag), std::nullopt, std::nullopt},
        {"offset at the end", Dsf(kTagOffset + tag.size(), tag), std::nullopt, std::nullopt},
        {"offset whose low 32 bits lie on the tag", Dsf((uint64_t(1) << 32) + kTagOffset, tag), std::nullopt,
         std::nullopt},
        {"offset into the audio", Dsf(kDsfHeadSize, tag), std::nullopt, std::nullopt},
        {"offset on the last two bytes, \"ID\"", Dsf(kTagOffset, Text("ID")), std::nullopt, std::nullopt},
        {"tag cut by the end of the file", Dsf(kTagOffset, cut), cut, std::nullopt},
        {"no DSD chunk", Dsf(kTagOffset, tag, "DSF "), std::nullopt, std::nullopt},
        {"shorter than the head", Bytes(head.begin(), head.end() - 1), std::nullopt, std::nullopt},
        {"empty file", {}, std::nullopt, std::nullopt},
    };
}

class DsfTagTest : public testing::TestWithParam<DsfCase> {};

TEST_P(DsfTagTest, ReadsTheTagAtTheOffset)
{
    const DsfCase &c = GetParam();
    ByteRange bytes{c.file.data(), c.file.size()};
    size_t length = 0;
    uint8_t *read = ReadDsfTag(MemoryFile(&bytes), &length);
    ASSERT_EQ(read != nullptr, c.tag.has_value());
    if (!read) return;
    EXPECT_EQ(Bytes(read, read + length), *c.tag);
    ID3v2Tag *tag = ParseID3v2TagWithin(read, length);
    ApicPicture *picture = FindFrontCoverApic(tag);
    EXPECT_EQ(picture != nullptr, c.picture.has_value());
    if (picture && c.picture) EXPECT_EQ(Bytes(picture->bytes, picture->bytes + picture->length), *c.picture);
    FreeApicPicture(picture);
    FreeID3v2Tag(tag);
    TagFree(read);
}

INSTANTIATE_TEST_SUITE_P(Dsf, DsfTagTest, testing::ValuesIn(DsfCases()), CaseName<DsfCase>);

TEST(DsfTag, OffsetIntoTheAudioIsReadNoFurtherThanItsFirstBytes)
{
    Bytes dsf = Dsf(kDsfHeadSize, Id3Tag(kPicture));
    CountedFile file{ByteRange{dsf.data(), dsf.size()}};
    size_t length = 0;
    EXPECT_EQ(ReadDsfTag(file.Reader(), &length), nullptr);
    EXPECT_EQ(file.reads, 2u);
    EXPECT_EQ(file.bytesRead, kDsfHeadSize + 3);
}

// A file of 6 GiB whose tag begins 1 GiB before its end, read without memory for it.
const uint64_t kLargeFileSize = uint64_t(6) << 30;
const uint64_t kLargeFileTagOffset = uint64_t(5) << 30;

bool ReadLargeFile(void *, uint64_t offset, uint8_t *buffer, size_t count)
{
    Bytes head = DsfHead(kLargeFileSize, kLargeFileTagOffset);
    Bytes marker = Text("ID3");
    for (size_t i = 0; i < count; ++i) {
        uint64_t at = offset + i;
        uint64_t inTag = at - kLargeFileTagOffset;
        buffer[i] = at < head.size()                                     ? head[at]
                    : at >= kLargeFileTagOffset && inTag < marker.size() ? marker[inTag]
                                                                         : 0;
    }
    return true;
}

TEST(DsfTag, ReadsAtMostTheTagCap)
{
    size_t length = 0;
    uint8_t *tag = ReadDsfTag(FileReader{kLargeFileSize, ReadLargeFile, nullptr}, &length);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(length, kMaxId3v2TagBytes);
    EXPECT_EQ(Bytes(tag, tag + 3), Text("ID3"));
    TagFree(tag);
}

}  // namespace
