// The settings file beside the DLL (its base name with ".ini") and the
// in-memory copy the bar works from. Owner: settings.cpp. BarSettings is read
// while the bar is created and written when it is destroyed; in between only
// the bar's commands (bar_commands.cpp) change it.
#pragma once
#include <windows.h>

const int kFontNameCapacity = 32;

struct BarSettings {
    wchar_t name[kFontNameCapacity];
    int size, bold, italic;
    int bandheight, seekrev, albumart, albumartfile, albumartapic, albumartarchive;
    int volume, seek, volumetextwidth, seektextwidth;
    int albumartfileflag, albumartarchiveflag, volumebarwidth, seekbarwidth, minibar, debug;
};

extern BarSettings Settings;

// The band's place in the rebar, kept under [setting].
struct BandPlace {
    int fStyle, cx, index;
};

void SettingsFilePath(wchar_t *path);  // MAX_PATH units
void WriteSettingInt(const wchar_t *section, const wchar_t *key, int value, const wchar_t *file);
void LoadBarSettings();
void SaveBarSettings();
BandPlace LoadBandPlace();
void SaveBandPlace(const BandPlace &place);
