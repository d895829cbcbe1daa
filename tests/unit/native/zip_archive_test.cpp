// The zip records of the unzip32 stand-in: archives written by Info-ZIP's zip,
// and crafted archives that each break one rule.
#include "host/unzip32/zip_archive.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "tests/unit/native/fixture_files.h"

namespace {

// Zip fields are little-endian, low byte first: 0x0102 becomes 02 01.
Bytes Le16(uint16_t n)
{
    return {uint8_t(n), uint8_t(n >> 8)};
}
Bytes Le32(uint32_t n)
{
    return {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
}
Bytes Text(const std::string &text)
{
    return Bytes(text.begin(), text.end());
}

// Overwrites in place and keeps the length, so the offsets recorded in a Crafted stay valid. The
// caller must leave room for four bytes at offset; nothing checks it.
void PutLe32(Bytes *bytes, size_t offset, uint32_t n)
{
    Bytes le = Le32(n);
    std::copy(le.begin(), le.end(), bytes->begin() + offset);
}

void PutLe16(Bytes *bytes, size_t offset, uint16_t n)
{
    Bytes le = Le16(n);
    std::copy(le.begin(), le.end(), bytes->begin() + offset);
}

// The CRC-32 that zip records hold, computed by zlib from a start value of 0. No bytes give 0.
uint32_t Crc(const Bytes &bytes)
{
    return uint32_t(crc32(0, bytes.data(), uInt(bytes.size())));
}

// Borrows the vector's storage, so the vector must outlive the range and not be resized while it
// is in use.
ByteRange Range(const Bytes &bytes)
{
    return ByteRange{bytes.data(), bytes.size()};
}

struct CraftedItem {
    std::string name;
    Bytes data;
};

// Stored entries; the offsets of the pieces let a case break one field.
struct Crafted {
    Bytes bytes;
    // Offset in bytes of each item's local header, in item order.
    std::vector<size_t> localHeaders;
    // Offset in bytes of each directory record, counted from the start of the archive once
    // CraftedZip returns.
    std::vector<size_t> directoryRecords;
    // Offset of the end record's signature; the field constants further down are added to it.
    size_t endRecord;
};

// Lays out local headers with their data, then the directory, the end record and the comment. The
// directory grows in a vector of its own, because its place is known only after the last item's
// data.
Crafted CraftedZip(const std::vector<CraftedItem> &items, const std::string &comment = "")
{
    // The DOS date packs year since 1980, month and day as year << 9 | month << 5 | day, so 1
    // January 1980 is 1 << 5 | 1 = 0x21.
    const uint16_t kDate1980 = 0x21;
    Crafted zip;
    Bytes directory;
    for (const CraftedItem &item : items) {
        // The 26 bytes that a local header and a directory record share, from the version needed
        // to the extra field length. The name length lies 22 bytes in, so it is at 4 + 22 = 26 in
        // a local header and at 4 + 2 + 22 = 28 in a directory record; the damage cases use both
        // numbers.
        Bytes common = Cat({Le16(20), Le16(0), Le16(kZipStored), Le16(0), Le16(kDate1980), Le32(Crc(item.data)),
                            Le32(uint32_t(item.data.size())), Le32(uint32_t(item.data.size())),
                            Le16(uint16_t(item.name.size())), Le16(0)});
        zip.localHeaders.push_back(zip.bytes.size());
        // Still relative to the directory's own start; the loop after this one shifts it.
        zip.directoryRecords.push_back(directory.size());
        // Has to run before the local header is appended: the present size of zip.bytes is that
        // header's offset, which the record stores.
        directory = Cat({directory, Le32(0x02014b50), Le16(20), common, Le16(0), Le16(0), Le16(0), Le32(0),
                         Le32(uint32_t(zip.bytes.size())), Text(item.name)});
        zip.bytes = Cat({zip.bytes, Le32(0x04034b50), common, Text(item.name), item.data});
    }
    size_t directoryOffset = zip.bytes.size();
    for (size_t &record : zip.directoryRecords) record += directoryOffset;
    zip.endRecord = directoryOffset + directory.size();
    uint16_t count = uint16_t(items.size());
    zip.bytes = Cat({zip.bytes, directory, Le32(0x06054b50), Le16(0), Le16(0), Le16(count), Le16(count),
                     Le32(uint32_t(directory.size())), Le32(uint32_t(directoryOffset)), Le16(uint16_t(comment.size())),
                     Text(comment)});
    return zip;
}

// As CraftedZip lays them out, the local headers are at 0 and 40, the directory records at 81 and
// 132 and the end record at 185; without a comment the archive has 207 bytes.
const std::vector<CraftedItem> kTwoItems = {{"a.txt", Text("hello")}, {"b/c.bin", Bytes{0, 1, 2, 3}}};

Bytes ZipFixture(const std::string &name)
{
    return ReadFile(std::filesystem::path(FIXTURE_DIR) / "zip" / name);
}

// The contents the fixture script gave its files.
Bytes Seq(int last)
{
    std::string text;
    for (int i = 1; i <= last; ++i) text += std::to_string(i) + "\n";
    return Text(text);
}

Bytes AllByteValues()
{
    Bytes bytes(256);
    for (int i = 0; i < 256; ++i) bytes[i] = uint8_t(i);
    return bytes;
}

// A function that returns a value cannot use ASSERT, so a failed read is only recorded and the
// list is still returned. Callers check its size before they index where an entry might be absent.
std::vector<ZipEntry> Directory(const Bytes &archive)
{
    std::vector<ZipEntry> entries;
    EXPECT_TRUE(ReadZipDirectory(Range(archive), &entries));
    return entries;
}

// The entry's bytes, with a buffer of exactly its size; result says how it went.
Bytes Extract(const Bytes &archive, const ZipEntry &entry, ZipExtractResult *result)
{
    Bytes buffer(entry.originalSize);
    // Starts at 1 so that a failing extraction has to set it to 0 itself; otherwise the result
    // would not come back empty.
    size_t written = 1;
    *result = ExtractZipEntry(Range(archive), entry, buffer.data(), buffer.size(), &written);
    buffer.resize(written);
    return buffer;
}

// A wrong result is recorded but does not stop the test, so the caller still compares whatever
// bytes came back.
Bytes ExtractOk(const Bytes &archive, const ZipEntry &entry)
{
    ZipExtractResult result;
    Bytes bytes = Extract(archive, entry, &result);
    EXPECT_EQ(result, kZipExtracted) << entry.name;
    return bytes;
}

TEST(ZipWrittenByZip, EntriesInArchiveOrderWithTheirBytes)
{
    Bytes archive = ZipFixture("deflated_and_stored.zip");
    std::vector<ZipEntry> entries = Directory(archive);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "notes.txt");
    EXPECT_EQ(entries[0].method, kZipDeflated);
    // Shows that the entry really shrank, so the extraction below goes through inflate on
    // compressed data.
    EXPECT_LT(entries[0].compressedSize, entries[0].originalSize);
    EXPECT_EQ(entries[1].name, "art/inner.bin");
    EXPECT_EQ(entries[2].name, "bytes.bin");
    EXPECT_EQ(entries[2].method, kZipStored);
    EXPECT_EQ(ExtractOk(archive, entries[0]), Seq(2000));
    EXPECT_EQ(ExtractOk(archive, entries[1]), AllByteValues());
    EXPECT_EQ(ExtractOk(archive, entries[2]), AllByteValues());
}

TEST(ZipWrittenByZip, PipedArchiveWithDataDescriptor)
{
    Bytes archive = ZipFixture("streamed_from_pipe.zip");
    std::vector<ZipEntry> entries = Directory(archive);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "-");
    // With this flag the sizes were not yet known when the local header was written, so extraction
    // has to rely on those in the directory.
    EXPECT_TRUE(entries[0].flags & 0x0008) << "sizes follow the data";
    EXPECT_EQ(ExtractOk(archive, entries[0]), Seq(100));
}

// With a comment behind it the end record is not the last 22 bytes of the file, so the reader has
// to search backwards for it.
TEST(ZipWrittenByZip, ArchiveCommentAfterTheEndRecord)
{
    Bytes archive = ZipFixture("with_comment.zip");
    std::vector<ZipEntry> entries = Directory(archive);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(ExtractOk(archive, entries[0]), Seq(2000));
}

TEST(ZipWrittenByZip, Utf8FlaggedName)
{
    std::vector<ZipEntry> entries = Directory(ZipFixture("utf8_name.zip"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].utf8);
    EXPECT_EQ(entries[0].name, "caf\xc3\xa9.txt");
    EXPECT_FALSE(Directory(ZipFixture("with_comment.zip"))[0].utf8);
}

// As Windows tools write names on a Japanese system: code page 932, no flag. The
// second byte of each first character is a backslash in ASCII; the names stay as stored.
TEST(ZipWrittenByZip, Cp932NamesStayAsStored)
{
    Bytes archive = ZipFixture("cp932_names.zip");
    std::vector<ZipEntry> entries = Directory(archive);
    ASSERT_EQ(entries.size(), 2u);
    // The 5C here is half of a character and the slash after it is the real separator; turning
    // backslashes into slashes would split the character.
    EXPECT_EQ(entries[0].name, "\x83\x5c/cover.jpg");
    EXPECT_EQ(entries[1].name, "\x95\x5c\x8e\x86.jpg");
    for (const ZipEntry &entry : entries) {
        EXPECT_FALSE(entry.utf8);
        EXPECT_EQ(entry.madeBy, 0) << "MS-DOS";
        Bytes picture = ExtractOk(archive, entry);
        ASSERT_GE(picture.size(), 2u);
        EXPECT_EQ(picture[0], 0xFF) << "a JPEG's start of image";
        EXPECT_EQ(picture[1], 0xD8);
    }
}

TEST(ZipWrittenByZip, EveryShorterCopyFailsCleanly)
{
    Bytes archive = ZipFixture("deflated_and_stored.zip");
    // The end record closes the archive, so even a cut of one byte has to make the directory
    // unreadable.
    for (size_t size = 0; size < archive.size(); ++size) {
        std::vector<ZipEntry> entries;
        ASSERT_FALSE(ReadZipDirectory(ByteRange{archive.data(), size}, &entries)) << size;
        EXPECT_TRUE(entries.empty());
    }
}

TEST(ZipWrittenByZip, DamagedStoredByteFailsOnlyItsEntry)
{
    Bytes archive = ZipFixture("deflated_and_stored.zip");
    Bytes values = AllByteValues();
    // Two entries hold these 256 values uncompressed. The search finds the earlier copy, which
    // belongs to entries[1].
    auto first = std::search(archive.begin(), archive.end(), values.begin(), values.end());
    ASSERT_NE(first, archive.end());
    // Turns the value 0x64 into 0x9B and leaves all sizes as they were, so only the CRC can reveal
    // it.
    first[100] ^= 0xFF;
    std::vector<ZipEntry> entries = Directory(archive);
    ZipExtractResult result;
    EXPECT_TRUE(Extract(archive, entries[1], &result).empty());
    EXPECT_EQ(result, kZipCrcMismatch);
    EXPECT_EQ(ExtractOk(archive, entries[2]), values);
}

TEST(ZipCrafted, StoredEntriesAndEmptyArchive)
{
    Crafted zip = CraftedZip(kTwoItems, "a comment");
    std::vector<ZipEntry> entries = Directory(zip.bytes);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, "b/c.bin");
    EXPECT_EQ(entries[1].localHeaderOffset, zip.localHeaders[1]);
    EXPECT_EQ(ExtractOk(zip.bytes, entries[0]), Text("hello"));
    EXPECT_EQ(ExtractOk(zip.bytes, entries[1]), (Bytes{0, 1, 2, 3}));

    // An entry of no bytes is extracted into a buffer of size 0, whose data pointer may be null.
    // An archive of no entries is a bare end record, and reading it succeeds with an empty list.
    Crafted empty = CraftedZip({{"empty", {}}});
    EXPECT_TRUE(ExtractOk(empty.bytes, Directory(empty.bytes)[0]).empty());
    EXPECT_TRUE(Directory(CraftedZip({}).bytes).empty());
}

struct DirectoryCase {
    const char *name;
    // Edits the finished archive before its directory is read.
    std::function<void(Crafted *)> damage;
    bool readable;
};

// Offsets from the end record's signature.
const size_t kCountField = 10, kDirectorySizeField = 12, kDirectoryOffsetField = 16, kCommentLengthField = 20;

// Each case edits one thing in the kTwoItems archive. The padding cases mark how far back the
// search goes: 0xFFFF bytes, the longest comment a 16-bit length can state, still read, and one
// more does not. They also show that bytes not covered by the comment length are accepted. A count
// of 1 for two records reads, whereas a count of 3 fails.
std::vector<DirectoryCase> DirectoryCases()
{
    return {
        {"count past the directory", [](Crafted *z) { PutLe16(&z->bytes, z->endRecord + kCountField, 3); }, false},
        {"directory shorter than its records",
         [](Crafted *z) {
             // 185 - 81 - 1 = 103, one byte less than the two records take, so the last name loses
             // its final byte.
             PutLe32(&z->bytes, z->endRecord + kDirectorySizeField,
                     uint32_t(z->endRecord - z->directoryRecords[0] - 1));
         },
         false},
        {"directory size past the file",
         [](Crafted *z) { PutLe32(&z->bytes, z->endRecord + kDirectorySizeField, uint32_t(z->bytes.size())); }, false},
        {"directory offset past the file",
         [](Crafted *z) { PutLe32(&z->bytes, z->endRecord + kDirectoryOffsetField, 0x7FFFFFF0); }, false},
        {"name longer than the directory", [](Crafted *z) { PutLe16(&z->bytes, z->directoryRecords[1] + 28, 200); },
         false},
        {"record signature broken", [](Crafted *z) { z->bytes[z->directoryRecords[0]] = 'X'; }, false},
        {"spanned over disks", [](Crafted *z) { PutLe16(&z->bytes, z->endRecord + 4, 1); }, false},
        {"end record signature broken", [](Crafted *z) { z->bytes[z->endRecord + 1] = 'X'; }, false},
        {"comment longer than the file", [](Crafted *z) { PutLe16(&z->bytes, z->endRecord + kCommentLengthField, 50); },
         false},
        {"end record 64 KiB before the end", [](Crafted *z) { z->bytes.resize(z->bytes.size() + 0xFFFF, ' '); }, true},
        {"end record further back", [](Crafted *z) { z->bytes.resize(z->bytes.size() + 0x10000, ' '); }, false},
        {"count below the records", [](Crafted *z) { PutLe16(&z->bytes, z->endRecord + kCountField, 1); }, true},
    };
}

class ZipDirectoryDamage : public testing::TestWithParam<DirectoryCase> {};

TEST_P(ZipDirectoryDamage, ReadsOnlyAWholeDirectory)
{
    Crafted zip = CraftedZip(kTwoItems);
    GetParam().damage(&zip);
    std::vector<ZipEntry> entries;
    EXPECT_EQ(ReadZipDirectory(Range(zip.bytes), &entries), GetParam().readable);
    // A failed read must hand back no partial list, even when two good records come before a
    // missing third.
    EXPECT_EQ(entries.empty(), !GetParam().readable);
}

// CaseName turns every character that is not a letter or digit into an underscore, and gtest needs
// the results to be unique, so names must differ in more than punctuation.
INSTANTIATE_TEST_SUITE_P(Zip, ZipDirectoryDamage, testing::ValuesIn(DirectoryCases()), CaseName<DirectoryCase>);

struct ExtractCase {
    const char *name;
    // Runs after the directory was read. Changes to the entry act like a wrong directory record;
    // changes to the archive reach the local header.
    std::function<void(Crafted *, ZipEntry *)> damage;
    ZipExtractResult result;
};

// The cases also fix which check wins. A compressed size of 0xFFFFFFFF, the ZIP64 marker, must
// give kZipUnsupported although it also runs past the file and differs from the original size. In
// "sizes past the file" both sizes are equal, so the mismatch rule cannot be the cause. Read as
// deflate, "hello" opens a stored block whose length and its complement disagree, hence
// kZipDamaged.
std::vector<ExtractCase> ExtractCases()
{
    return {
        {"sizes past the file",
         [](Crafted *z, ZipEntry *e) { e->compressedSize = e->originalSize = uint32_t(z->bytes.size()); }, kZipDamaged},
        {"local header past the file",
         [](Crafted *z, ZipEntry *e) { e->localHeaderOffset = uint32_t(z->bytes.size()); }, kZipDamaged},
        {"local signature broken", [](Crafted *z, ZipEntry *) { z->bytes[0] = 'X'; }, kZipDamaged},
        {"local name length past the file", [](Crafted *z, ZipEntry *) { PutLe16(&z->bytes, 26, 0xFFFF); },
         kZipDamaged},
        {"stored sizes differ", [](Crafted *, ZipEntry *e) { e->compressedSize -= 1; }, kZipDamaged},
        {"bad CRC", [](Crafted *, ZipEntry *e) { e->crc ^= 1; }, kZipCrcMismatch},
        {"unsupported method", [](Crafted *, ZipEntry *e) { e->method = 12; }, kZipUnsupported},
        {"encrypted", [](Crafted *, ZipEntry *e) { e->flags |= 1; }, kZipUnsupported},
        {"64-bit sizes", [](Crafted *, ZipEntry *e) { e->compressedSize = 0xFFFFFFFF; }, kZipUnsupported},
        {"stored as deflated", [](Crafted *, ZipEntry *e) { e->method = kZipDeflated; }, kZipDamaged},
    };
}

class ZipExtractDamage : public testing::TestWithParam<ExtractCase> {};

TEST_P(ZipExtractDamage, WritesNothing)
{
    Crafted zip = CraftedZip(kTwoItems);
    ZipEntry entry = Directory(zip.bytes)[0];
    GetParam().damage(&zip, &entry);
    // Larger than the original size in every case, so kZipBufferTooSmall cannot hide the result
    // under test.
    Bytes buffer(4096);
    size_t written = 1;
    EXPECT_EQ(ExtractZipEntry(Range(zip.bytes), entry, buffer.data(), buffer.size(), &written), GetParam().result);
    EXPECT_EQ(written, 0u);
}

INSTANTIATE_TEST_SUITE_P(Zip, ZipExtractDamage, testing::ValuesIn(ExtractCases()), CaseName<ExtractCase>);

TEST(ZipDeflatedSizes, DeclaredSizeMustBeTheStreamsOwn)
{
    Bytes archive = ZipFixture("deflated_and_stored.zip");
    ZipEntry notes = Directory(archive)[0];
    // One less leaves a byte of the stream without room; one more leaves the stream a byte short.
    // Extract sizes its buffer by the declared value, so the buffer agrees with the wrong size and
    // the mismatch has to be found in the stream.
    for (int change : {-1, 1}) {
        SCOPED_TRACE(change);
        ZipEntry declared = notes;
        declared.originalSize += change;
        ZipExtractResult result;
        EXPECT_TRUE(Extract(archive, declared, &result).empty());
        EXPECT_EQ(result, kZipDamaged);
    }
    ZipEntry cut = notes;
    // The original size stays right, so the failure comes from the missing half of the compressed
    // data.
    cut.compressedSize /= 2;
    ZipExtractResult result;
    Extract(archive, cut, &result);
    EXPECT_EQ(result, kZipDamaged) << "stream cut short";
}

TEST(ZipBuffer, SmallerThanTheEntryIsRefused)
{
    Crafted zip = CraftedZip(kTwoItems);
    ZipEntry entry = Directory(zip.bytes)[0];
    // Four bytes for the five of "hello".
    Bytes buffer(entry.originalSize - 1);
    size_t written = 1;
    EXPECT_EQ(ExtractZipEntry(Range(zip.bytes), entry, buffer.data(), buffer.size(), &written), kZipBufferTooSmall);
    EXPECT_EQ(written, 0u);
    // The filler shows where writing stops: of 15 bytes the first five become "hello", and the one
    // at index 5 must still be 0xEE.
    Bytes larger(entry.originalSize + 10, 0xEE);
    EXPECT_EQ(ExtractZipEntry(Range(zip.bytes), entry, larger.data(), larger.size(), &written), kZipExtracted);
    EXPECT_EQ(written, entry.originalSize);
    EXPECT_EQ(larger[entry.originalSize], 0xEE) << "nothing past the entry";
}

}  // namespace
