#include "link/bass_api.h"

#include <gtest/gtest.h>

namespace {

TEST(BindBass, LeavesTheTableEmptyWithoutBassInTheProcess)
{
    while (HMODULE loaded = GetModuleHandleW(L"bass.dll")) FreeLibrary(loaded);
    UseBassTable(BassApiTable{});
    EXPECT_EQ(BindBass(), 0);
    EXPECT_EQ(Bass().ChannelGetPosition, nullptr);
    EXPECT_EQ(Bass().ChannelGetTags, nullptr);
}

TEST(BindBass, TakesEveryEntryFromTheLoadedLibrary)
{
    HMODULE bass = LoadLibraryW(L"bass.dll");
    ASSERT_NE(bass, nullptr) << "bass.dll stand-in beside the test program";
    UseBassTable(BassApiTable{});
    EXPECT_EQ(BindBass(), 1);
    const char *names[] = {
        "BASS_ErrorGetCode",         "BASS_MusicLoad",          "BASS_StreamCreateFile",  "BASS_StreamFree",
        "BASS_ChannelBytes2Seconds", "BASS_ChannelGetInfo",     "BASS_ChannelGetTags",    "BASS_ChannelFlags",
        "BASS_ChannelGetLength",     "BASS_ChannelSetPosition", "BASS_ChannelGetPosition"};
    const FARPROC *entries = reinterpret_cast<const FARPROC *>(&Bass());
    for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i) {
        EXPECT_NE(entries[i], nullptr) << names[i];
        EXPECT_EQ(entries[i], GetProcAddress(bass, names[i])) << names[i];
    }
    FreeLibrary(bass);
    UseBassTable(BassApiTable{});
}

}  // namespace
