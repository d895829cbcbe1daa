// The names a track's pictures may be named after: the file's name without its
// folders and last extension, the folder's own name; empty where none fits.
#include "art/track_names.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(TrackNames, FileStemsAndFolderNames)
{
    const struct {
        const wchar_t *path;
        const wchar_t *stem;
        const wchar_t *folderName;
    } cases[] = {
        {L"C:\\music\\Zebra Album\\Song.mp3", L"Song", L"Song.mp3"},
        {L"C:\\music\\Zebra Album", L"Zebra Album", L"Zebra Album"},
        {L"C:\\music\\a.b.flac", L"a.b", L"a.b.flac"},
        {L"disc 1/01 track.mp3", L"01 track", L"01 track.mp3"},
        {L"C:\\music\\no extension", L"no extension", L"no extension"},
        {L"C:\\music\\folder\\", L"", L"folder"},
        {L"C:\\", L"", L""},
        {L"C:", L"C:", L""},
        {L"", L"", L""},
    };
    for (const auto &c : cases) {
        wchar_t stem[64], folderName[64];
        FileStemOf(c.path, stem, 64);
        FolderNameOf(c.path, folderName, 64);
        EXPECT_EQ(std::wstring(stem), c.stem) << std::wstring(c.path).size();
        EXPECT_EQ(std::wstring(folderName), c.folderName) << std::wstring(c.path).size();
    }
}

TEST(TrackNames, ANameThatDoesNotFitIsEmpty)
{
    wchar_t name[6];
    FileStemOf(L"C:\\music\\Song 1.mp3", name, 6);
    EXPECT_EQ(std::wstring(name), L"") << "six characters and the terminator do not fit six";
    FileStemOf(L"C:\\music\\Songs.mp3", name, 6);
    EXPECT_EQ(std::wstring(name), L"Songs");
    FolderNameOf(L"C:\\Zebra Album", name, 6);
    EXPECT_EQ(std::wstring(name), L"");
}

}  // namespace
