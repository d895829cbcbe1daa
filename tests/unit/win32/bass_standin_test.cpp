// The bass.dll stand-in, loaded from the test program's folder as the host loads
// it: the tags it serves from files made by real writers, its handle checks, its
// playback clock and its call log.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/bass/standin.h"
#include "link/bass_api.h"
#include "tests/support/program_folder.h"
#include "tests/unit/win32/fixture_files.h"

namespace {

const DWORD kNoSuchHandle = 0x7FFFFFF0;
const QWORD kDefaultLength = 180 * kStandInBytesPerSecond;

// Holds function pointers and nothing else, because SetUp walks the whole struct as an array of
// them. A new entry needs its own Bind call in SetUpTestSuite, or SetUp fails for every test.
struct StandInApi {
    BassApiTable bass;
    decltype(&StandIn_ChannelPlay) channelPlay;
    decltype(&StandIn_ChannelPause) channelPause;
    decltype(&StandIn_SetChannelLength) setChannelLength;
    decltype(&StandIn_UseManualClock) useManualClock;
    decltype(&StandIn_AdvanceClock) advanceClock;
    decltype(&StandIn_FailPositions) failPositions;
    decltype(&StandIn_CallLog) callLog;
    decltype(&StandIn_ClearCallLog) clearCallLog;
};

// The module and the table are shared by all tests of the suite: loaded once before the first and
// dropped after the last.
HMODULE standInModule;
StandInApi api;

// The entry's type is deduced from the field, so the cast follows the declaration. A name that is
// not exported leaves a null pointer, which SetUp reports later.
template <typename Entry>
void Bind(const char *name, Entry *entry)
{
    *entry = reinterpret_cast<Entry>(GetProcAddress(standInModule, name));
}

// The running program serves the tests as a file that is sure to exist; they open it where a
// channel is needed but its tags are not.
std::wstring ExePath()
{
    wchar_t path[MAX_PATH];
    return std::wstring(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
}

std::vector<uint8_t> BytesAt(const void *data, size_t length)
{
    const uint8_t *bytes = static_cast<const uint8_t *>(data);
    return std::vector<uint8_t>(bytes, bytes + length);
}

// A stream that frees itself, so that a failed assertion leaves no channel open.
struct Stream {
    DWORD handle;
    // Passes a wide path, which the kBassUnicode flag has to announce. A failed open leaves the
    // handle 0, and the destructor then frees nothing.
    Stream(const std::wstring &path) : handle(api.bass.StreamCreateFile(FALSE, path.c_str(), 0, 0, kBassUnicode)) {}
    // Helpers take a Stream by reference, since the destructor of a copy would free the same
    // handle again.
    ~Stream()
    {
        if (handle) api.bass.StreamFree(handle);
    }
    const char *Tag(DWORD type) const { return api.bass.ChannelGetTags(handle, type); }
};

// Asks twice: the call without a buffer gives the length without the terminator, the second fills
// a buffer one character longer. The resize then drops that terminator from the string.
std::string CallLog()
{
    int length = api.callLog(nullptr, 0);
    std::string text(size_t(length) + 1, '\0');
    api.callLog(&text[0], length + 1);
    text.resize(size_t(length));
    return text;
}

class BassStandIn : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        standInModule = LoadLibraryW((ExeFolder() + L"\\bass.dll").c_str());
        if (!standInModule) return;
        Bind("BASS_ErrorGetCode", &api.bass.ErrorGetCode);
        Bind("BASS_MusicLoad", &api.bass.MusicLoad);
        Bind("BASS_StreamCreateFile", &api.bass.StreamCreateFile);
        Bind("BASS_StreamFree", &api.bass.StreamFree);
        Bind("BASS_ChannelBytes2Seconds", &api.bass.ChannelBytes2Seconds);
        Bind("BASS_ChannelGetInfo", &api.bass.ChannelGetInfo);
        Bind("BASS_ChannelGetTags", &api.bass.ChannelGetTags);
        Bind("BASS_ChannelFlags", &api.bass.ChannelFlags);
        Bind("BASS_ChannelGetLength", &api.bass.ChannelGetLength);
        Bind("BASS_ChannelSetPosition", &api.bass.ChannelSetPosition);
        Bind("BASS_ChannelGetPosition", &api.bass.ChannelGetPosition);
        Bind("StandIn_ChannelPlay", &api.channelPlay);
        Bind("StandIn_ChannelPause", &api.channelPause);
        Bind("StandIn_SetChannelLength", &api.setChannelLength);
        Bind("StandIn_UseManualClock", &api.useManualClock);
        Bind("StandIn_AdvanceClock", &api.advanceClock);
        Bind("StandIn_FailPositions", &api.failPositions);
        Bind("StandIn_CallLog", &api.callLog);
        Bind("StandIn_ClearCallLog", &api.clearCallLog);
    }
    static void TearDownTestSuite()
    {
        if (standInModule) FreeLibrary(standInModule);
        standInModule = nullptr;
        api = StandInApi{};
    }
    void SetUp() override
    {
        ASSERT_NE(standInModule, nullptr) << "bass.dll beside the test program";
        const void *const *entries = reinterpret_cast<const void *const *>(&api);
        for (size_t i = 0; i < sizeof api / sizeof entries[0]; ++i) ASSERT_NE(entries[i], nullptr) << "entry " << i;
    }
    void TearDown() override
    {
        if (!standInModule) return;
        api.useManualClock(FALSE);
        api.failPositions(FALSE);
        api.clearCallLog();
    }
};

// What a real-writer fixture holds, as the stand-in must serve it.
struct TagCase {
    // The file name is also the stem of the expected files. The two counts say how many
    // consecutive tag numbers must answer; the number after the last must give null.
    const char *file;
    bool id3v2;
    DWORD flacPictures;
    DWORD firstPictureType;
    DWORD apeBinaryItems;
};

const TagCase kTagCases[] = {
    {"ffmpeg_id3v23_apic.mp3", true, 0, 0, 0},          {"ffmpeg_id3v24_apic.mp3", true, 0, 0, 0},
    {"mutagen_two_apic_back_first.mp3", true, 0, 0, 0}, {"apic_and_ape.mp3", true, 0, 0, 1},
    {"mutagen_ape_cover.mp3", false, 0, 0, 2},          {"metaflac_one_picture.flac", false, 1, 3, 0},
    {"metaflac_back_then_front.flac", false, 2, 4, 0},  {"ffmpeg_covr.m4a", false, 0, 0, 0},
    {"atomicparsley_covr.m4a", false, 0, 0, 0},         {"mutagen_two_covr.m4a", false, 0, 0, 0},
    {"eyed3_v24_back_then_front.mp3", true, 0, 0, 0},   {"ffmpeg_id3_chunk.aiff", true, 0, 0, 0},
    {"mutagen_id3_chunk.wav", true, 0, 0, 0},
};

// GoogleTest finds this by its name and argument types and prints the file name for a failing
// case; without it the struct would appear as raw bytes.
void PrintTo(const TagCase &c, std::ostream *out)
{
    *out << c.file;
}

class BassStandInTags : public BassStandIn, public ::testing::WithParamInterface<TagCase> {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns from that function alone, so the fixture
        // check below still runs; GoogleTest then skips the test body.
        BassStandIn::SetUp();
        ASSERT_TRUE(FixturesFound());
    }
};

// Takes the tag's length from its own header, compares it with the reported size and looks for the
// expected picture within that length.
void ExpectId3v2Tag(const Stream &stream, const TagCase &c)
{
    const uint8_t *tag = reinterpret_cast<const uint8_t *>(stream.Tag(kBassTagId3v2));
    if (!c.id3v2) {
        EXPECT_EQ(tag, nullptr);
        return;
    }
    ASSERT_NE(tag, nullptr);
    ASSERT_EQ(memcmp(tag, "ID3", 3), 0);
    // The size is syncsafe, seven bits to a byte, and leaves out the ten header bytes. Size bytes
    // 0, 0, 2, 1 give 2 * 128 + 1 = 257, so the whole tag is 267 bytes.
    size_t size = 10 + ((tag[6] << 21) | (tag[7] << 14) | (tag[8] << 7) | tag[9]);
    std::vector<uint8_t> reported = Expected((std::string(c.file) + ".id3size.txt").c_str());
    EXPECT_EQ(size, std::stoul(std::string(reported.begin(), reported.end())));
    std::vector<uint8_t> apic = Expected((std::string(c.file) + ".apic.bin").c_str());
    // An empty needle would be found at once and the search below would prove nothing.
    ASSERT_FALSE(apic.empty());
    EXPECT_NE(std::search(tag, tag + size, apic.begin(), apic.end()), tag + size)
        << "first APIC picture inside the tag";
}

// Pictures answer to consecutive tag numbers from kBassTagFlacPicture. With two pictures, offsets
// 0 and 1 must answer and offset 2 must be null; with none, offset 0 itself must be null.
void ExpectFlacPictures(const Stream &stream, const TagCase &c)
{
    for (DWORD i = 0; i < c.flacPictures; ++i) EXPECT_NE(stream.Tag(kBassTagFlacPicture + i), nullptr) << i;
    EXPECT_EQ(stream.Tag(kBassTagFlacPicture + c.flacPictures), nullptr);
    if (c.flacPictures == 0) return;
    const TAG_FLAC_PICTURE *first = reinterpret_cast<const TAG_FLAC_PICTURE *>(stream.Tag(kBassTagFlacPicture));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->apic, c.firstPictureType);
    EXPECT_EQ(strncmp(first->mime, "image/", 6), 0) << first->mime;
    EXPECT_EQ(BytesAt(first->data, first->length), Expected(std::string(c.file) + ".flac.bin"));
}

// Walks the binary items in file order and remembers the front cover wherever it stands among
// them, as the second item may be something else.
void ExpectApeBinaryItems(const Stream &stream, const TagCase &c)
{
    const TAG_APE_BINARY *cover = nullptr;
    for (DWORD i = 0; i < c.apeBinaryItems; ++i) {
        const TAG_APE_BINARY *item = reinterpret_cast<const TAG_APE_BINARY *>(stream.Tag(kBassTagApeBinary + i));
        ASSERT_NE(item, nullptr) << i;
        if (strcmp(item->key, "Cover Art (front)") == 0) cover = item;
    }
    EXPECT_EQ(stream.Tag(kBassTagApeBinary + c.apeBinaryItems), nullptr);
    if (c.apeBinaryItems == 0) return;
    ASSERT_NE(cover, nullptr);
    const uint8_t *value = static_cast<const uint8_t *>(cover->data);
    // The value is a file name, a NUL and then the picture. With a name of five characters the NUL
    // is at offset 5, the picture starts at 6 and its length is the value's length less 6.
    const uint8_t *nul = std::find(value, value + cover->length, 0);
    ASSERT_NE(nul, value + cover->length);
    EXPECT_EQ(BytesAt(nul + 1, cover->length - (nul + 1 - value)), Expected(std::string(c.file) + ".ape.bin"));
}

TEST_P(BassStandInTags, ServesTheTagsTheWriterMade)
{
    const TagCase &c = GetParam();
    Stream stream(FixtureFolder() + Widen(c.file));
    ASSERT_NE(stream.handle, 0u);
    ExpectId3v2Tag(stream, c);
    ExpectFlacPictures(stream, c);
    ExpectApeBinaryItems(stream, c);
}

// GoogleTest allows only letters, digits and underscores in the name, so ffmpeg_covr.m4a becomes
// ffmpeg_covr_m4a. Two files that differ only in other characters would clash. The cast matters
// because isalnum is undefined for negative values.
std::string CaseName(const ::testing::TestParamInfo<TagCase> &info)
{
    std::string name = info.param.file;
    std::replace_if(
        name.begin(), name.end(), [](char ch) { return !isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(RealWriters, BassStandInTags, ::testing::ValuesIn(kTagCases), CaseName);

// Where a damage is made: the file's start or end, or the first place a fixture's
// expected bytes or a text occur in it.
enum class Anchor { kStart, kEnd, kExpectedBytes, kText };
// A cut drops everything from the spot onwards; a huge size overwrites four bytes there and keeps
// the file's length.
enum class Damage { kCutThere, kHugeSizeThere };

// The spot is the anchor plus delta, which may be negative. The tag is the query that has to come
// back null once the damage is done.
struct DamageCase {
    const char *what;
    const char *file;
    Anchor anchor;
    const char *anchorName;
    long delta;
    Damage damage;
    DWORD tag;
};

// The deltas follow the formats. An APE footer is 32 bytes with its size at byte 12, so 20 before
// the end; an item's size stands 8 bytes before its key. A FLAC picture's length is the 4 bytes
// before its data, the first block header follows the 4-byte file mark, and the ID3v2 size starts
// at byte 6.
const DamageCase kDamageCases[] = {
    {"FLAC cut inside the picture data", "metaflac_one_picture.flac", Anchor::kExpectedBytes,
     "metaflac_one_picture.flac.flac.bin", 20, Damage::kCutThere, kBassTagFlacPicture},
    {"FLAC picture data longer than its block", "metaflac_one_picture.flac", Anchor::kExpectedBytes,
     "metaflac_one_picture.flac.flac.bin", -4, Damage::kHugeSizeThere, kBassTagFlacPicture},
    {"FLAC first block longer than the file", "metaflac_back_then_front.flac", Anchor::kStart, nullptr, 4,
     Damage::kHugeSizeThere, kBassTagFlacPicture},
    {"APE footer cut", "mutagen_ape_cover.mp3", Anchor::kEnd, nullptr, -10, Damage::kCutThere, kBassTagApeBinary},
    {"APE tag size beyond the file", "mutagen_ape_cover.mp3", Anchor::kEnd, nullptr, -20, Damage::kHugeSizeThere,
     kBassTagApeBinary},
    {"APE cover value beyond the tag", "mutagen_ape_cover.mp3", Anchor::kText, "Cover Art (front)", -8,
     Damage::kHugeSizeThere, kBassTagApeBinary},
    {"ID3v2 size beyond the file", "ffmpeg_id3v23_apic.mp3", Anchor::kStart, nullptr, 6, Damage::kHugeSizeThere,
     kBassTagId3v2},
    {"ID3v2 cut inside the picture", "ffmpeg_id3v24_apic.mp3", Anchor::kExpectedBytes,
     "ffmpeg_id3v24_apic.mp3.apic.bin", 10, Damage::kCutThere, kBassTagId3v2},
};

// Gives npos when the anchor is not in the file, and the caller fails the case on it.
size_t AnchorOffset(const std::vector<uint8_t> &bytes, const DamageCase &c)
{
    std::vector<uint8_t> needle;
    switch (c.anchor) {
    case Anchor::kStart:
        return 0;
    case Anchor::kEnd:
        return bytes.size();
    case Anchor::kExpectedBytes:
        needle = Expected(c.anchorName);
        break;
    case Anchor::kText:
        needle.assign(c.anchorName, c.anchorName + strlen(c.anchorName));
        break;
    }
    // An empty needle, as from an expected file without content, would match at offset 0 and put
    // the damage in the wrong place.
    if (needle.empty()) return std::string::npos;
    auto found = std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end());
    return found == bytes.end() ? std::string::npos : size_t(found - bytes.begin());
}

TEST_F(BassStandIn, DamagedTagsGiveNoTag)
{
    ASSERT_TRUE(FixturesFound());
    TempFolder temp;
    for (const DamageCase &c : kDamageCases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = ReadFileBytes(FixtureFolder() + Widen(c.file));
        size_t anchor = AnchorOffset(bytes, c);
        ASSERT_NE(anchor, std::string::npos);
        // The sum is done in signed numbers for the negative deltas: a file of 1000 bytes with the
        // end as anchor and delta -20 gives 980.
        size_t at = size_t(long(anchor) + c.delta);
        // Keeps the four bytes written below inside the buffer; a cut needs no room after its
        // spot.
        ASSERT_LE(at + (c.damage == Damage::kHugeSizeThere ? 4 : 0), bytes.size());
        if (c.damage == Damage::kCutThere)
            bytes.resize(at);
        else
            std::fill_n(bytes.begin() + at, 4, 0x7F);  // the largest syncsafe size, and huge in either byte order
        // Some cases share a file name. The Stream below ends with each pass, so its channel is
        // freed before the next case writes that path, and before the folder is removed.
        std::wstring path = temp.path + L"damaged_" + Widen(c.file);
        ASSERT_TRUE(WriteFileBytes(path, bytes));
        Stream stream(path);
        // The damage may cost the tag but not the channel: the file must still open.
        ASSERT_NE(stream.handle, 0u);
        EXPECT_EQ(stream.Tag(c.tag), nullptr);
    }
}

// GetProcAddress matches the exported name exactly, so a decorated export such as _Name@4 would
// not be found under these names.
TEST_F(BassStandIn, ExportsEveryEntryByItsPlainName)
{
    const char *names[] = {
        "BASS_ErrorGetCode",         "BASS_MusicLoad",           "BASS_StreamCreateFile",   "BASS_StreamFree",
        "BASS_ChannelBytes2Seconds", "BASS_ChannelGetInfo",      "BASS_ChannelGetTags",     "BASS_ChannelFlags",
        "BASS_ChannelGetLength",     "BASS_ChannelSetPosition",  "BASS_ChannelGetPosition", "StandIn_ChannelPlay",
        "StandIn_ChannelPause",      "StandIn_SetChannelLength", "StandIn_UseManualClock",  "StandIn_AdvanceClock",
        "StandIn_FailPositions",     "StandIn_CallLog",          "StandIn_ClearCallLog"};
    for (const char *name : names) EXPECT_NE(GetProcAddress(standInModule, name), nullptr) << name;
}

TEST_F(BassStandIn, EveryEntryFailsForChannelZeroUnknownAndFreedHandles)
{
    // A handle that was valid once checks that freeing really ends it, which a made-up number
    // cannot show.
    DWORD freed = api.bass.StreamCreateFile(FALSE, ExePath().c_str(), 0, 0, kBassUnicode);
    ASSERT_NE(freed, 0u);
    ASSERT_TRUE(api.bass.StreamFree(freed));
    for (DWORD handle : {DWORD(0), kNoSuchHandle, freed}) {
        SCOPED_TRACE(handle);
        BASS_CHANNELINFO info = {};
        EXPECT_FALSE(api.bass.ChannelGetInfo(handle, &info));
        EXPECT_NE(api.bass.ErrorGetCode(), 0);
        EXPECT_EQ(api.bass.ChannelGetTags(handle, kBassTagId3v2), nullptr);
        EXPECT_EQ(api.bass.ChannelGetTags(handle, kBassTagFlacPicture), nullptr);
        EXPECT_EQ(api.bass.ChannelGetTags(handle, kBassTagApeBinary), nullptr);
        // The error value has every bit set, as 0 is a valid position; length, flags and seconds
        // answer 0 instead.
        EXPECT_EQ(api.bass.ChannelGetPosition(handle, kBassPosByte), kBassPositionError);
        EXPECT_FALSE(api.bass.ChannelSetPosition(handle, 0, kBassPosByte));
        EXPECT_EQ(api.bass.ChannelGetLength(handle, kBassPosByte), 0u);
        EXPECT_EQ(api.bass.ChannelFlags(handle, 0, 0), 0u);
        EXPECT_EQ(api.bass.ChannelBytes2Seconds(handle, kStandInBytesPerSecond), 0.0);
        EXPECT_FALSE(api.channelPlay(handle));
        EXPECT_FALSE(api.bass.StreamFree(handle));
    }
}

TEST_F(BassStandIn, MissingFilesOpenNoStream)
{
    std::wstring missing = ExeFolder() + L"\\no_such_track.mp3";
    EXPECT_EQ(api.bass.StreamCreateFile(FALSE, missing.c_str(), 0, 0, kBassUnicode), 0u);
    EXPECT_NE(api.bass.ErrorGetCode(), 0);
    EXPECT_EQ(api.bass.StreamCreateFile(FALSE, "no_such_track.mp3", 0, 0, 0), 0u);
    EXPECT_NE(api.bass.ErrorGetCode(), 0);
}

TEST_F(BassStandIn, InfoGivesBackAUtf16NameWithItsTags)
{
    ASSERT_TRUE(FixturesFound());
    TempFolder temp;
    // Kanji, kana and a u with umlaut together, so a detour through a typical ANSI code page would
    // damage the name. The escapes keep it independent of the source file's encoding.
    std::wstring path = temp.path + L"\u66f2_\u30c6\u30b9\u30c8_\u00fc.flac";
    ASSERT_TRUE(CopyFileW((FixtureFolder() + L"metaflac_one_picture.flac").c_str(), path.c_str(), FALSE));
    Stream stream(path);
    ASSERT_NE(stream.handle, 0u);
    BASS_CHANNELINFO info = {};
    ASSERT_TRUE(api.bass.ChannelGetInfo(stream.handle, &info));
    EXPECT_EQ(info.flags & kBassUnicode, kBassUnicode);
    // The field is declared as a narrow string; the flag checked above is what tells a caller to
    // read it as wide characters.
    EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t *>(info.filename)), path);
    EXPECT_NE(stream.Tag(kBassTagFlacPicture), nullptr);
}

TEST_F(BassStandIn, InfoGivesBackAnAnsiName)
{
    std::wstring wide = ExePath();
    // Allows two bytes for each UTF-16 unit, as double-byte code pages can need, and one for the
    // terminator.
    std::string ansi(wide.size() * 2 + 1, '\0');
    // The length -1 makes the count include the terminator, so one is taken off to leave just the
    // text.
    ansi.resize(size_t(WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, &ansi[0], int(ansi.size()), nullptr, nullptr)) -
                1);
    DWORD handle = api.bass.StreamCreateFile(FALSE, ansi.c_str(), 0, 0, 0);
    ASSERT_NE(handle, 0u);
    BASS_CHANNELINFO info = {};
    EXPECT_TRUE(api.bass.ChannelGetInfo(handle, &info));
    EXPECT_EQ(info.flags & kBassUnicode, 0u);
    EXPECT_EQ(info.freq, 44100u);
    EXPECT_EQ(info.chans, 2u);
    EXPECT_STREQ(info.filename, ansi.c_str());
    EXPECT_TRUE(api.bass.StreamFree(handle));
}

// Steps through stop, play, pause, seek and end of file. The clock counts milliseconds and moves
// only when told to, so positions can be compared exactly.
TEST_F(BassStandIn, PositionFollowsTheManualClockWhilePlaying)
{
    api.useManualClock(TRUE);
    Stream stream(ExePath());
    ASSERT_NE(stream.handle, 0u);
    DWORD h = stream.handle;
    EXPECT_EQ(api.bass.ChannelGetLength(h, kBassPosByte), kDefaultLength);
    api.advanceClock(1000);
    EXPECT_EQ(api.bass.ChannelGetPosition(h, kBassPosByte), 0u) << "a stopped channel stays put";
    ASSERT_TRUE(api.channelPlay(h));
    api.advanceClock(1000);
    EXPECT_EQ(api.bass.ChannelGetPosition(h, kBassPosByte), kStandInBytesPerSecond);
    ASSERT_TRUE(api.channelPause(h));
    api.advanceClock(500);
    EXPECT_EQ(api.bass.ChannelGetPosition(h, kBassPosByte), kStandInBytesPerSecond);
    ASSERT_TRUE(api.channelPlay(h));
    api.advanceClock(500);
    // One second before the pause and half a second after it; the 500 ms spent paused add nothing,
    // which gives 3 / 2 of a second's bytes.
    EXPECT_EQ(api.bass.ChannelGetPosition(h, kBassPosByte), kStandInBytesPerSecond * 3 / 2);
    ASSERT_TRUE(api.bass.ChannelSetPosition(h, 1000, kBassPosByte));
    EXPECT_EQ(api.bass.ChannelGetPosition(h, kBassPosByte), 1000u);
    api.setChannelLength(h, 2 * kStandInBytesPerSecond);
    // The channel is still playing from byte 1000, so five seconds would carry it well past the
    // two-second length just set.
    api.advanceClock(5000);
    EXPECT_EQ(api.bass.ChannelGetPosition(h, kBassPosByte), 2 * kStandInBytesPerSecond) << "held at the end";
    EXPECT_EQ(api.bass.ChannelGetLength(h, kBassPosByte), 2 * kStandInBytesPerSecond);
    EXPECT_EQ(api.bass.ChannelBytes2Seconds(h, 2 * kStandInBytesPerSecond), 2.0);
    // One byte past the end is refused rather than moved back to the end.
    EXPECT_FALSE(api.bass.ChannelSetPosition(h, 2 * kStandInBytesPerSecond + 1, kBassPosByte));
}

TEST_F(BassStandIn, FailingPositionsAnswerAllBitsSet)
{
    Stream stream(ExePath());
    // The channel is never played, so it stays at 500 by the real clock too. Reading 500 again at
    // the end shows that the switch changes the answer and not the position.
    ASSERT_TRUE(api.bass.ChannelSetPosition(stream.handle, 500, kBassPosByte));
    api.failPositions(TRUE);
    EXPECT_EQ(api.bass.ChannelGetPosition(stream.handle, kBassPosByte), kBassPositionError);
    api.failPositions(FALSE);
    EXPECT_EQ(api.bass.ChannelGetPosition(stream.handle, kBassPosByte), 500u);
}

TEST_F(BassStandIn, CallLogShowsSeeksAndTagQueries)
{
    Stream stream(ExePath());
    std::string h = std::to_string(stream.handle);
    // Clearing after the open leaves just the two calls below in the log.
    api.clearCallLog();
    api.bass.ChannelSetPosition(stream.handle, 1234, kBassPosByte);
    api.bass.ChannelGetTags(stream.handle, kBassTagFlacPicture);
    // One line for each call, oldest first, with the arguments in decimal: the closing 0 is the
    // byte position mode and 73728 is kBassTagFlacPicture.
    std::string expected = "BASS_ChannelSetPosition(" + h + ", 1234, 0)\nBASS_ChannelGetTags(" + h + ", 73728)\n";
    EXPECT_EQ(CallLog(), expected);

    // Eleven bytes take ten characters and the terminator. The return value is still the full
    // length, which is how CallLog can learn the size it needs.
    char small[11];
    EXPECT_EQ(api.callLog(small, sizeof small), int(expected.size()));
    EXPECT_EQ(std::string(small), expected.substr(0, sizeof small - 1));
}

TEST_F(BassStandIn, CallLogKeepsTheLast512Calls)
{
    Stream stream(ExePath());
    api.clearCallLog();
    // Each seek has its own position, so a line tells which call it came from. Of 600 calls the
    // first 88, positions 0 to 87, must have been dropped.
    for (QWORD pos = 0; pos < 600; ++pos) api.bass.ChannelSetPosition(stream.handle, pos, kBassPosByte);
    std::string log = CallLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 512);
    std::string h = std::to_string(stream.handle);
    // A search backwards from 0 can match at the very start alone, so this checks that the log
    // begins with position 88.
    EXPECT_EQ(log.rfind("BASS_ChannelSetPosition(" + h + ", 88, 0)\n", 0), 0u);
    EXPECT_NE(log.find("BASS_ChannelSetPosition(" + h + ", 599, 0)\n"), std::string::npos);
}

// The comment block ends at its first empty string: each "KEY=value" and its NUL,
// then one more NUL.
std::vector<uint8_t> CommentBlock(const char *comments)
{
    size_t length = 0;
    while (comments[length]) length += strlen(comments + length) + 1;
    return BytesAt(comments, length + 1);
}

TEST_F(BassStandIn, ServesOggCommentsAsOneBlockWithALength)
{
    ASSERT_TRUE(FixturesFound());
    const char *const files[] = {"opusenc_picture.opus", "mutagen_vorbis_back_then_front.ogg",
                                 "mutagen_vorbis_large_cover.ogg", "vorbiscomment_coverart.ogg"};
    for (const char *file : files) {
        SCOPED_TRACE(file);
        Stream stream(FixtureFolder() + Widen(file));
        ASSERT_NE(stream.handle, 0u);
        const char *comments = stream.Tag(kBassTagOgg);
        ASSERT_NE(comments, nullptr);
        EXPECT_EQ(CommentBlock(comments), Expected(std::string(file) + ".comments"));
        EXPECT_EQ(api.bass.ChannelGetLength(stream.handle, kBassPosByte), kDefaultLength);
        EXPECT_EQ(stream.Tag(kBassTagId3v2), nullptr);
    }
    Stream flac(FixtureFolder() + L"metaflac_one_picture.flac");
    EXPECT_EQ(flac.Tag(kBassTagOgg), nullptr);
}

}  // namespace
