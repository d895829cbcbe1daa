// The settings file's encoding: a file the band creates keeps any font name the
// Unicode profile functions hand it; a file that exists keeps its own; a file
// that cannot be written costs the settings and nothing else.
#include <gtest/gtest.h>
#include <string>

#include "tests/e2e/e2e_support.h"

namespace {

const char kUtf16LeMark[] = "\xFF\xFE";

bool IsUtf16Le(const std::string &bytes)
{
    return bytes.compare(0, 2, kUtf16LeMark) == 0 && bytes.size() % 2 == 0;
}

std::wstring Utf16Text(const std::string &bytes)
{
    return std::wstring(reinterpret_cast<const wchar_t *>(bytes.data() + 2), (bytes.size() - 2) / 2);
}

void VolumeOff()
{
    SendMessageW(BarWindowOfBand(), WM_COMMAND, kCommandVolume, 0);
    PumpUntilIdle();
}

class SettingsEncoding : public PluginCase {
protected:
    void TearDown() override
    {
        PluginCase::TearDown();
        RemoveDirectoryW(SettingsPath().c_str());
    }
};

TEST_F(SettingsEncoding, FileTheBandCreatesIsUtf16)
{
    const struct {
        const char *firstWriter;
        bool layoutSaved;
        const wchar_t *firstLine;
    } cases[] = {{"the bar's destruction", false, L"[font]\r\n"}, {"event 6", true, L"[setting]\r\nindex="}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.firstWriter);
        RemoveSettings();
        ASSERT_TRUE(LoadPlugin());
        if (c.layoutSaved) HostSaveLayout();
        UnloadPlugin();
        std::string bytes = ReadSettingsText();
        ASSERT_TRUE(IsUtf16Le(bytes)) << bytes.size() << " bytes";
        std::wstring text = Utf16Text(bytes);
        EXPECT_EQ(text.find(c.firstLine), 0u);
        EXPECT_NE(text.find(L"\r\nbandheight=100\r\n"), std::wstring::npos);
        EXPECT_EQ(ReadSetting(L"setting", L"volumebarwidth", 0), -1);
    }
}

// Under either code page one of the names has no ANSI form: Japanese under 1252, Korean under 932.
TEST_F(SettingsEncoding, FontNameOutsideTheCodePageSurvivesSaveAndReload)
{
    for (const wchar_t *name : {L"VL \u30b4\u30b7\u30c3\u30af", L"\ub098\ub214\uace0\ub515"}) {
        SCOPED_TRACE(testing::Message() << "font " << name);
        RemoveSettings();
        ASSERT_TRUE(LoadPlugin());
        UnloadPlugin();
        // The user names the font with a Unicode-aware tool.
        ASSERT_TRUE(WritePrivateProfileStringW(L"font", L"name", name, SettingsPath().c_str()));
        for (int start = 0; start < 2; ++start) {
            ASSERT_TRUE(LoadPlugin());
            UnloadPlugin();
            EXPECT_EQ(ReadSettingText(L"font", L"name"), name) << "after start " << start + 1;
        }
        EXPECT_TRUE(IsUtf16Le(ReadSettingsText()));
    }
}

TEST_F(SettingsEncoding, ExistingFileKeepsItsEncoding)
{
    const struct {
        const char *what;
        std::string text;
        const char *saved;
    } cases[] = {
        {"ANSI", "[font]\r\nname=Tahoma\r\n[setting]\r\nbandheight=80\r\n", "\r\nbandheight=80\r\n"},
        {"empty", "", "\r\nbandheight=100\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RemoveSettings();
        HANDLE file = CreateFileW(SettingsPath().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        DWORD written = 0;
        ASSERT_TRUE(WriteFile(file, c.text.data(), DWORD(c.text.size()), &written, nullptr));
        CloseHandle(file);
        ASSERT_TRUE(LoadPlugin());
        HostSaveLayout();
        UnloadPlugin();
        std::string bytes = ReadSettingsText();
        EXPECT_EQ(bytes.find('\0'), std::string::npos) << "no UTF-16 text";
        EXPECT_NE(bytes.find(c.saved), std::string::npos) << bytes;
        EXPECT_NE(bytes.find("\r\nseekrev=1\r\n"), std::string::npos) << bytes;
        EXPECT_NE(bytes.find("\r\nindex="), std::string::npos) << bytes;
    }
}

// Wine run as root writes through the read-only attribute and through folder
// permissions; a reader that shares no writing stands for a read-only file, and a
// folder holding the file's name for a folder that takes no new file.
TEST_F(SettingsEncoding, UnwritableFileLosesTheSettingsSilently)
{
    const std::string prepared = "[setting]\r\nbandheight=80\r\n";
    WriteSettings(prepared);
    HANDLE reader =
        CreateFileW(SettingsPath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(LoadPlugin());
    EXPECT_EQ(BandHeight(), 80u) << "the file is read";
    VolumeOff();
    HostSaveLayout();
    UnloadPlugin();
    CloseHandle(reader);
    EXPECT_EQ(ReadSettingsText(), prepared);

    ASSERT_TRUE(LoadPlugin());
    EXPECT_TRUE(IsWindowVisible(BarTrackbar(1))) << "the volume bar comes back: the change was lost";
}

TEST_F(SettingsEncoding, FileThatCannotBeCreatedLosesTheSettingsSilently)
{
    RemoveSettings();
    ASSERT_TRUE(CreateDirectoryW(SettingsPath().c_str(), nullptr));
    ASSERT_TRUE(LoadPlugin());
    EXPECT_EQ(BandHeight(), 100u) << "the defaults";
    VolumeOff();
    HostSaveLayout();
    UnloadPlugin();
    EXPECT_TRUE(GetFileAttributesW(SettingsPath().c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_TRUE(RemoveDirectoryW(SettingsPath().c_str())) << "nothing was written into it";

    ASSERT_TRUE(LoadPlugin());
    EXPECT_TRUE(IsWindowVisible(BarTrackbar(1)));
}

}  // namespace
