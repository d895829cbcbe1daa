// Embedded album art of files made by real writers, as the host's user sees it:
// the picture's colour in the view and, with debug on, the label of its source.
#include <algorithm>
#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kLabelBlue = RGB(0, 0, 255);
const wchar_t *const kLabels[] = {L"file",        L"zip",      L"apic mp3v2", L"apic flac", L"apic mp4",
                                  L"apic apetag", L"apic ogg", L"apic asf",   L"?"};

// A copy of a fixture in a folder of its own, so that the folder's pictures are the case's.
std::wstring FixtureTrack(const wchar_t *fixture, const wchar_t *folderName)
{
    std::wstring folder = TempFolder(folderName);
    std::wstring track = folder + L"\\" + fixture;
    EXPECT_TRUE(CopyFileW(FixturePath(fixture).c_str(), track.c_str(), FALSE));
    return track;
}

// Which label text the view shows right of its square: each candidate is drawn the
// way the view draws it (its DC's default font, black on white, from the square's
// right edge to the view's) and compared pixel by pixel, as far as the view shows it;
// null unless exactly one candidate matches.
const wchar_t *LabelShown(HWND view)
{
    const int kSquareSide = 10;
    RECT client;
    GetClientRect(view, &client);
    ScreenImage shownImage = CaptureClient(view);
    HDC screen = GetDC(view);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    HGDIOBJ oldFont = SelectObject(memory, GetCurrentObject(screen, OBJ_FONT));
    const wchar_t *shown = nullptr;
    int matches = 0;
    for (const wchar_t *label : kLabels) {
        FillRect(memory, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        RECT area = {kSquareSide, 0, client.right, client.bottom};
        RECT size = area;
        DrawTextW(memory, label, -1, &size, DT_CALCRECT);
        DrawTextW(memory, label, -1, &area, 0);
        int right = std::min(size.right, client.right), bottom = std::min(size.bottom, client.bottom);
        bool same = true;
        for (int y = 0; y < bottom && same; ++y)
            for (int x = kSquareSide; x < right && same; ++x) same = GetPixel(memory, x, y) == shownImage.At(x, y);
        if (same) {
            shown = label;
            ++matches;
        }
    }
    SelectObject(memory, oldFont);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(view, screen);
    return matches == 1 ? shown : nullptr;
}

COLORREF ArtBelowLabel(HWND view)
{
    RECT client;
    GetClientRect(view, &client);
    return ScreenPixel(view, client.right / 2, client.bottom * 3 / 4);
}

class EmbeddedArt : public PluginCase {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FixturesFound());
        WriteSettings(settings_);
        ASSERT_TRUE(LoadPlugin());
    }
    std::string settings_ = "[setting]\r\ndebug=1\r\n";
};

TEST_F(EmbeddedArt, RealWritersPictureAndLabel)
{
    struct {
        const wchar_t *fixture;
        COLORREF colour;  // of the front cover, else the first picture, of the winning kind
        const wchar_t *label;
    } cases[] = {
        {L"ffmpeg_id3v23_apic.mp3", RGB(255, 0, 0), L"apic mp3v2"},
        {L"ffmpeg_id3v24_apic.mp3", RGB(0, 255, 0), L"apic mp3v2"},
        {L"mutagen_two_apic_back_first.mp3", RGB(255, 0, 255), L"apic mp3v2"},
        {L"eyed3_v24_back_then_front.mp3", RGB(255, 127, 80), L"apic mp3v2"},
        {L"ffmpeg_id3_chunk.aiff", RGB(128, 0, 0), L"apic mp3v2"},
        {L"mutagen_id3_chunk.wav", RGB(255, 215, 0), L"apic mp3v2"},
        {L"metaflac_one_picture.flac", RGB(255, 255, 255), L"apic flac"},
        {L"metaflac_back_then_front.flac", RGB(165, 42, 42), L"apic flac"},
        {L"mutagen_ape_cover.mp3", RGB(0, 255, 255), L"apic apetag"},
        {L"apic_and_ape.mp3", RGB(0, 0, 128), L"apic mp3v2"},
        {L"ffmpeg_covr.m4a", RGB(0, 0, 255), L"apic mp4"},
        {L"atomicparsley_covr.m4a", RGB(255, 192, 203), L"apic mp4"},
        {L"mutagen_two_covr.m4a", RGB(128, 128, 0), L"apic mp4"},
        {L"opusenc_picture.opus", RGB(240, 230, 140), L"apic ogg"},
        {L"mutagen_vorbis_back_then_front.ogg", RGB(75, 0, 130), L"apic ogg"},
        {L"vorbiscomment_coverart.ogg", RGB(250, 128, 114), L"apic ogg"},
        {L"mutagen_dsf_back_then_front.dsf", RGB(220, 20, 60), L"apic mp3v2"},
        {L"crafted_id3v22_back_then_front.mp3", RGB(210, 105, 30), L"apic mp3v2"},
        {L"mutagen_asf_large_back_then_front.wma", RGB(255, 99, 71), L"apic asf"},
        {L"mutagen_asf_large_cover.wma", RGB(46, 139, 87), L"apic asf"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.fixture, c.fixture + wcslen(c.fixture)));
        PlayTracks({TrackAt(FixtureTrack(c.fixture, L"embedded"))});
        HWND view = ArtViewWindow();
        RepaintNow(view);
        EXPECT_TRUE(NearColour(ArtBelowLabel(view), c.colour, 24)) << std::hex << ArtBelowLabel(view);
        EXPECT_EQ(ScreenPixel(view, 5, 5), kLabelBlue);
        const wchar_t *label = LabelShown(view);
        EXPECT_TRUE(label && wcscmp(label, c.label) == 0);
        HostSetPlaylist({});
    }
}

TEST_F(EmbeddedArt, FlacPictureBeatsFolderJpg)
{
    std::wstring track = FixtureTrack(L"metaflac_back_then_front.flac", L"flac-and-folder");
    std::wstring folder = track.substr(0, track.find_last_of(L'\\'));
    ASSERT_TRUE(WriteSolidPicture(folder + L"\\folder.jpg", 40, 40, RGB(255, 0, 0), L"image/jpeg"));
    PlayTracks({TrackAt(track)});
    HWND view = ArtViewWindow();
    RepaintNow(view);
    EXPECT_TRUE(NearColour(ArtBelowLabel(view), RGB(165, 42, 42), 24)) << "the brown front cover";
    EXPECT_EQ(ScreenPixel(view, 5, 5), kLabelBlue);
}

TEST_F(EmbeddedArt, NoChannelNoEmbeddedPicture)
{
    // Without a stream record the resolver has no channel: the folder picture shows instead.
    std::wstring track = FixtureTrack(L"ffmpeg_id3v23_apic.mp3", L"no-channel");
    std::wstring folder = track.substr(0, track.find_last_of(L'\\'));
    ASSERT_TRUE(WriteSolidPicture(folder + L"\\folder.png", 40, 40, RGB(0, 255, 0), L"image/png"));
    HostTrack withoutRecord = TrackAt(track);
    withoutRecord.hasStreamRecord = false;
    PlayTracks({withoutRecord});
    HWND view = ArtViewWindow();
    RepaintNow(view);
    EXPECT_EQ(ArtBelowLabel(view), RGB(0, 255, 0));
    EXPECT_EQ(ScreenPixel(view, 5, 5), RGB(255, 0, 0)) << "the folder file's red square";
    const wchar_t *label = LabelShown(view);
    EXPECT_TRUE(label && wcscmp(label, L"file") == 0);
}

// Plays track beside a green folder.png and expects that picture with its label.
void ExpectFolderPictureFor(const std::wstring &track)
{
    std::wstring folder = track.substr(0, track.find_last_of(L'\\'));
    ASSERT_TRUE(WriteSolidPicture(folder + L"\\folder.png", 40, 40, RGB(0, 255, 0), L"image/png"));
    PlayTracks({TrackAt(track)});
    HWND view = ArtViewWindow();
    RepaintNow(view);
    EXPECT_EQ(ArtBelowLabel(view), RGB(0, 255, 0));
    const wchar_t *label = LabelShown(view);
    EXPECT_TRUE(label && wcscmp(label, L"file") == 0);
}

// A WMA file's only picture, whose length runs past its value, is none.
TEST_F(EmbeddedArt, DamagedWmaPictureGivesWayToTheFolderFile)
{
    std::vector<uint8_t> file = ReadFileBytes(FixturePath(L"mutagen_asf_large_cover.wma"));
    const char fields[] = "i\0m\0a\0g\0e\0/\0j\0p\0e\0g\0\0\0f\0r\0o\0n\0t\0\0";
    auto mime = std::search(file.begin(), file.end(), fields, fields + sizeof fields);
    ASSERT_NE(mime, file.end());
    // The picture's 32-bit length comes just before its MIME type.
    std::fill(mime - 4, mime, uint8_t(0xFF));
    std::wstring track = TempFolder(L"damaged-wma") + L"\\damaged.wma";
    ASSERT_TRUE(WriteFileBytes(track, file));
    ExpectFolderPictureFor(track);
}

TEST_F(EmbeddedArt, DamagedOggPictureGivesWayToTheFolderFile)
{
    std::vector<uint8_t> file = ReadFileBytes(FixturePath(L"opusenc_picture.opus"));
    const char key[] = "METADATA_BLOCK_PICTURE=";
    auto comment = std::search(file.begin(), file.end(), key, key + sizeof key - 1);
    ASSERT_NE(comment, file.end());
    comment[sizeof key - 1] = '*';  // no base64 character: the value is passed over
    std::wstring track = TempFolder(L"damaged-ogg") + L"\\damaged.opus";
    ASSERT_TRUE(WriteFileBytes(track, file));
    ExpectFolderPictureFor(track);
}

class EmbeddedArtOff : public EmbeddedArt {
protected:
    EmbeddedArtOff() { settings_ += "albumartapic=0\r\n"; }
};

TEST_F(EmbeddedArtOff, OggDsfAndWmaPicturesSwitchedOffWithTheOtherEmbeddedKinds)
{
    for (const wchar_t *fixture :
         {L"opusenc_picture.opus", L"mutagen_dsf_back_then_front.dsf", L"mutagen_asf_large_cover.wma"}) {
        SCOPED_TRACE(testing::Message() << std::string(fixture, fixture + wcslen(fixture)));
        ExpectFolderPictureFor(FixtureTrack(fixture, L"switched-off"));
        HostSetPlaylist({});
    }
}

}  // namespace
