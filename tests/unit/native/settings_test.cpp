// The settings read from and written to a profile store: defaults, the ranges that
// keep a hand-edited file from losing the band or overflowing the layout, and the
// order of the keys.
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "bar/settings_store.h"
#include "fuzz/fake_profile_store.h"

namespace {

ProfileStore Store(const std::string &text)
{
    return StartFakeProfileStore(ByteRange{reinterpret_cast<const uint8_t *>(text.data()), text.size()});
}

BarSettings Read(const std::string &text)
{
    BarSettings settings = {};
    ReadBarSettings(Store(text), &settings);
    return settings;
}

std::wstring Stored(const wchar_t *section, const wchar_t *key)
{
    std::wstring value;
    EXPECT_TRUE(FakeProfileValue(section, key, &value)) << "no " << key;
    return value;
}

TEST(Settings, MissingFileGivesTheDefaults)
{
    BarSettings s = Read("");
    EXPECT_STREQ(s.name, L"");
    const int expected[] = {9, 0, 0, 100, 1, 1, 1, 1, 1, 1, 1, 100, 100, 1799, 1799, -1, -1, 0, 0};
    const int read[] = {s.size,
                        s.bold,
                        s.italic,
                        s.bandheight,
                        s.seekrev,
                        s.albumart,
                        s.albumartfile,
                        s.albumartapic,
                        s.albumartarchive,
                        s.volume,
                        s.seek,
                        s.volumetextwidth,
                        s.seektextwidth,
                        s.albumartfileflag,
                        s.albumartarchiveflag,
                        s.volumebarwidth,
                        s.seekbarwidth,
                        s.minibar,
                        s.debug};
    EXPECT_EQ(std::vector<int>(read, read + 19), std::vector<int>(expected, expected + 19));
}

TEST(Settings, ValuesOutsideTheirRangeTakeTheNearestBoundInMemoryAndWhenWritten)
{
    const struct {
        const wchar_t *key;
        const char *written;
        int BarSettings::*field;
        int taken;
    } cases[] = {
        {L"bandheight", "0", &BarSettings::bandheight, kMinBandHeight},
        {L"bandheight", "-40", &BarSettings::bandheight, kMinBandHeight},
        {L"bandheight", "30", &BarSettings::bandheight, kMinBandHeight},
        {L"bandheight", "31", &BarSettings::bandheight, 31},
        {L"bandheight", "400", &BarSettings::bandheight, 400},
        {L"bandheight", "401", &BarSettings::bandheight, kMaxBandHeight},
        {L"bandheight", "1000000", &BarSettings::bandheight, kMaxBandHeight},
        {L"bandheight", "-2147483648", &BarSettings::bandheight, kMinBandHeight},
        {L"volumetextwidth", "-1", &BarSettings::volumetextwidth, 0},
        {L"seektextwidth", "0", &BarSettings::seektextwidth, 0},
        {L"seektextwidth", "2147483647", &BarSettings::seektextwidth, kMaxSettingWidth},
        {L"volumebarwidth", "-1", &BarSettings::volumebarwidth, kFillRowWidth},
        {L"volumebarwidth", "-2", &BarSettings::volumebarwidth, kFillRowWidth},
        {L"volumebarwidth", "0", &BarSettings::volumebarwidth, 0},
        {L"seekbarwidth", "32767", &BarSettings::seekbarwidth, 32767},
        {L"seekbarwidth", "32768", &BarSettings::seekbarwidth, kMaxSettingWidth},
        {L"seekbarwidth", "-2147483648", &BarSettings::seekbarwidth, kFillRowWidth},
    };
    for (const auto &c : cases) {
        std::string file = "[setting]\r\n" + std::string(c.key, c.key + wcslen(c.key)) + "=" + c.written + "\r\n";
        SCOPED_TRACE(file);
        ProfileStore store = Store(file);
        BarSettings settings = {};
        ReadBarSettings(store, &settings);
        EXPECT_EQ(settings.*c.field, c.taken);
        WriteBarSettings(store, settings);
        EXPECT_EQ(Stored(kSettingSection, c.key), std::to_wstring(c.taken));
    }
}

TEST(Settings, KeysWithoutARangeStayAsWritten)
{
    BarSettings s = Read("[font]\nsize=-3\nitalic=256\n[setting]\nvolume=2\nalbumartfileflag=-1\nminibar=7\n");
    EXPECT_EQ(s.size, -3);
    EXPECT_EQ(s.italic, 256);
    EXPECT_EQ(s.volume, 2) << "the layout counts it as a number";
    EXPECT_EQ(s.albumartfileflag, -1);
    EXPECT_EQ(s.minibar, 7);
}

TEST(Settings, FontNameIsCutTo31Characters)
{
    ProfileStore store = Store("[font]\nname=" + std::string(40, 'M') + "\n");
    BarSettings settings = {};
    ReadBarSettings(store, &settings);
    EXPECT_EQ(std::wstring(settings.name), std::wstring(31, L'M'));
    WriteBarSettings(store, settings);
    EXPECT_EQ(Stored(kFontSection, L"name"), std::wstring(31, L'M'));
}

// The keys in the order they are read and written, with each write's text.
std::vector<std::wstring> Calls;

int RecordRead(const wchar_t *section, const wchar_t *key, int defaultValue, const wchar_t *)
{
    Calls.push_back(std::wstring(section) + L"." + key);
    return defaultValue;
}

void RecordReadText(const wchar_t *section, const wchar_t *key, const wchar_t *, wchar_t *text, int, const wchar_t *)
{
    Calls.push_back(std::wstring(section) + L"." + key);
    text[0] = L'\0';
}

void RecordWrite(const wchar_t *section, const wchar_t *key, const wchar_t *value, const wchar_t *)
{
    Calls.push_back(std::wstring(section) + L"." + key + L"=" + value);
}

TEST(Settings, KeysAreReadAndWrittenInTheirOrder)
{
    const ProfileStore recorder = {L"tb_varnu.ini", RecordRead, RecordReadText, RecordWrite};
    Calls.clear();
    BarSettings settings = {};
    ReadBarSettings(recorder, &settings);
    const std::vector<std::wstring> read = {L"font.name",
                                            L"font.size",
                                            L"font.bold",
                                            L"font.italic",
                                            L"setting.bandheight",
                                            L"setting.seekrev",
                                            L"setting.albumart",
                                            L"setting.albumartfile",
                                            L"setting.albumartapic",
                                            L"setting.albumartarchive",
                                            L"setting.volume",
                                            L"setting.seek",
                                            L"setting.volumetextwidth",
                                            L"setting.seektextwidth",
                                            L"setting.albumartfileflag",
                                            L"setting.albumartarchiveflag",
                                            L"setting.volumebarwidth",
                                            L"setting.seekbarwidth",
                                            L"setting.minibar",
                                            L"setting.debug"};
    EXPECT_EQ(Calls, read);

    Calls.clear();
    WriteBarSettings(recorder, settings);
    const std::vector<std::wstring> written = {L"font.name=",
                                               L"font.size=9",
                                               L"font.bold=0",
                                               L"font.italic=0",
                                               L"setting.bandheight=100",
                                               L"setting.seekrev=1",
                                               L"setting.albumart=1",
                                               L"setting.albumartapic=1",
                                               L"setting.albumartarchive=1",
                                               L"setting.volume=1",
                                               L"setting.seek=1",
                                               L"setting.volumetextwidth=100",
                                               L"setting.seektextwidth=100",
                                               L"setting.volumebarwidth=-1",
                                               L"setting.seekbarwidth=-1",
                                               L"setting.minibar=0"};
    EXPECT_EQ(Calls, written);
}

}  // namespace
