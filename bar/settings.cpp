#include "bar/settings.h"

#include <windows.h>
#include <commctrl.h>
#include <shlwapi.h>
#include <stdio.h>

#include "art/picture_names.h"
#include "common/win32_scope.h"
#include "link/plugin_state.h"

BarSettings Settings;

static const wchar_t kFontSection[] = L"font";
static const wchar_t kSettingSection[] = L"setting";

struct IntSetting {
    const wchar_t *section;
    const wchar_t *key;
    int defaultValue;
    int BarSettings::*field;
    bool saved;  // written back when the bar is destroyed
};

// Read in this order; the saved ones are written in the same order after the font name.
static const IntSetting kIntSettings[] = {
    {kFontSection, L"size", 9, &BarSettings::size, true},
    {kFontSection, L"bold", 0, &BarSettings::bold, true},
    {kFontSection, L"italic", 0, &BarSettings::italic, true},
    {kSettingSection, L"bandheight", 100, &BarSettings::bandheight, true},
    {kSettingSection, L"seekrev", 1, &BarSettings::seekrev, true},
    {kSettingSection, L"albumart", 1, &BarSettings::albumart, true},
    {kSettingSection, L"albumartfile", 1, &BarSettings::albumartfile, false},
    {kSettingSection, L"albumartapic", 1, &BarSettings::albumartapic, true},
    {kSettingSection, L"albumartarchive", 1, &BarSettings::albumartarchive, true},
    {kSettingSection, L"volume", 1, &BarSettings::volume, true},
    {kSettingSection, L"seek", 1, &BarSettings::seek, true},
    {kSettingSection, L"volumetextwidth", 100, &BarSettings::volumetextwidth, true},
    {kSettingSection, L"seektextwidth", 100, &BarSettings::seektextwidth, true},
    {kSettingSection, L"albumartfileflag", AllPictureNames(), &BarSettings::albumartfileflag, false},
    {kSettingSection, L"albumartarchiveflag", AllPictureNames(), &BarSettings::albumartarchiveflag, false},
    {kSettingSection, L"volumebarwidth", -1, &BarSettings::volumebarwidth, true},
    {kSettingSection, L"seekbarwidth", -1, &BarSettings::seekbarwidth, true},
    {kSettingSection, L"minibar", 0, &BarSettings::minibar, true},
    {kSettingSection, L"debug", 0, &BarSettings::debug, false},
};

static const wchar_t kFontNameKey[] = L"name";
static const wchar_t kStyleKey[] = L"fStyle";
static const wchar_t kWidthKey[] = L"cx";
static const wchar_t kIndexKey[] = L"index";
const int kDefaultBandStyle = RBBS_BREAK | RBBS_CHILDEDGE | RBBS_GRIPPERALWAYS;

void SettingsFilePath(wchar_t *path)
{
    path[0] = L'\0';
    GetModuleFileNameW(PluginModule, path, MAX_PATH);
    PathRenameExtensionW(path, L".ini");
}

// The profile functions write UTF-16 into a file that begins with its byte-order mark and
// the ANSI code page into any other, which loses a font name the code page cannot spell.
// A file that exists keeps its encoding; one that cannot be made leaves the writes to fail.
static void CreateUnicodeSettingsFile(const wchar_t *file)
{
    static const BYTE kUtf16LeMark[] = {0xFF, 0xFE};
    OwnedHandle created(CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (created.get()) WriteFile(created.get(), kUtf16LeMark, sizeof kUtf16LeMark, &written, nullptr);
}

static void WritableSettingsFilePath(wchar_t *path)
{
    SettingsFilePath(path);
    CreateUnicodeSettingsFile(path);
}

void WriteSettingInt(const wchar_t *section, const wchar_t *key, int value, const wchar_t *file)
{
    wchar_t text[16];
    swprintf(text, 16, L"%d", value);
    WritePrivateProfileStringW(section, key, text, file);
}

static int ReadSettingInt(const wchar_t *section, const wchar_t *key, int defaultValue, const wchar_t *file)
{
    return static_cast<int>(GetPrivateProfileIntW(section, key, defaultValue, file));
}

void LoadBarSettings()
{
    wchar_t file[MAX_PATH];
    SettingsFilePath(file);
    GetPrivateProfileStringW(kFontSection, kFontNameKey, L"", Settings.name, kFontNameCapacity, file);
    for (const IntSetting &setting : kIntSettings)
        Settings.*setting.field = ReadSettingInt(setting.section, setting.key, setting.defaultValue, file);
}

void SaveBarSettings()
{
    wchar_t file[MAX_PATH];
    WritableSettingsFilePath(file);
    WritePrivateProfileStringW(kFontSection, kFontNameKey, Settings.name, file);
    for (const IntSetting &setting : kIntSettings)
        if (setting.saved) WriteSettingInt(setting.section, setting.key, Settings.*setting.field, file);
}

BandPlace LoadBandPlace()
{
    wchar_t file[MAX_PATH];
    SettingsFilePath(file);
    BandPlace place;
    place.fStyle = ReadSettingInt(kSettingSection, kStyleKey, kDefaultBandStyle, file);
    place.cx = ReadSettingInt(kSettingSection, kWidthKey, 0, file);
    place.index = ReadSettingInt(kSettingSection, kIndexKey, -1, file);
    return place;
}

void SaveBandPlace(const BandPlace &place)
{
    wchar_t file[MAX_PATH];
    WritableSettingsFilePath(file);
    WriteSettingInt(kSettingSection, kIndexKey, place.index, file);
    WriteSettingInt(kSettingSection, kStyleKey, place.fStyle, file);
    WriteSettingInt(kSettingSection, kWidthKey, place.cx, file);
}
