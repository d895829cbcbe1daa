// The folder's picture, found by one listing of the folder: the names in their
// order, exact names without regard to case, a wildcard's first entry by its long
// or short name, as a directory search matches them; a file that is no picture,
// or one the caller refuses, gives way to the next name.
#include "art/folder_picture.h"

#include <wchar.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "art/picture_file.h"
#include "art/picture_names.h"
#include "tests/unit/win32/fixture_files.h"

namespace {

const int kAllNames = AllPictureNames();
const int kAnyJpg = 0x0001, kCoverPng = 0x0400;
const int kCoverJpgIndex = 2;

std::vector<uint8_t> RedJpeg()
{
    return Expected("ffmpeg_id3v23_apic.mp3.apic.bin");
}

// A picture whose last bytes, after the JPEG's end, name the file.
bool WriteNamedPicture(const std::wstring &folder, const std::wstring &name)
{
    std::vector<uint8_t> bytes = RedJpeg();
    bytes.insert(bytes.end(), name.begin(), name.end());
    return !RedJpeg().empty() && WriteFileBytes(folder + name, bytes);
}

// The file name the picture's last bytes give.
std::wstring NameInPicture(IStream *picture)
{
    STATSTG stat = {};
    picture->Stat(&stat, STATFLAG_NONAME);
    std::vector<uint8_t> bytes(size_t(stat.cbSize.QuadPart));
    LARGE_INTEGER origin = {};
    picture->Seek(origin, STREAM_SEEK_SET, nullptr);
    ULONG read = 0;
    picture->Read(bytes.data(), ULONG(bytes.size()), &read);
    size_t jpeg = RedJpeg().size();
    if (read < jpeg) return L"?";
    return std::wstring(bytes.begin() + jpeg, bytes.begin() + read);
}

FolderSearch SearchOf(const std::wstring &folder, int names, int firstName = 0)
{
    FolderSearch search = {};
    wcscpy(search.folder, folder.substr(0, folder.size() - 1).c_str());
    search.names = names;
    search.firstName = firstName;
    return search;
}

TEST(FolderPicture, TakesTheFirstNameThatGivesAPicture)
{
    const struct {
        const char *what;
        std::vector<std::wstring> pictures, texts;
        int names, firstName;
        const wchar_t *taken;
    } cases[] = {
        {"folder.jpg before cover.jpg", {L"cover.jpg", L"folder.jpg"}, {}, kAllNames, 0, L"folder.jpg"},
        {"an exact name in another case", {L"FOLDER.JPG", L"cover.jpg"}, {}, kAllNames, 0, L"FOLDER.JPG"},
        {"the first *.jpg the listing gives", {L"b.jpg", L"a.JPG"}, {}, kAllNames, 0, L"a.JPG"},
        {"a *.jpg by its short name", {L"c.jpgx"}, {}, kAnyJpg, 0, L"c.jpgx"},
        {"no picture: the next name", {L"cover.jpg"}, {L"folder.jpg"}, kAllNames, 0, L"cover.jpg"},
        {"a wildcard tries its first entry only", {L"b.jpg"}, {L"a.jpg"}, kAnyJpg, 0, L""},
        {"from the first name asked for", {L"folder.jpg", L"cover.jpg"}, {}, kAllNames, kCoverJpgIndex, L"cover.jpg"},
        {"only the names the flags enable", {L"folder.jpg", L"cover.png"}, {}, kCoverPng, 0, L"cover.png"},
        {"nothing that matches", {L"back.gif"}, {}, kAllNames, 0, L""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        for (const std::wstring &name : c.pictures) ASSERT_TRUE(WriteNamedPicture(folder.path, name));
        for (const std::wstring &name : c.texts) ASSERT_TRUE(WriteFileBytes(folder.path + name, std::string("text")));
        int offered = 0;
        OwnedStream picture =
            FindFolderPicture(SearchOf(folder.path, c.names, c.firstName), KeepReadingToTheEnd, [&](IStream *) {
                ++offered;
                return true;
            });
        EXPECT_EQ(picture.get() ? NameInPicture(picture.get()) : L"", c.taken);
        EXPECT_EQ(offered, c.taken[0] ? 1 : 0);
    }
}

TEST(FolderPicture, APictureRefusedOrAFolderOfThatNameGivesWayToTheNextName)
{
    TempFolder folder;
    ASSERT_TRUE(CreateDirectoryW((folder.path + L"folder.jpg").c_str(), nullptr));
    ASSERT_TRUE(WriteNamedPicture(folder.path, L"cover.jpg"));
    ASSERT_TRUE(WriteNamedPicture(folder.path, L"a.png"));
    std::vector<std::wstring> offered;
    OwnedStream picture =
        FindFolderPicture(SearchOf(folder.path, kAllNames), KeepReadingToTheEnd, [&](IStream *stream) {
            offered.push_back(NameInPicture(stream));
            return offered.size() == 3;
        });
    ASSERT_NE(picture.get(), nullptr);
    // cover.jpg for its own name, again as the first *.jpg, then the first *.png.
    EXPECT_EQ(offered, (std::vector<std::wstring>{L"cover.jpg", L"cover.jpg", L"a.png"}));
    RemoveDirectoryW((folder.path + L"folder.jpg").c_str());
}

TEST(ReadPictureFile, HoldsTheWholeFileOrNothing)
{
    TempFolder folder;
    std::wstring name = folder.path + L"folder.jpg";
    std::vector<uint8_t> bytes = RedJpeg();
    bytes.resize(kLargePictureFileBytes, 0);
    ASSERT_TRUE(WriteFileBytes(name, bytes));
    OwnedStream stream = ReadPictureFile(name.c_str(), KeepReadingToTheEnd);
    ASSERT_NE(stream.get(), nullptr);
    STATSTG stat = {};
    ASSERT_EQ(stream.get()->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.cbSize.QuadPart, kLargePictureFileBytes);

    EXPECT_EQ(ReadPictureFile((folder.path + L"missing.jpg").c_str(), KeepReadingToTheEnd).get(), nullptr);
    ASSERT_TRUE(WriteFileBytes(name, std::string("not a picture")));
    EXPECT_EQ(ReadPictureFile(name.c_str(), KeepReadingToTheEnd).get(), nullptr);
}

}  // namespace
