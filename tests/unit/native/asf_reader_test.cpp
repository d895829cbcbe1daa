// The Header Object read from the start of an ASF (WMA) file: as far as it declares,
// and no further than the cap.
#include "art/tags/asf_reader.h"

#include <gtest/gtest.h>
#include <optional>

#include "art/tags/tag_alloc.h"
#include "fuzz/memory_file.h"
#include "tests/unit/native/le_bytes.h"

namespace {

const Bytes kHeaderGuid = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                           0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};

Bytes HeadDeclaring(uint64_t size, const Bytes &guid = kHeaderGuid)
{
    return Cat({guid, Le(size, 8), {0, 0, 0, 0, 1, 2}});
}

const Bytes kObjects(100, 0x5A);
const Bytes kDataObject(500, 0xA5);

struct HeaderCase {
    const char *name;
    Bytes file;
    std::optional<size_t> length;  // of the bytes read, when any
};

std::vector<HeaderCase> HeaderCases()
{
    Bytes otherGuid = kHeaderGuid;
    otherGuid[15] ^= 1;
    Bytes head = HeadDeclaring(30);
    return {
        {"the header as far as it declares", Cat({HeadDeclaring(130), kObjects, kDataObject}), 130},
        {"a header that is the whole file", Cat({HeadDeclaring(130), kObjects}), 130},
        {"a header of its own fields only", Cat({HeadDeclaring(30), kDataObject}), 30},
        {"size less than its own fields", Cat({HeadDeclaring(29), kObjects}), std::nullopt},
        {"size 0", Cat({HeadDeclaring(0), kObjects}), std::nullopt},
        {"size past the file's end", Cat({HeadDeclaring(131), kObjects}), std::nullopt},
        {"size whose low 32 bits fit the file", Cat({HeadDeclaring((uint64_t(1) << 32) + 130), kObjects}),
         std::nullopt},
        {"another GUID", Cat({HeadDeclaring(130, otherGuid), kObjects}), std::nullopt},
        {"shorter than the head", Bytes(head.begin(), head.end() - 1), std::nullopt},
        {"empty file", {}, std::nullopt},
    };
}

class AsfHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(AsfHeaderTest, ReadsTheDeclaredHeader)
{
    const HeaderCase &c = GetParam();
    ByteRange bytes{c.file.data(), c.file.size()};
    size_t length = 0;
    uint8_t *header = ReadAsfHeader(MemoryFile(&bytes), &length);
    ASSERT_EQ(header != nullptr, c.length.has_value());
    if (header) EXPECT_EQ(Bytes(header, header + length), Bytes(c.file.begin(), c.file.begin() + *c.length));
    TagFree(header);
}

INSTANTIATE_TEST_SUITE_P(Asf, AsfHeaderTest, testing::ValuesIn(HeaderCases()), CaseName<HeaderCase>);

// A file of 3 GiB declaring a header of 2 GiB, read without memory for it.
const uint64_t kLargeFileSize = uint64_t(3) << 30;

bool ReadLargeFile(void *, uint64_t offset, uint8_t *buffer, size_t count)
{
    Bytes head = HeadDeclaring(uint64_t(2) << 30);
    for (size_t i = 0; i < count; ++i) buffer[i] = offset + i < head.size() ? head[offset + i] : 0;
    return true;
}

TEST(AsfHeader, ReadsAtMostTheHeaderCap)
{
    size_t length = 0;
    uint8_t *header = ReadAsfHeader(FileReader{kLargeFileSize, ReadLargeFile, nullptr}, &length);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(length, kMaxAsfHeaderBytes);
    EXPECT_EQ(Bytes(header, header + 16), kHeaderGuid);
    TagFree(header);
}

}  // namespace
