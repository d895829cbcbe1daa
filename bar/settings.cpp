#include <cwchar>

#include "art/picture_names.h"
#include "bar/settings_store.h"

struct IntRange {
    int low, high;
};

static const IntRange kAnyValue = {INT_MIN, INT_MAX};
static const IntRange kBandHeightRange = {kMinBandHeight, kMaxBandHeight};
// The layout adds these up; a hand-edited size must not overflow it.
static const IntRange kTextWidthRange = {0, kMaxSettingWidth};
static const IntRange kBarWidthRange = {kFillRowWidth, kMaxSettingWidth};

struct IntSetting {
    const wchar_t *section;
    const wchar_t *key;
    int defaultValue;
    int BarSettings::*field;
    bool saved;      // written back when the bar is destroyed
    IntRange range;  // a value read from outside it is taken as the nearest bound
};

// Read in this order; the saved ones are written in the same order after the font name.
static const IntSetting kIntSettings[] = {
    {kFontSection, L"size", 9, &BarSettings::size, true, kAnyValue},
    {kFontSection, L"bold", 0, &BarSettings::bold, true, kAnyValue},
    {kFontSection, L"italic", 0, &BarSettings::italic, true, kAnyValue},
    {kSettingSection, L"bandheight", 100, &BarSettings::bandheight, true, kBandHeightRange},
    {kSettingSection, L"seekrev", 1, &BarSettings::seekrev, true, kAnyValue},
    {kSettingSection, L"albumart", 1, &BarSettings::albumart, true, kAnyValue},
    {kSettingSection, L"albumartfile", 1, &BarSettings::albumartfile, false, kAnyValue},
    {kSettingSection, L"albumartapic", 1, &BarSettings::albumartapic, true, kAnyValue},
    {kSettingSection, L"albumartarchive", 1, &BarSettings::albumartarchive, true, kAnyValue},
    {kSettingSection, L"volume", 1, &BarSettings::volume, true, kAnyValue},
    {kSettingSection, L"seek", 1, &BarSettings::seek, true, kAnyValue},
    {kSettingSection, L"volumetextwidth", 100, &BarSettings::volumetextwidth, true, kTextWidthRange},
    {kSettingSection, L"seektextwidth", 100, &BarSettings::seektextwidth, true, kTextWidthRange},
    {kSettingSection, L"albumartfileflag", AllPictureNames(), &BarSettings::albumartfileflag, false, kAnyValue},
    {kSettingSection, L"albumartarchiveflag", AllPictureNames(), &BarSettings::albumartarchiveflag, false, kAnyValue},
    {kSettingSection, L"volumebarwidth", -1, &BarSettings::volumebarwidth, true, kBarWidthRange},
    {kSettingSection, L"seekbarwidth", -1, &BarSettings::seekbarwidth, true, kBarWidthRange},
    {kSettingSection, L"minibar", 0, &BarSettings::minibar, true, kAnyValue},
    {kSettingSection, L"debug", 0, &BarSettings::debug, false, kAnyValue},
};

static const wchar_t kFontNameKey[] = L"name";
static const int kIntTextCapacity = 16;

static int Clamp(int value, const IntRange &range)
{
    return value < range.low ? range.low : value > range.high ? range.high : value;
}

int ReadProfileInt(const ProfileStore &store, const wchar_t *section, const wchar_t *key, int defaultValue)
{
    return store.readInt(section, key, defaultValue, store.file);
}

void WriteProfileInt(const ProfileStore &store, const wchar_t *section, const wchar_t *key, int value)
{
    wchar_t text[kIntTextCapacity];
    swprintf(text, kIntTextCapacity, L"%d", value);
    store.writeText(section, key, text, store.file);
}

void ReadBarSettings(const ProfileStore &store, BarSettings *settings)
{
    store.readText(kFontSection, kFontNameKey, L"", settings->name, kFontNameCapacity, store.file);
    for (const IntSetting &setting : kIntSettings) {
        int value = ReadProfileInt(store, setting.section, setting.key, setting.defaultValue);
        settings->*setting.field = Clamp(value, setting.range);
    }
}

void WriteBarSettings(const ProfileStore &store, const BarSettings &settings)
{
    store.writeText(kFontSection, kFontNameKey, settings.name, store.file);
    for (const IntSetting &setting : kIntSettings)
        if (setting.saved) WriteProfileInt(store, setting.section, setting.key, settings.*setting.field);
}
