// Japanese names as the band's users have them, under either code page: a folder
// and its tracks named in Japanese, with the folder's picture or the picture in
// the tags shown and the Japanese texts drawn; and a zip archive whose entry names
// a Windows tool stored in code page 932, where the second byte of 表 and of ソ is
// the ASCII backslash.
#include <gtest/gtest.h>

#include "tests/e2e/bar_texts.h"
#include "tests/e2e/e2e_support.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0), kLime = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
const COLORREF kYellow = RGB(255, 255, 0), kBrown = RGB(165, 42, 42);
const UINT kJapaneseCodePage = 932;
const wchar_t kAlbumFolder[] = L"\x65E5\x672C\x306E\x30A2\x30EB\x30D0\x30E0 \x8868\x30BD";  // 日本のアルバム 表ソ
const wchar_t kTrackName[] = L"01 \x8868\x7D19\x306E\x6B4C.mp3";                            // 01 表紙の歌.mp3

class JapaneseNames : public PluginCase {
protected:
    void SetUp() override
    {
        RemoveSettings();
        ASSERT_TRUE(LoadPlugin());
    }
};

TEST_F(JapaneseNames, FolderPictureBesideTheTrack)
{
    std::wstring folder = TempFolder(kAlbumFolder);
    ASSERT_TRUE(WriteSolidPicture(folder + L"\\folder.jpg", 40, 40, kRed, L"image/jpeg"));
    PlayTracks({TrackAt(WriteTrackFile(folder + L"\\" + kTrackName))});
    EXPECT_TRUE(NearColour(ArtCentre(), kRed)) << std::hex << ArtCentre();
}

TEST_F(JapaneseNames, PictureInTheTagsBeatsTheFolders)
{
    ASSERT_TRUE(FixturesFound());
    struct {
        const wchar_t *fixture;
        const wchar_t *name;  // 表紙.mp3, ソング.m4a, 表ソ.flac
        COLORREF colour;
    } cases[] = {
        {L"ffmpeg_id3v23_apic.mp3", L"\x8868\x7D19.mp3", kRed},
        {L"ffmpeg_covr.m4a", L"\x30BD\x30F3\x30B0.m4a", kBlue},
        {L"metaflac_back_then_front.flac", L"\x8868\x30BD.flac", kBrown},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.fixture)));
        std::wstring folder = TempFolder(kAlbumFolder);
        ASSERT_TRUE(WriteSolidPicture(folder + L"\\folder.png", 40, 40, kYellow, L"image/png"));
        std::wstring track = folder + L"\\" + c.name;
        ASSERT_TRUE(CopyFileW(FixturePath(c.fixture).c_str(), track.c_str(), FALSE));
        PlayTracks({TrackAt(track)});
        EXPECT_TRUE(NearColour(ArtCentre(), c.colour, 24)) << std::hex << ArtCentre();
        HostSetPlaylist({});
    }
}

TEST_F(JapaneseNames, TrackTextsAreDrawn)
{
    HostTrack track = TrackAt(WriteTrackFile(TempFolder(kAlbumFolder) + L"\\" + kTrackName));
    track.title = L"\x8868\x7D19\x306E\x6B4C";                    // 表紙の歌
    track.artist = L"\x30BD\x30CB\x30C3\x30AF\x30B9";             // ソニックス
    track.album = L"\x65E5\x672C\x306E\x30A2\x30EB\x30D0\x30E0";  // 日本のアルバム
    PlayTracks({track});
    HWND bar = BarWindowOfBand();
    RepaintNow(bar);
    ScreenImage shown = CaptureClient(bar);
    BarLayout layout = LayoutOfBar(kDefaultLayout);
    struct {
        HitArea row;
        const std::wstring &text;
    } rows[] = {{kHitTextLine1, track.title}, {kHitTextLine2, track.artist}, {kHitTextLine3, track.album}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        PixelMask expected = BarTextAsDrawn(shown, HostFont(), r.text.c_str(), layout.areas[r.row], kRowText);
        EXPECT_GT(expected.Count(), 0u);
        EXPECT_EQ(ShownBarText(shown, layout.areas[r.row]), expected);
    }
}

// The archive holds ソ/cover.jpg (red) in a sub-folder and 表紙.jpg (lime) in its
// root; the folder beside it a blue folder.jpg. Read in code page 1252 the bytes of
// 表紙.jpg hold a backslash, so there no entry lies in the root and the folder wins.
TEST_F(JapaneseNames, ZipEntryNamedInCodePage932)
{
    ASSERT_TRUE(FixturesFound());
    struct {
        const wchar_t *folder;
        bool applies;  // the path reaches the library only where the ANSI code page can spell it
    } places[] = {
        {L"zip-cp932", true},
        {kAlbumFolder, GetACP() == kJapaneseCodePage},
    };
    for (const auto &place : places) {
        if (!place.applies) continue;
        SCOPED_TRACE(testing::PrintToString(std::wstring(place.folder)));
        std::wstring folder = TempFolder(place.folder);
        std::wstring archive = folder + L"\\album.zip";
        ASSERT_TRUE(CopyFileW(FixturePath(L"zip\\cp932_names.zip").c_str(), archive.c_str(), FALSE));
        ASSERT_TRUE(WriteSolidPicture(folder + L"\\folder.jpg", 40, 40, kBlue, L"image/jpeg"));
        PlayTracks({TrackAt(archive + L"/" + kTrackName)});
        COLORREF expected = GetACP() == kJapaneseCodePage ? kLime : kBlue;
        EXPECT_TRUE(NearColour(ArtCentre(), expected)) << std::hex << ArtCentre();
        // The host keeps the archive open while the track is in its playlist.
        HostSetPlaylist({});
    }
}

}  // namespace
