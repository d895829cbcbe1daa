#include "link/track_file.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const size_t kPathCapacity = 260;  // the file path's buffer: MAX_PATH units

struct FileCase {
    std::wstring trackPath;
    bool named;
    std::wstring filePath;
};

std::wstring Folder(size_t length)
{
    return L"C:\\" + std::wstring(length - 3, L'd');
}

TEST(TrackFile, IsThePathOrTheArchiveBeforeTheFirstSlash)
{
    const FileCase cases[] = {
        {L"C:\\music\\song.mp3", true, L"C:\\music\\song.mp3"},
        {L"C:\\music\\album.zip/disc 1/song.mp3", true, L"C:\\music\\album.zip"},
        {L"", true, L""},
        {L"http://radio.example/stream", false, L""},
    };
    for (const FileCase &c : cases) {
        wchar_t filePath[kPathCapacity] = L"untouched";
        EXPECT_EQ(TrackFilePath(c.trackPath.c_str(), filePath, kPathCapacity), c.named);
        EXPECT_EQ(std::wstring(filePath), c.named ? c.filePath : L"untouched");
    }
}

// A path cut to the buffer would name a file of another folder, whose pictures would then show.
TEST(TrackFile, NamesNoneWhenItsPathDoesNotFit)
{
    std::wstring longest = Folder(kPathCapacity - 1 - 6) + L"\\a.mp3";
    ASSERT_EQ(longest.size(), kPathCapacity - 1);
    std::wstring tooLong = Folder(kPathCapacity - 6) + L"\\a.mp3";
    std::wstring shortArchive = L"C:\\a.zip/" + std::wstring(kPathCapacity, L'e') + L".mp3";
    std::wstring longArchive = Folder(kPathCapacity - 4) + L".zip/a.mp3";
    const FileCase cases[] = {
        {longest, true, longest},
        {tooLong, false, L""},
        {shortArchive, true, L"C:\\a.zip"},  // a long entry inside an archive whose own path fits
        {longArchive, false, L""},
    };
    for (const FileCase &c : cases) {
        wchar_t filePath[kPathCapacity] = L"untouched";
        EXPECT_EQ(TrackFilePath(c.trackPath.c_str(), filePath, kPathCapacity), c.named) << c.trackPath.size();
        EXPECT_EQ(std::wstring(filePath), c.named ? c.filePath : L"untouched");
    }
}

}  // namespace
