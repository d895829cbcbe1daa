// The settings file beside the DLL (its base name with ".ini") and the
// in-memory copy the bar works from. Owner: settings_file.cpp. BarSettings is
// read at the plug-in's start, just before the bar is created, and written when
// the bar is destroyed; in between only the bar's commands (bar_commands.cpp)
// change it.
#pragma once
#include <windows.h>

#include "bar/settings_store.h"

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
