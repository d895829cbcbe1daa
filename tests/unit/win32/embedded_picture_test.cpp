// Embedded pictures of files made by real writers, read through the bass.dll
// stand-in the way the picture search reads them, down to the bytes in the picture's stream.
#include "art/tags/embedded_picture.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "art/art_source.h"
#include "art/memory_stream.h"
#include "link/bass_api.h"
#include "tests/unit/win32/fixture_files.h"

namespace {

class EmbeddedPicture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FixturesFound());
        bass_ = LoadLibraryW(L"bass.dll");
        ASSERT_NE(bass_, nullptr);
        ASSERT_EQ(BindBass(), 1);
    }
    void TearDown() override
    {
        UseBassTable(BassApiTable{});
        if (bass_) FreeLibrary(bass_);
    }
    DWORD Open(const std::wstring &path, bool unicode = true)
    {
        if (unicode) return Bass().StreamCreateFile(FALSE, path.c_str(), 0, 0, kBassUnicode);
        std::string ansi(path.begin(), path.end());
        return Bass().StreamCreateFile(FALSE, ansi.c_str(), 0, 0, 0);
    }
    HMODULE bass_ = nullptr;
};

std::vector<uint8_t> StreamBytes(IStream *stream)
{
    std::vector<uint8_t> bytes;
    if (!stream) return bytes;
    STATSTG stat = {};
    stream->Stat(&stat, STATFLAG_NONAME);
    bytes.resize(size_t(stat.cbSize.QuadPart));
    LARGE_INTEGER origin = {};
    stream->Seek(origin, STREAM_SEEK_SET, nullptr);
    ULONG read = 0;
    stream->Read(bytes.data(), ULONG(bytes.size()), &read);
    bytes.resize(read);
    return bytes;
}

// Of several pictures of the winning kind the front cover is taken (expected/*.front.bin).
TEST_F(EmbeddedPicture, RealWritersFrontCoverOfTheWinningKind)
{
    struct {
        const char *file;
        PictureKind kind;
        const char *expected;
    } cases[] = {
        {"ffmpeg_id3v23_apic.mp3", kPictureApic, "front"},
        {"ffmpeg_id3v24_apic.mp3", kPictureApic, "front"},
        {"mutagen_two_apic_back_first.mp3", kPictureApic, "front"},
        {"eyed3_v24_back_then_front.mp3", kPictureApic, "front"},
        {"ffmpeg_id3_chunk.aiff", kPictureApic, "front"},
        {"mutagen_id3_chunk.wav", kPictureApic, "front"},
        {"metaflac_one_picture.flac", kPictureFlac, "front"},
        {"metaflac_back_then_front.flac", kPictureFlac, "front"},
        {"mutagen_ape_cover.mp3", kPictureApe, "ape"},
        {"apic_and_ape.mp3", kPictureApic, "apic"},
        {"ffmpeg_covr.m4a", kPictureMp4, "covr"},
        {"atomicparsley_covr.m4a", kPictureMp4, "covr"},
        {"mutagen_two_covr.m4a", kPictureMp4, "covr"},
        {"opusenc_picture.opus", kPictureOgg, "comment"},
        {"mutagen_vorbis_back_then_front.ogg", kPictureOgg, "comment"},
        {"mutagen_vorbis_large_cover.ogg", kPictureOgg, "comment"},
        {"vorbiscomment_coverart.ogg", kPictureOgg, "comment"},
        {"mutagen_dsf_back_then_front.dsf", kPictureApic, "front"},
        {"crafted_id3v22_back_then_front.mp3", kPictureApic, "front"},
        {"mutagen_asf_large_back_then_front.wma", kPictureAsf, "front"},
        {"mutagen_asf_large_cover.wma", kPictureAsf, "front"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        DWORD channel = Open(FixtureFolder() + Widen(c.file));
        ASSERT_NE(channel, 0u);
        PictureData *picture = ExtractEmbeddedPicture(channel);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(GetPictureKind(picture), c.kind);
        ASSERT_NE(GetPictureBytes(picture), nullptr);
        OwnedStream stream = CopyIntoStream(GetPictureBytes(picture), GetPictureLength(picture));
        ASSERT_NE(stream.get(), nullptr);
        FreePictureData(picture);
        Bass().StreamFree(channel);
        std::vector<uint8_t> expected = Expected(std::string(c.file) + "." + c.expected + ".bin");
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(StreamBytes(stream.get()), expected);
    }
}

TEST_F(EmbeddedPicture, Mp4OpensByTheChannelsOwnKindOfName)
{
    TempFolder temp;
    std::vector<uint8_t> file = ReadFileBytes(FixtureFolder() + L"ffmpeg_covr.m4a");
    std::vector<uint8_t> expected = Expected("ffmpeg_covr.m4a.covr.bin");
    struct {
        const wchar_t *name;
        bool unicode;
    } names[] = {{L"カバー アート.m4a", true}, {L"plain name.m4a", false}};
    for (const auto &n : names) {
        std::wstring path = temp.path + n.name;
        ASSERT_TRUE(WriteFileBytes(path, file));
        DWORD channel = Open(path, n.unicode);
        ASSERT_NE(channel, 0u);
        PictureData *picture = ExtractEmbeddedPicture(channel);
        EXPECT_EQ(GetPictureKind(picture), kPictureMp4);
        ASSERT_NE(GetPictureBytes(picture), nullptr);
        const uint8_t *bytes = static_cast<const uint8_t *>(GetPictureBytes(picture));
        EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + GetPictureLength(picture)), expected);
        FreePictureData(picture);
        Bass().StreamFree(channel);
    }
}

// Only a track whose file name can be an MP4 file's is read for an MP4 cover.
TEST_F(EmbeddedPicture, Mp4CoverOnlyFromAFileNamedAsOne)
{
    TempFolder temp;
    std::vector<uint8_t> file = ReadFileBytes(FixtureFolder() + L"ffmpeg_covr.m4a");
    const struct {
        const wchar_t *name;
        bool read;
    } cases[] = {
        {L"song.M4A", true},  {L"book.m4b", true},      {L"video.mp4", true},
        {L"song.mp3", false}, {L"song.m4a.bak", false}, {L"song", false},
    };
    for (const auto &c : cases) {
        std::wstring path = temp.path + c.name;
        ASSERT_TRUE(WriteFileBytes(path, file));
        DWORD channel = Open(path);
        ASSERT_NE(channel, 0u);
        PictureData *picture = ExtractEmbeddedPicture(channel);
        EXPECT_EQ(GetPictureKind(picture), c.read ? kPictureMp4 : kPictureNone)
            << std::string(c.name, c.name + wcslen(c.name));
        FreePictureData(picture);
        Bass().StreamFree(channel);
        DeleteFileW(path.c_str());
    }
}

// For a cover the value is a file name, a NUL and the picture bytes.
struct ApeItem {
    std::string key;
    std::string value;
};

// Lowest byte first: 2000 is 0x7D0 and goes out as D0 07 00 00.
void PutLe32(std::vector<uint8_t> &out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// A file of some audio-like bytes ending in an APEv2 tag of binary items.
std::vector<uint8_t> FileWithApeTag(const std::vector<ApeItem> &items)
{
    std::vector<uint8_t> file(256, 0x55);
    std::vector<uint8_t> tag;
    for (const ApeItem &item : items) {
        PutLe32(tag, uint32_t(item.value.size()));
        PutLe32(tag, 2);  // binary item
        tag.insert(tag.end(), item.key.begin(), item.key.end());
        tag.push_back(0);
        tag.insert(tag.end(), item.value.begin(), item.value.end());
    }
    const char footer[] = "APETAGEX";
    tag.insert(tag.end(), footer, footer + 8);
    PutLe32(tag, 2000);
    // The size field counts the items and the 32-byte footer. With 40 bytes of items the tag is 52
    // long here, after the 8-byte mark and 4-byte version, and 52 - 8 + 32 - 4 = 72. The sum
    // depends on this place in the order.
    PutLe32(tag, uint32_t(tag.size() - 8 + 32 - 4));
    PutLe32(tag, uint32_t(items.size()));
    PutLe32(tag, 0);
    // Eight reserved bytes bring the footer to its 32 bytes.
    tag.insert(tag.end(), 8, 0);
    file.insert(file.end(), tag.begin(), tag.end());
    return file;
}

TEST_F(EmbeddedPicture, ApeCoverItemRules)
{
    const std::string picture("\xFF\xD8picture\x00bytes", 15);
    struct {
        const char *what;
        std::vector<ApeItem> items;
        bool found;
        std::string bytes;
    } cases[] = {
        {"key in capitals", {{"COVER ART (FRONT)", "a.jpg" + std::string(1, '\0') + picture}}, true, picture},
        {"back cover passed over",
         {{"Cover Art (back)", "b.jpg" + std::string(1, '\0') + "back"},
          {"Cover Art (front)", "f.jpg" + std::string(1, '\0') + picture}},
         true,
         picture},
        {"only a back cover", {{"Cover Art (back)", "b.jpg" + std::string(1, '\0') + "back"}}, false, ""},
        {"name and its NUL only is no picture", {{"Cover Art (front)", "f.jpg" + std::string(1, '\0')}}, false, ""},
        {"no NUL within the value", {{"Cover Art (front)", "f.jpg-without-end"}}, false, ""},
    };
    TempFolder temp;
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring path = temp.path + L"ape" + std::to_wstring(n++) + L".mp3";
        ASSERT_TRUE(WriteFileBytes(path, FileWithApeTag(c.items)));
        DWORD channel = Open(path);
        ASSERT_NE(channel, 0u);
        PictureData *found = ExtractEmbeddedPicture(channel);
        EXPECT_EQ(found != nullptr, c.found);
        if (found) {
            EXPECT_EQ(GetPictureKind(found), kPictureApe);
            EXPECT_EQ(GetPictureLength(found), c.bytes.size());
            const char *bytes = static_cast<const char *>(GetPictureBytes(found));
            ASSERT_NE(bytes, nullptr);
            EXPECT_EQ(std::string(bytes, GetPictureLength(found)), c.bytes);
        }
        FreePictureData(found);
        Bass().StreamFree(channel);
    }
}

TEST_F(EmbeddedPicture, NothingWithoutAChannelOrAPicture)
{
    EXPECT_EQ(ExtractEmbeddedPicture(0), nullptr);
    TempFolder temp;
    std::wstring plain = temp.path + L"no tags.mp3";
    ASSERT_TRUE(WriteFileBytes(plain, std::vector<uint8_t>(64, 0x55)));
    DWORD channel = Open(plain);
    ASSERT_NE(channel, 0u);
    EXPECT_EQ(ExtractEmbeddedPicture(channel), nullptr);
    Bass().StreamFree(channel);
    EXPECT_EQ(GetPictureKind(nullptr), kPictureNone);
    EXPECT_EQ(GetPictureBytes(nullptr), nullptr);
    EXPECT_EQ(GetPictureLength(nullptr), 0u);
    FreePictureData(nullptr);
}

// The Ogg picture is the fifth kind, tried after the MP4 cover; a damaged one is no
// picture, and the search goes on.
TEST_F(EmbeddedPicture, OggPictureIsTheFifthKindAndADamagedOneIsNone)
{
    EXPECT_EQ(EmbeddedArtSource(kPictureOgg), 1283u);
    std::vector<uint8_t> file = ReadFileBytes(FixtureFolder() + L"opusenc_picture.opus");
    const char key[] = "METADATA_BLOCK_PICTURE=";
    auto comment = std::search(file.begin(), file.end(), key, key + sizeof key - 1);
    ASSERT_NE(comment, file.end());
    auto value = comment + (sizeof key - 1);
    TempFolder temp;
    struct {
        const char *what;
        char firstCharacter;
        bool found;
    } cases[] = {{"as written", char(*value), true}, {"a character outside base64", '*', false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        *value = uint8_t(c.firstCharacter);
        std::wstring path = temp.path + L"cover.opus";
        ASSERT_TRUE(WriteFileBytes(path, file));
        DWORD channel = Open(path);
        ASSERT_NE(channel, 0u);
        PictureData *picture = ExtractEmbeddedPicture(channel);
        EXPECT_EQ(picture != nullptr, c.found);
        EXPECT_EQ(GetPictureKind(picture), c.found ? kPictureOgg : kPictureNone);
        FreePictureData(picture);
        Bass().StreamFree(channel);
    }
}

// A DSF or ASF file is read for its picture only when its name can be one's, by the
// channel's own kind of name; its contents decide no more than that.
TEST_F(EmbeddedPicture, DsfAndAsfReadOnlyFromFilesNamedAsThem)
{
    EXPECT_EQ(EmbeddedArtSource(kPictureAsf), 1539u);
    const struct {
        const char *fixture;
        const wchar_t *name;
        bool unicode;
        PictureKind kind;
    } cases[] = {
        {"mutagen_dsf_back_then_front.dsf", L"ディスク.dsf", true, kPictureApic},
        {"mutagen_dsf_back_then_front.dsf", L"plain name.DSF", false, kPictureApic},
        {"mutagen_dsf_back_then_front.dsf", L"song.dff", true, kPictureNone},
        {"mutagen_dsf_back_then_front.dsf", L"song.dsf.bak", true, kPictureNone},
        {"mutagen_dsf_back_then_front.dsf", L"song.wma", true, kPictureNone},
        {"mutagen_asf_large_cover.wma", L"ウィンドウズ.wma", true, kPictureAsf},
        {"mutagen_asf_large_cover.wma", L"plain name.WMA", false, kPictureAsf},
        {"mutagen_asf_large_cover.wma", L"song.asf", true, kPictureAsf},
        {"mutagen_asf_large_cover.wma", L"video.wmv", true, kPictureAsf},
        {"mutagen_asf_large_cover.wma", L"song.mp3", true, kPictureNone},
        {"mutagen_asf_large_cover.wma", L"song.dsf", true, kPictureNone},
        {"mutagen_asf_large_cover.wma", L"song", true, kPictureNone},
    };
    TempFolder temp;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fixture << " as " << std::string(c.name, c.name + wcslen(c.name)));
        std::wstring path = temp.path + c.name;
        ASSERT_TRUE(WriteFileBytes(path, ReadFileBytes(FixtureFolder() + Widen(c.fixture))));
        DWORD channel = Open(path, c.unicode);
        ASSERT_NE(channel, 0u);
        PictureData *picture = ExtractEmbeddedPicture(channel);
        EXPECT_EQ(GetPictureKind(picture), c.kind);
        if (picture) {
            const uint8_t *bytes = static_cast<const uint8_t *>(GetPictureBytes(picture));
            ASSERT_NE(bytes, nullptr);
            EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + GetPictureLength(picture)),
                      Expected(std::string(c.fixture) + ".front.bin"));
        }
        FreePictureData(picture);
        Bass().StreamFree(channel);
        DeleteFileW(path.c_str());
    }
}

// Another program holding the file open for reading, and letting others only read it,
// does not keep the band from its picture.
TEST_F(EmbeddedPicture, DsfAndAsfFilesAreReadSharedAndReadOnly)
{
    for (const char *fixture : {"mutagen_dsf_back_then_front.dsf", "mutagen_asf_large_back_then_front.wma"}) {
        SCOPED_TRACE(fixture);
        std::wstring path = FixtureFolder() + Widen(fixture);
        HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        DWORD channel = Open(path);
        ASSERT_NE(channel, 0u);
        PictureData *picture = ExtractEmbeddedPicture(channel);
        EXPECT_NE(GetPictureBytes(picture), nullptr);
        FreePictureData(picture);
        Bass().StreamFree(channel);
        CloseHandle(held);
    }
}

// A picture whose length runs past its value is no picture, and the next one is taken:
// here the back cover of over 64 KB in the Metadata Library.
TEST_F(EmbeddedPicture, DamagedAsfPictureGivesWayToTheNext)
{
    std::vector<uint8_t> file = ReadFileBytes(FixtureFolder() + L"mutagen_asf_large_back_then_front.wma");
    const char frontFields[] = "i\0m\0a\0g\0e\0/\0j\0p\0e\0g\0\0\0f\0r\0o\0n\0t\0\0";
    auto fields = std::search(file.begin(), file.end(), frontFields, frontFields + sizeof frontFields);
    ASSERT_NE(fields, file.end());
    // The picture's 32-bit length comes just before its MIME type.
    std::fill(fields - 4, fields, uint8_t(0xFF));
    TempFolder temp;
    std::wstring path = temp.path + L"damaged.wma";
    ASSERT_TRUE(WriteFileBytes(path, file));
    DWORD channel = Open(path);
    ASSERT_NE(channel, 0u);
    PictureData *found = ExtractEmbeddedPicture(channel);
    EXPECT_EQ(GetPictureKind(found), kPictureAsf);
    EXPECT_NE(GetPictureBytes(found), nullptr);
    EXPECT_GT(GetPictureLength(found), 64u * 1024);
    FreePictureData(found);
    Bass().StreamFree(channel);
}

}  // namespace
