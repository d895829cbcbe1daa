// The tag readers over whole files: media written by real tag writers, and every
// input of the fuzz corpora.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "art/tags/ape_cover.h"
#include "art/tags/id3v2_reader.h"
#include "art/tags/mp4_atoms.h"
#include "art/tags/tag_alloc.h"
#include "tests/unit/native/fixture_files.h"

namespace {

// The first "APIC" picture of the ID3v2 tag at the start of file; empty when none.
Bytes FirstApic(const Bytes &file) {
    ID3v2Tag *tag = ParseID3v2TagWithin(file.data(), file.size());
    ApicPicture *picture = DecodeApicFrame(FindID3v2Frame(tag, "APIC", 0));
    Bytes bytes = picture ? Bytes(picture->bytes, picture->bytes + picture->length) : Bytes();
    FreeApicPicture(picture);
    FreeID3v2Tag(tag);
    return bytes;
}

TEST(WrittenByTagWriters, FirstApicIsWhatTheWriterStored) {
    for (const char *name : kId3v2ApicFixtures) {
        SCOPED_TRACE(name);
        Bytes expected = Expected(std::string(name) + ".apic.bin");
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(FirstApic(Fixture(name)), expected);
    }
}

TEST(WrittenByTagWriters, FileWithoutId3v2HasNoApic) {
    EXPECT_TRUE(FirstApic(Fixture("mutagen_ape_cover.mp3")).empty());
    EXPECT_TRUE(FirstApic(Fixture("metaflac_one_picture.flac")).empty());
}

TEST(WrittenByTagWriters, FirstCovrIsWhatTheWriterStored) {
    const char *files[] = {"ffmpeg_covr.m4a", "atomicparsley_covr.m4a", "mutagen_two_covr.m4a"};
    for (const char *name : files) {
        SCOPED_TRACE(name);
        Bytes file = Fixture(name);
        Bytes expected = Expected(std::string(name) + ".covr.bin");
        ASSERT_FALSE(expected.empty());
        ByteRange cover = {};
        ASSERT_TRUE(FindMp4Cover(ByteRange{file.data(), file.size()}, &cover));
        ASSERT_NE(cover.data, nullptr);
        EXPECT_EQ(Bytes(cover.data, cover.data + cover.size), expected);
    }
}

TEST(WrittenByTagWriters, Mp3AndFlacAreNotMp4) {
    const char *files[] = {"ffmpeg_id3v23_apic.mp3", "mutagen_ape_cover.mp3", "metaflac_one_picture.flac"};
    for (const char *name : files) {
        SCOPED_TRACE(name);
        Bytes file = Fixture(name);
        ASSERT_FALSE(file.empty());
        ByteRange cover = {};
        EXPECT_FALSE(FindMp4Cover(ByteRange{file.data(), file.size()}, &cover));
    }
}

void ReadAsId3v2(const Bytes &input) {
    ID3v2Tag *tag = ParseID3v2TagWithin(input.data(), input.size());
    for (int32_t i = 0; tag && i < tag->frameCount; ++i) FreeApicPicture(DecodeApicFrame(tag->frames[i]));
    FreeID3v2Tag(tag);
    size_t decodedLength = 0;
    TagFree(RemoveUnsynchronisation(input.data(), input.size(), &decodedLength));
}

volatile uint8_t gSink;

// Reads every byte of range, so that a range reaching outside the input shows under ASan.
void Touch(ByteRange range) {
    for (size_t i = 0; i < range.size; ++i) gSink ^= range.data[i];
}

void ReadAsMp4(const Bytes &input) {
    ByteRange cover = {};
    if (FindMp4Cover(ByteRange{input.data(), input.size()}, &cover) && cover.data) Touch(cover);
}

void ReadAsApeCoverItem(const Bytes &input) {
    ByteRange picture = {};
    if (SplitApeCoverItem(ByteRange{input.data(), input.size()}, &picture)) Touch(picture);
}

struct Corpus {
    const char *folder;
    void (*read)(const Bytes &input);
};

TEST(FuzzCorpus, EveryInputReadsWithoutFault) {
    const Corpus corpora[] = {{"id3v2_fuzz", ReadAsId3v2}, {"mp4_fuzz", ReadAsMp4}, {"ape_fuzz", ReadAsApeCoverItem}};
    for (const Corpus &corpus : corpora) {
        std::filesystem::path folder = std::filesystem::path(FUZZ_DIR) / "corpus" / corpus.folder;
        int inputs = 0;
        for (const auto &entry : std::filesystem::directory_iterator(folder)) {
            SCOPED_TRACE(entry.path().string());
            corpus.read(ReadFile(entry.path()));
            ++inputs;
        }
        EXPECT_GT(inputs, 0) << folder;
    }
}

}  // namespace
