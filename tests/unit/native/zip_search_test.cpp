// The plug-in's search for a root entry and its extraction, against the fake
// archive library that the zip listing fuzzer drives (fuzz/fake_unzip.h).
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "art/picture_names.h"
#include "art/zip/zip_extract.h"
#include "art/zip/zip_find.h"
#include "fuzz/fake_unzip.h"
#include "tests/unit/native/fixture_files.h"

namespace {

const unsigned kWestern = 1252, kJapanese = 932, kTraditionalChinese = 950;

TEST(ZipRootName, WhatTheCommandLineCannotCarryByCodePage)
{
    const struct {
        const char *what;
        const char *name;
        unsigned codePage;
        bool root;
    } cases[] = {
        {"plain", "cover.jpg", kWestern, true},
        {"plain, 932", "cover.jpg", kJapanese, true},
        {"slash folder", "art/cover.jpg", kWestern, false},
        {"backslash folder", "art\\cover.jpg", kWestern, false},
        {"backslash folder, 932", "art\\cover.jpg", kJapanese, false},
        {"parent by backslash", "..\\evil.jpg", kWestern, false},
        {"drive and backslash", "C:\\evil.jpg", kWestern, false},
        {"drive without separator", "C:evil.jpg", kJapanese, false},
        {"stream colon", "cover.jpg:hidden", kWestern, false},
        {"leading double backslash", "\\\\server\\share.jpg", kJapanese, false},
        {"double quote", "a\"b.jpg", kWestern, false},
        // Shift_JIS: 表 is 95 5C, ソ is 83 5C, 能 is 94 5C; the 5C is their second byte.
        {"表紙.jpg in 932", "\x95\x5C\x8E\x86.jpg", kJapanese, true},
        {"ソ.jpg in 932", "\x83\x5C.jpg", kJapanese, true},
        {"the same bytes in 1252 hold a backslash", "\x83\x5C.jpg", kWestern, false},
        {"能/x.jpg in 932: the slash still counts", "\x94\x5C/x.jpg", kJapanese, false},
        {"a folder after a double-byte name in 932", "\x95\x5C\\x.jpg", kJapanese, false},
        {"half-width katakana is one byte in 932", "\xB1\\x.jpg", kJapanese, false},
        {"a lead byte cut off by the end", "x.jpg\x83", kJapanese, true},
        {"a quote after a lead byte still ends the name", "\x83\" -d x.jpg", kJapanese, false},
        {"a slash after a lead byte still counts", "\x83/x.jpg", kJapanese, false},
        {"a colon after a lead byte still counts", "\x83:x.jpg", kTraditionalChinese, false},
        {"許.jpg in 950", "\xB3\x5C.jpg", kTraditionalChinese, true},
        {"UTF-8 never holds an ASCII byte inside a character", "\xE8\xA1\xA8.jpg", 65001, true},
        {"a dash first reads as an option", "-d.jpg", kWestern, false},
        {"a dash first, 932", "-d.jpg", kJapanese, false},
        {"a dash within", "a-d.jpg", kWestern, true},
        {"a star", "a*.jpg", kWestern, false},
        {"a question mark", "b?.jpg", kWestern, false},
        {"a star after a lead byte still counts", "\x83*.jpg", kJapanese, false},
        {"a question mark after a lead byte still counts", "\x83?.jpg", kJapanese, false},
        {"brackets are written as sets of their own", "[Disc 1].jpg", kWestern, true},
        // Shift_JIS: ー is 81 5B, its second byte a "[".
        {"ー.jpg in 932", "\x81\x5B.jpg", kJapanese, true},
    };
    for (const auto &c : cases) EXPECT_EQ(IsRootEntryName(c.name, c.codePage), c.root) << c.what;
}

const uint8_t kHeapRefuses = 0x02;
const unsigned kCodePageBits[] = {1252, 932, 950, 65001};

struct FakeEntry {
    std::string name;
    Bytes content;
    uint8_t answer = 0;
    uint32_t size = ~0u, compressed = ~0u, written = ~0u;  // ~0u: the content's size
};

void Append32(Bytes *out, uint32_t value)
{
    for (int i = 0; i < 4; ++i) out->push_back(uint8_t(value >> (8 * i)));
}

void Append16(Bytes *out, size_t value)
{
    out->push_back(uint8_t(value));
    out->push_back(uint8_t(value >> 8));
}

// The fake library's input: the world byte, the extraction's answer, then the entries.
Bytes Listing(std::initializer_list<FakeEntry> entries, unsigned codePage = kWestern, uint8_t flags = 0,
              uint8_t extractAnswer = 0)
{
    uint8_t pageBits = 0;
    while (kCodePageBits[pageBits] != codePage) ++pageBits;
    Bytes input = {uint8_t(flags | pageBits << 2), extractAnswer};
    for (const FakeEntry &entry : entries) {
        uint32_t contentSize = uint32_t(entry.content.size());
        input.push_back(entry.answer);
        Append32(&input, entry.size == ~0u ? contentSize : entry.size);
        Append32(&input, entry.compressed == ~0u ? contentSize : entry.compressed);
        Append32(&input, entry.written == ~0u ? contentSize : entry.written);
        Append16(&input, entry.name.size());
        input.insert(input.end(), entry.name.begin(), entry.name.end());
        Append16(&input, entry.content.size());
        input.insert(input.end(), entry.content.begin(), entry.content.end());
    }
    return input;
}

const char kArchive[] = "C:\\music\\album.zip";
Bytes Kept;

bool KeepAll(const void *bytes, uint32_t count)
{
    const uint8_t *begin = static_cast<const uint8_t *>(bytes);
    Kept.assign(begin, begin + count);
    return true;
}

bool RefuseAll(const void *, uint32_t)
{
    return false;
}

// The name of the first root entry the walk offers that matches the picture name pattern, or "" when none.
std::string Found(const Bytes &input, const char *pattern)
{
    unsigned codePage = 0;
    const UnzipSeam &unzip = StartFakeUnzip(ByteRange{input.data(), input.size()}, &codePage);
    std::string found;
    WalkZipRoot(unzip, kArchive, codePage, [&](const UnzipRecord &record) {
        if (MatchesPictureName(pattern, record.Name())) found = record.Name();
        return found.empty();
    });
    EXPECT_TRUE(FakeUnzipBalanced()) << "the archive is closed";
    return found;
}

TEST(ZipSearch, TakesTheFirstRootEntryTheLibraryLists)
{
    Bytes picture = {1, 2, 3};
    const struct {
        const char *what;
        Bytes input;
        const char *pattern;
        const char *found;
    } cases[] = {
        {"sub-folder entry first", Listing({{"disc1/cover.jpg", picture}, {"cover.jpg", picture}}), "cover.jpg",
         "cover.jpg"},
        {"only in a sub-folder", Listing({{"art/folder.jpg", picture}}), "folder.jpg", ""},
        {"backslash names passed over",
         Listing({{"art\\a.jpg", picture}, {"..\\b.jpg", picture}, {"C:\\c.jpg", picture}, {"z.jpg", picture}}),
         "*.jpg", "z.jpg"},
        {"listing order, not name order", Listing({{"b.jpg", picture}, {"a.jpg", picture}}), "*.jpg", "b.jpg"},
        {"names read as an option or with wildcards passed over",
         Listing({{"-d.jpg", picture}, {"a*.jpg", picture}, {"b?.jpg", picture}, {"e.jpg", picture}}), "*.jpg",
         "e.jpg"},
        {"a double-byte name ending in 5C, in 932", Listing({{"\x95\x5C.jpg", picture}}, kJapanese), "*.jpg",
         "\x95\x5C.jpg"},
        {"the same name in 1252", Listing({{"\x95\x5C.jpg", picture}}, kWestern), "*.jpg", ""},
        {"an answer neither 0 nor -1 describes an entry", Listing({{"cover.png", picture, 7}}), "cover.png",
         "cover.png"},
        {"the listing ends before the root entry", Listing({{"x/a.jpg", picture}, {"a.jpg", picture, 0xFF}}), "*.jpg",
         ""},
        {"the archive does not open", Listing({{"cover.jpg", picture}}, kWestern, 0x01), "cover.jpg", ""},
    };
    for (const auto &c : cases) EXPECT_EQ(Found(c.input, c.pattern), c.found) << c.what;
}

TEST(ZipSearch, NameFillingTheRecordIsCutAtItsField)
{
    std::string name = std::string(600, 'x') + ".jpg";
    std::string found = Found(Listing({{name, {1}}}), "*");
    EXPECT_EQ(found, name.substr(0, kUnzipRecordNameCapacity - 1));
}

struct Extraction {
    bool result;
    Bytes kept;
    std::string command;
};

Extraction Extract(const Bytes &input, ZipBytesSink keep = KeepAll)
{
    unsigned codePage = 0;
    const UnzipSeam &unzip = StartFakeUnzip(ByteRange{input.data(), input.size()}, &codePage);
    UnzipRecord record;
    bool any = false;
    WalkZipRoot(unzip, kArchive, codePage, [&](const UnzipRecord &root) {
        record = root;
        any = true;
        return false;
    });
    EXPECT_TRUE(any);
    Kept.clear();
    Extraction extraction;
    extraction.result = ExtractZipEntry(unzip, kArchive, record, codePage, keep);
    extraction.kept = Kept;
    extraction.command = FakeUnzipLastCommand();
    EXPECT_TRUE(FakeUnzipBalanced()) << "the buffer is released";
    return extraction;
}

TEST(ZipExtraction, HandsOnWhatTheLibraryWroteWithinTheBuffer)
{
    Bytes jpeg = Expected("ffmpeg_id3v23_apic.mp3.apic.bin");
    Extraction whole = Extract(Listing({{"cover.jpg", jpeg}}));
    EXPECT_TRUE(whole.result);
    EXPECT_EQ(whole.kept, jpeg);
    EXPECT_EQ(whole.command, "--i -qq \"C:\\music\\album.zip\" \"cover.jpg\"");

    FakeEntry overReported = {"cover.jpg", jpeg};
    overReported.written = 0xFFFFFFFF;
    EXPECT_EQ(Extract(Listing({overReported})).kept, jpeg) << "a count past the buffer is cut to it";

    FakeEntry short_ = {"cover.jpg", jpeg};
    short_.written = 10;
    EXPECT_EQ(Extract(Listing({short_})).kept, Bytes(jpeg.begin(), jpeg.begin() + 10));
}

// The command line as the band writes it for an entry pattern.
std::string CommandFor(const std::string &pattern)
{
    return "--i -qq \"C:\\music\\album.zip\" \"" + pattern + "\"";
}

// Shift_JIS: サ 83 54, ー 81 5B, ク 83 4E, ル 83 8B, ア 83 41, バ 83 6F, ム 83 80; Big5: 久 A4 5B.
const char kCircleAlbum[] = "[\x83\x54\x81\x5B\x83\x4E\x83\x8B] \x83\x41\x83\x8B\x83\x6F\x83\x80.jpg";

TEST(ZipExtraction, NamesTheEntryAloneWithEachBracketASetOfItsOwn)
{
    const Bytes picture = {1, 2, 3}, other = {4, 5, 6};
    const struct {
        const char *what;
        unsigned codePage;
        std::string name;
        std::string pattern;
        std::string other;  // listed after the entry: a name that the entry's name, read as a pattern, matches
    } cases[] = {
        {"no bracket", kWestern, "cover.jpg", "cover.jpg", ""},
        {"[Disc 1].jpg", kWestern, "[Disc 1].jpg", "[[]Disc 1].jpg", "D.jpg"},
        {"two sets", kWestern, "a[1][2].jpg", "a[[]1][[]2].jpg", "a12.jpg"},
        {"a closing bracket stays as it is", kWestern, "]x[.jpg", "]x[[].jpg", ""},
        {"[サークル] アルバム.jpg in 932: the 5B of ー is no bracket", kJapanese, kCircleAlbum,
         "[[]\x83\x54\x81\x5B\x83\x4E\x83\x8B] \x83\x41\x83\x8B\x83\x6F\x83\x80.jpg",
         "\x83\x54 \x83\x41\x83\x8B\x83\x6F\x83\x80.jpg"},
        {"the same bytes in 1252 hold two brackets", kWestern, kCircleAlbum,
         "[[]\x83\x54\x81[[]\x83\x4E\x83\x8B] \x83\x41\x83\x8B\x83\x6F\x83\x80.jpg", ""},
        {"a bracket after a double-byte character in 932", kJapanese, "\x83\x8B[x].jpg", "\x83\x8B[[]x].jpg",
         "\x83\x8Bx.jpg"},
        {"a bracket after half-width katakana in 932", kJapanese, "\xB1[x].jpg", "\xB1[[]x].jpg", "\xB1x.jpg"},
        {"久[x].jpg in 950", kTraditionalChinese, "\xA4\x5B[x].jpg", "\xA4\x5B[[]x].jpg", "\xA4\x5Bx.jpg"},
        {"UTF-8", 65001, "[\xE8\xA1\xA8].jpg", "[[]\xE8\xA1\xA8].jpg", "\xA1.jpg"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FakeEntry entry = {c.name, picture};
        Extraction extraction =
            Extract(c.other.empty() ? Listing({entry}, c.codePage) : Listing({entry, {c.other, other}}, c.codePage));
        EXPECT_EQ(extraction.command, CommandFor(c.pattern));
        EXPECT_TRUE(extraction.result);
        EXPECT_EQ(extraction.kept, picture) << "the library extracts that entry";
    }
}

// The name of length bytes that begins with brackets "[".
std::string Bracketed(size_t length, size_t brackets)
{
    return std::string(brackets, '[') + std::string(length - brackets - 4, 'x') + ".jpg";
}

TEST(ZipExtraction, CommandLineThatOutgrowsTheLibraryBufferIsRefused)
{
    std::string longVowelMarks;
    for (int i = 0; i < 256; ++i) longVowelMarks += "\x81\x5B";
    const struct {
        const char *what;
        std::string name;
        unsigned codePage;
        bool fits;
    } cases[] = {
        {"1039 bytes", Bracketed(512, 248), kWestern, true},
        {"1040 bytes", Bracketed(511, 249), kWestern, false},
        {"256 ー in 932: no bracket among them", longVowelMarks, kJapanese, true},
        {"the same bytes in 1252: 256 brackets", longVowelMarks, kWestern, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Extraction extraction = Extract(Listing({{c.name, {1}}}, c.codePage));
        EXPECT_EQ(extraction.result, c.fits);
        EXPECT_EQ(extraction.command.empty(), !c.fits) << "the library is not called";
    }
}

TEST(ZipExtraction, FailuresKeepNothing)
{
    Bytes picture(100, 0x5A);
    FakeEntry empty = {"cover.jpg", {}};
    FakeEntry inflated = {"cover.jpg", picture};
    inflated.size = 16 << 20;
    inflated.compressed = 700;
    const struct {
        const char *what;
        Bytes input;
        bool refused;  // the sink refuses the bytes
    } cases[] = {
        {"size 0", Listing({empty}), false},
        {"more than deflate makes of its compressed size", Listing({inflated}), false},
        {"the heap refuses", Listing({{"cover.jpg", picture}}, kWestern, kHeapRefuses), false},
        {"the extraction answers 0x802B", Listing({{"cover.jpg", picture}}, kWestern, 0, 0x2B), false},
        {"the bytes are refused", Listing({{"cover.jpg", picture}}), true},
    };
    for (const auto &c : cases) {
        Extraction extraction = Extract(c.input, c.refused ? RefuseAll : KeepAll);
        EXPECT_FALSE(extraction.result) << c.what;
        if (!c.refused) EXPECT_TRUE(extraction.kept.empty()) << c.what;
    }
}

}  // namespace
