// Zip art in folders whose names the ANSI code page cannot spell, as in the
// libraries of Japanese users (Café, Dvořák): the archive reaches unzip32.dll by
// its short (8.3) path.
#include <gtest/gtest.h>
#include <string>

#include "tests/e2e/e2e_support.h"

namespace {

const COLORREF kArchiveBlue = RGB(0, 0, 255);  // the fixture's root cover.jpg
const COLORREF kFolderRed = RGB(255, 0, 0);

bool SpelledInAnsi(const std::wstring &path)
{
    BOOL lossy = FALSE;
    int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.c_str(), -1, nullptr, 0, nullptr, &lossy);
    return length > 0 && length <= MAX_PATH && !lossy;
}

std::wstring ShortPath(const std::wstring &path)
{
    wchar_t shortPath[MAX_PATH] = L"";
    DWORD length = GetShortPathNameW(path.c_str(), shortPath, MAX_PATH);
    return length > 0 && length < MAX_PATH ? shortPath : L"";
}

class ZipShortPath : public PluginCase {};

// Where Wine gives no short name that the code page spells, the archive is skipped
// and the folder's picture shows; a run in which no case took the short path proves nothing.
TEST_F(ZipShortPath, ArchiveInAFolderTheCodePageCannotSpellShowsItsPicture)
{
    if (GetACP() == CP_UTF8) GTEST_SKIP() << "a UTF-8 code page spells every path";
    ASSERT_TRUE(FixturesFound());
    std::wstring fixture = FixturePath(L"zip\\pictures_deflated.zip");

    RemoveSettings();
    ASSERT_TRUE(LoadPlugin());
    int viaShortPath = 0;
    for (const wchar_t *folderName : {L"Caf\u00e9 del Mar", L"Dvo\u0159\u00e1k", L"\u6771\u4eac\u4e8b\u5909"}) {
        std::wstring folder = TempFolder(L"zip-short-path") + L"\\" + folderName;
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
        std::wstring archive = folder + L"\\album.zip";
        ASSERT_TRUE(CopyFileW(fixture.c_str(), archive.c_str(), FALSE));
        ASSERT_TRUE(WriteSolidPicture(folder + L"\\folder.jpg", 40, 40, kFolderRed, L"image/jpeg"));

        bool spelled = SpelledInAnsi(archive);
        std::wstring shortPath = ShortPath(archive);
        bool shortSpelled = !shortPath.empty() && SpelledInAnsi(shortPath);
        SCOPED_TRACE(testing::Message() << "code page " << GetACP() << ", folder " << folderName
                                        << (spelled ? ", spelled" : ", not spelled") << ", short path "
                                        << (shortSpelled ? "spelled" : "missing or not spelled"));
        if (!spelled && shortSpelled) ++viaShortPath;

        PlayTracks({TrackAt(archive + L"/01.mp3")});
        COLORREF shown = ArtCentre();
        EXPECT_TRUE(NearColour(shown, spelled || shortSpelled ? kArchiveBlue : kFolderRed)) << std::hex << shown;
        HostSetPlaylist({});
    }
    EXPECT_GT(viaShortPath, 0) << "no archive needed or had a short path here";
}

}  // namespace
