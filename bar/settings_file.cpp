#include <windows.h>
#include <commctrl.h>
#include <shlwapi.h>

#include "bar/settings.h"
#include "common/win32_scope.h"
#include "link/plugin_state.h"

BarSettings Settings;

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

static int ReadProfileFileInt(const wchar_t *section, const wchar_t *key, int defaultValue, const wchar_t *file)
{
    return static_cast<int>(GetPrivateProfileIntW(section, key, defaultValue, file));
}

static void ReadProfileFileText(const wchar_t *section, const wchar_t *key, const wchar_t *defaultValue, wchar_t *text,
                                int capacity, const wchar_t *file)
{
    GetPrivateProfileStringW(section, key, defaultValue, text, capacity, file);
}

// A failed write is ignored.
static void WriteProfileFileText(const wchar_t *section, const wchar_t *key, const wchar_t *value, const wchar_t *file)
{
    WritePrivateProfileStringW(section, key, value, file);
}

static ProfileStore SettingsFileStore(const wchar_t *file)
{
    return ProfileStore{file, ReadProfileFileInt, ReadProfileFileText, WriteProfileFileText};
}

void WriteSettingInt(const wchar_t *section, const wchar_t *key, int value, const wchar_t *file)
{
    WriteProfileInt(SettingsFileStore(file), section, key, value);
}

void LoadBarSettings()
{
    wchar_t file[MAX_PATH];
    SettingsFilePath(file);
    ReadBarSettings(SettingsFileStore(file), &Settings);
}

void SaveBarSettings()
{
    wchar_t file[MAX_PATH];
    WritableSettingsFilePath(file);
    WriteBarSettings(SettingsFileStore(file), Settings);
}

BandPlace LoadBandPlace()
{
    wchar_t file[MAX_PATH];
    SettingsFilePath(file);
    ProfileStore store = SettingsFileStore(file);
    BandPlace place;
    place.fStyle = ReadProfileInt(store, kSettingSection, kStyleKey, kDefaultBandStyle);
    place.cx = ReadProfileInt(store, kSettingSection, kWidthKey, 0);
    place.index = ReadProfileInt(store, kSettingSection, kIndexKey, -1);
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
