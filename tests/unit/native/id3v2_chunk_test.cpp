// The stand-in library serves the ID3v2 tag of a WAV or AIFF file from its chunk, as
// the real library does: crafted files, one rule each.
#include <gtest/gtest.h>

#include "host/bass/tag_locator.h"
#include "tests/unit/native/tag_test_bytes.h"

namespace {

Bytes Le32(uint32_t n)
{
    return {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
}

Bytes Text(const char *text)
{
    return Bytes(text, text + 4);
}

// A 2.3 tag of 22 bytes: one "TIT2" frame.
const Bytes kTag = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 12, 'T', 'I', 'T', '2', 0, 0, 0, 2, 0, 0, 0, 'a'};
const Bytes kOddData = {1, 2, 3};

Bytes RiffChunk(const char *id, const Bytes &data)
{
    return Cat({Text(id), Le32(uint32_t(data.size())), data, data.size() % 2 ? Bytes{0} : Bytes{}});
}

Bytes IffChunk(const char *id, const Bytes &data)
{
    return Cat({Text(id), Be32(uint32_t(data.size())), data, data.size() % 2 ? Bytes{0} : Bytes{}});
}

Bytes Wave(const Bytes &chunks)
{
    return Cat({Text("RIFF"), Le32(uint32_t(4 + chunks.size())), Text("WAVE"), chunks});
}

Bytes Aiff(const char *form, const Bytes &chunks)
{
    return Cat({Text("FORM"), Be32(uint32_t(4 + chunks.size())), Text(form), chunks});
}

struct ChunkCase {
    const char *name;
    Bytes file;
    size_t offset;  // of the tag; 0 with length 0 when none is served
    size_t length;
};

std::vector<ChunkCase> ChunkCases()
{
    Bytes fmt = RiffChunk("fmt ", Bytes(16, 0));
    size_t wavTag = 12 + fmt.size() + 8;
    size_t afterOdd = 12 + 8 + 4 + 8;
    return {
        {"WAV id3 chunk", Wave(Cat({fmt, RiffChunk("id3 ", kTag), RiffChunk("data", Bytes(8, 0))})), wavTag,
         kTag.size()},
        {"WAV ID3 chunk", Wave(Cat({fmt, RiffChunk("ID3 ", kTag)})), wavTag, kTag.size()},
        {"WAV chunk after an odd-sized one", Wave(Cat({RiffChunk("LIST", kOddData), RiffChunk("id3 ", kTag)})),
         afterOdd, kTag.size()},
        {"AIFF ID3 chunk", Aiff("AIFF", Cat({IffChunk("COMM", Bytes(18, 0)), IffChunk("ID3 ", kTag)})), 12 + 26 + 8,
         kTag.size()},
        {"AIFC ID3 chunk", Aiff("AIFC", IffChunk("ID3 ", kTag)), 20, kTag.size()},
        {"AIFF id3 chunk is not looked at", Aiff("AIFF", IffChunk("id3 ", kTag)), 0, 0},
        {"chunk holding no tag", Wave(RiffChunk("id3 ", Bytes(kTag.size(), 'x'))), 0, 0},
        {"tag longer than its chunk", Wave(RiffChunk("id3 ", Bytes(kTag.begin(), kTag.end() - 1))), 0, 0},
        {"chunk past the file's end", Cat({Text("RIFF"), Le32(100), Text("WAVE"), Text("id3 "), Le32(1000), kTag}), 0,
         0},
        {"not a WAVE form", Cat({Text("RIFF"), Le32(4), Text("AVI "), RiffChunk("id3 ", kTag)}), 0, 0},
        {"tag at the file's start comes first", Cat({kTag, Wave(RiffChunk("id3 ", kTag))}), 0, kTag.size()},
    };
}

class ServedId3v2Test : public testing::TestWithParam<ChunkCase> {};

TEST_P(ServedId3v2Test, IsFoundInItsChunk)
{
    const ChunkCase &c = GetParam();
    Id3v2Span span = LocateServedId3v2Tag(ByteRange{c.file.data(), c.file.size()});
    EXPECT_EQ(span.length, c.length);
    if (c.length) {
        EXPECT_EQ(span.offset, c.offset);
        EXPECT_EQ(Bytes(c.file.begin() + span.offset, c.file.begin() + span.offset + span.length), kTag);
    }
}

INSTANTIATE_TEST_SUITE_P(Chunks, ServedId3v2Test, testing::ValuesIn(ChunkCases()), CaseName<ChunkCase>);

}  // namespace
