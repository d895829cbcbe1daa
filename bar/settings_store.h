// The settings as the bar keeps them in memory, and their reading and writing
// over the profile functions of the settings file. Portable: the Win32 side
// passes the private-profile functions, the tests and the fuzzer a store of
// their own.
#pragma once
#include <climits>

const int kFontNameCapacity = 32;

struct BarSettings {
    wchar_t name[kFontNameCapacity];
    int size, bold, italic;
    int bandheight, seekrev, albumart, albumartfile, albumartapic, albumartarchive;
    int volume, seek, volumetextwidth, seektextwidth;
    int albumartfileflag, albumartarchiveflag, volumebarwidth, seekbarwidth, minibar, debug;
};

const wchar_t kFontSection[] = L"font";
const wchar_t kSettingSection[] = L"setting";

// The range a value read from the file is taken into: one outside becomes the nearest bound.
// The menu's shrink step stops at 31; 400 is as tall as a rebar band is of use,
// and keeps a track change's picture work small.
const int kMinBandHeight = 31;
const int kMaxBandHeight = 400;
// Window coordinates reach the bar as signed 16-bit values: no width on screen is larger.
const int kMaxSettingWidth = 32767;
const int kFillRowWidth = -1;  // a trackbar width that fills the rest of its row

// The profile functions over one file, with the arguments of the Windows ones.
struct ProfileStore {
    const wchar_t *file;
    int (*readInt)(const wchar_t *section, const wchar_t *key, int defaultValue, const wchar_t *file);
    // Copies at most capacity - 1 characters and the terminator.
    void (*readText)(const wchar_t *section, const wchar_t *key, const wchar_t *defaultValue, wchar_t *text,
                     int capacity, const wchar_t *file);
    void (*writeText)(const wchar_t *section, const wchar_t *key, const wchar_t *value, const wchar_t *file);
};

int ReadProfileInt(const ProfileStore &store, const wchar_t *section, const wchar_t *key, int defaultValue);
// Formats the value as "%d"; every integer write goes through it.
void WriteProfileInt(const ProfileStore &store, const wchar_t *section, const wchar_t *key, int value);
// Every key in its order, each missing one as its default, each outside its range as the nearest bound.
void ReadBarSettings(const ProfileStore &store, BarSettings *settings);
// The font name and the saved keys, in their order.
void WriteBarSettings(const ProfileStore &store, const BarSettings &settings);
