// Album art from the track's folder, as the view shows it on screen.
#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"

namespace {

// White is the view without a picture. The other colours each belong to one file within a test, so
// a single pixel tells which picture was chosen.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
const COLORREF kYellow = RGB(255, 255, 0), kMagenta = RGB(255, 0, 255), kCyan = RGB(0, 255, 255);
const COLORREF kOrange = RGB(255, 128, 0);

struct Picture {
    const wchar_t *name;
    COLORREF colour;
};

// Kept in the order in which the names win: BestPresentNameWins drops entries from the front and
// expects the first one left. A new entry must go in at its rank.
const Picture kAllPictures[] = {
    {L"folder.jpg", kRed},    {L"cover.jpg", kGreen},   {L"a.jpg", kBlue},
    {L"folder.png", kYellow}, {L"cover.png", kMagenta}, {L"b.png", kCyan},
};

// Compares the last three characters, case included, so name must have at least three; any ending
// other than png counts as JPEG.
const wchar_t *Mime(const std::wstring &name)
{
    return name.substr(name.size() - 3) == L"png" ? L"image/png" : L"image/jpeg";
}

// A folder with a track file and the given pictures; answers the track's path.
std::wstring AlbumFolder(const wchar_t *folderName, std::initializer_list<Picture> pictures, int width = 40,
                         int height = 40)
{
    std::wstring folder = TempFolder(folderName);
    for (const Picture &p : pictures)
        EXPECT_TRUE(WriteSolidPicture(folder + L"\\" + p.name, width, height, p.colour, Mime(p.name)));
    return WriteTrackFile(folder + L"\\01 track.mp3");
}

// Writes the settings before the plug-in is loaded, so that it starts with them. A derived fixture
// fills settings_ in its constructor, which runs ahead of SetUp.
class AlbumArt : public PluginCase {
protected:
    void SetUp() override
    {
        WriteSettings(settings_);
        ASSERT_TRUE(LoadPlugin());
    }
    std::string settings_;
};

TEST_F(AlbumArt, BestPresentNameWins)
{
    struct {
        const char *what;
        std::initializer_list<Picture> present;
        COLORREF shown;
    } cases[] = {
        {"all six",
         {kAllPictures[0], kAllPictures[1], kAllPictures[2], kAllPictures[3], kAllPictures[4], kAllPictures[5]},
         kRed},
        {"no folder.jpg",
         {kAllPictures[1], kAllPictures[2], kAllPictures[3], kAllPictures[4], kAllPictures[5]},
         kGreen},
        {"first *.jpg", {kAllPictures[2], kAllPictures[3], kAllPictures[4], kAllPictures[5]}, kBlue},
        {"only png", {kAllPictures[3], kAllPictures[4], kAllPictures[5]}, kYellow},
        {"cover.png", {kAllPictures[4], kAllPictures[5]}, kMagenta},
        {"first *.png", {kAllPictures[5]}, kCyan},
        // Each .jpeg spelling right after its .jpg name.
        {"folder.jpg before folder.jpeg", {{L"folder.jpeg", kBlue}, {L"folder.jpg", kRed}}, kRed},
        {"folder.jpeg before cover.jpg", {{L"cover.jpg", kGreen}, {L"folder.jpeg", kRed}}, kRed},
        {"cover.jpg before cover.jpeg", {{L"cover.jpeg", kBlue}, {L"cover.jpg", kGreen}}, kGreen},
        {"cover.jpeg before *.jpg", {{L"a.jpg", kBlue}, {L"cover.jpeg", kGreen}}, kGreen},
        {"*.jpg before *.jpeg", {{L"a.jpeg", kOrange}, {L"b.jpg", kBlue}}, kBlue},
        {"*.jpeg before folder.png", {{L"folder.png", kYellow}, {L"b.jpeg", kOrange}}, kOrange},
        // Under "any .jpg" and "any .png", the named pictures before the first one listed;
        // the track is "01 track.mp3", its album the folder "best-name".
        {"front.jpg before the first *.jpg", {{L"back.jpg", kGreen}, {L"front.jpg", kRed}}, kRed},
        {"cover.jpeg before front.jpg", {{L"front.jpg", kRed}, {L"cover.jpeg", kGreen}}, kGreen},
        {"front.jpeg before the track's", {{L"01 track.jpg", kRed}, {L"front.jpeg", kBlue}}, kBlue},
        {"the track's before the album's", {{L"best-name.jpg", kBlue}, {L"01 Track.JPG", kRed}}, kRed},
        {"the album's before AlbumArt_*_Large",
         {{L"AlbumArt_{1}_Large.jpg", kGreen}, {L"best-name.jpeg", kBlue}},
         kBlue},
        {"AlbumArt_*_Large before the first *.jpg",
         {{L"AlbumArtSmall.jpg", kYellow}, {L"AlbumArt_{1}_Small.jpg", kOrange}, {L"AlbumArt_{1}_Large.jpg", kGreen}},
         kGreen},
        {"the track's .png before the album's", {{L"best-name.png", kCyan}, {L"01 track.png", kMagenta}}, kMagenta},
        {"front.png before the track's .png", {{L"01 track.png", kMagenta}, {L"front.png", kYellow}}, kYellow},
        {"the album's .png before the first *.png", {{L"a.png", kCyan}, {L"best-name.png", kMagenta}}, kMagenta},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PlayTracks({TrackAt(AlbumFolder(L"best-name", c.present))});
        EXPECT_TRUE(NearColour(ArtCentre(), c.shown)) << std::hex << ArtCentre();
        HostSetPlaylist({});
    }
}

// The album's name is taken literally: a "[" in a folder's name is no pattern.
TEST_F(AlbumArt, AnAlbumNameWithBracketsNamesItsPicture)
{
    PlayTracks({TrackAt(AlbumFolder(L"z [Disc 1]", {{L"a.jpg", kBlue}, {L"z [Disc 1].jpg", kRed}}))});
    EXPECT_TRUE(NearColour(ArtCentre(), kRed)) << std::hex << ArtCentre();
}

TEST_F(AlbumArt, LockedFolderJpgGivesCoverJpg)
{
    struct {
        const char *what;
        std::initializer_list<Picture> present;
        COLORREF shown;
    } cases[] = {
        {"cover.jpg next", {{L"folder.jpg", kRed}, {L"cover.jpg", kGreen}}, kGreen},
        {"folder.jpeg before it", {{L"folder.jpg", kRed}, {L"folder.jpeg", kBlue}, {L"cover.jpg", kGreen}}, kBlue},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring track = AlbumFolder(L"locked", c.present);
        std::wstring locked = track.substr(0, track.find_last_of(L'\\')) + L"\\folder.jpg";
        HANDLE lock = CreateFileW(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(lock, INVALID_HANDLE_VALUE);
        PlayTracks({TrackAt(track)});
        EXPECT_TRUE(NearColour(ArtCentre(), c.shown));
        CloseHandle(lock);
        HostSetPlaylist({});
    }
}

TEST_F(AlbumArt, FolderJpgHeldOpenByAViewerStillShows)
{
    const struct {
        const char *what;
        size_t size;
    } cases[] = {
        {"a small folder.jpg", 0},
        {"a large folder.jpg", kLargePictureFileBytes},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring track = AlbumFolder(L"viewed", {{L"folder.jpg", kRed}, {L"cover.jpg", kGreen}});
        std::wstring viewed = track.substr(0, track.find_last_of(L'\\')) + L"\\folder.jpg";
        ASSERT_TRUE(PadFileTo(viewed, c.size));
        HANDLE viewer = CreateFileW(viewed.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(viewer, INVALID_HANDLE_VALUE);
        PlayTracks({TrackAt(track)});
        EXPECT_TRUE(NearColour(ArtCentre(), kRed)) << std::hex << ArtCentre();
        CloseHandle(viewer);
        HostSetPlaylist({});
    }
}

// The bytes the worker read of a folder's picture are kept with the picture, as any picture's
// are: with the file gone from the disc, the picture is drawn at a new band height all the same.
TEST_F(AlbumArt, ALargeFolderPictureIsKeptForANewBandHeight)
{
    std::wstring track = AlbumFolder(L"large-then-gone", {{L"folder.jpg", kRed}});
    std::wstring picture = track.substr(0, track.find_last_of(L'\\')) + L"\\folder.jpg";
    ASSERT_TRUE(PadFileTo(picture, kLargePictureFileBytes));
    PlayTracks({TrackAt(track)});
    ASSERT_TRUE(NearColour(ArtCentre(), kRed)) << std::hex << ArtCentre();

    ASSERT_TRUE(DeleteFileW(picture.c_str()));
    UINT height = BandHeight();
    SendMessageW(BarWindowOfBand(), WM_COMMAND, kCommandGrow, 0);
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_GT(BandHeight(), height);
    EXPECT_TRUE(NearColour(ArtCentre(), kRed)) << std::hex << ArtCentre();
}

TEST_F(AlbumArt, OnlyTheFirstJpgTheSearchReturnsIsTried)
{
    // b.jpg has a colour of its own, so orange in the view would show that the search went past
    // the first *.jpg match.
    std::wstring track = AlbumFolder(L"two-jpg", {{L"a.jpg", kBlue}, {L"b.jpg", kOrange}, {L"folder.png", kYellow}});
    PlayTracks({TrackAt(track)});
    EXPECT_TRUE(NearColour(ArtCentre(), kBlue)) << "the search returns names sorted, a.jpg first";

    std::wstring first = track.substr(0, track.find_last_of(L'\\')) + L"\\a.jpg";
    HANDLE lock = CreateFileW(first.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // The same track is played again with a.jpg locked. The *.jpg search still finds a.jpg first,
    // cannot open it, and the choice moves on to folder.png instead of b.jpg.
    PlayTracks({TrackAt(track)});
    EXPECT_TRUE(NearColour(ArtCentre(), kYellow)) << "b.jpg is never tried";
    CloseHandle(lock);
}

TEST_F(AlbumArt, FolderWithoutPicturesAfterOneWithLeavesWhite)
{
    std::wstring with = AlbumFolder(L"with", {{L"folder.jpg", kRed}});
    std::wstring without = AlbumFolder(L"without", {});
    PlayTracks({TrackAt(with), TrackAt(without)});
    // Proves that the view did hold a picture, so that the white after HostNext means it was
    // cleared and not that nothing had been drawn yet.
    EXPECT_TRUE(NearColour(ArtCentre(), kRed));
    HostNext();
    PumpUntilIdle();
    EXPECT_EQ(ArtCentre(), kWhite);
}

TEST_F(AlbumArt, PictureKeepsItsAspectWithWhiteStrips)
{
    PlayTracks({TrackAt(AlbumFolder(L"wide", {{L"folder.png", kBlue}}, 200, 100))});
    HWND view = ArtViewWindow();
    RepaintNow(view);
    RECT client;
    GetClientRect(view, &client);
    int w = client.right, h = client.bottom;
    int drawnHeight = 100 * w / 200;
    int top = (h - drawnHeight) / 2;
    // The edge rows keep the picture's colour: the scaler does not blend them with the white around.
    EXPECT_EQ(ScreenPixel(view, w / 2, top - 1), kWhite);
    EXPECT_EQ(ScreenPixel(view, w / 2, top), kBlue);
    EXPECT_EQ(ScreenPixel(view, w / 2, top + drawnHeight - 1), kBlue);
    EXPECT_EQ(ScreenPixel(view, w / 2, top + drawnHeight), kWhite);
    EXPECT_EQ(ScreenPixel(view, 0, h / 2), kBlue) << "full width";
}

TEST_F(AlbumArt, ArchiveTrackUsesTheArchivesFolderAndFullPathForTheRecord)
{
    std::wstring track = AlbumFolder(L"archive", {{L"folder.jpg", kRed}});
    std::wstring folder = track.substr(0, track.find_last_of(L'\\'));
    std::wstring archive = folder + L"\\album.zip";
    // The archive is just the track file copied under a .zip name; the test needs its path, not
    // real archive contents.
    CopyFileW(track.c_str(), archive.c_str(), FALSE);
    // A track inside an archive is written as the archive's path, a slash and the inner name. The
    // folder search uses what lies before album.zip, while the record lookup must receive the
    // whole string.
    std::wstring archiveTrack = archive + L"/01.mp3";
    PlayTracks({TrackAt(archiveTrack)});
    EXPECT_TRUE(NearColour(ArtCentre(), kRed)) << "the folder beside the archive is searched";
    EXPECT_EQ(HostGetLog().lastLookupPath, archiveTrack);
}

TEST_F(AlbumArt, UrlTrackSearchesNoFolderAndAsksNoRecord)
{
    // A track with art goes first, so the white view at the end shows that the radio removed a
    // picture.
    PlayTracks({TrackAt(AlbumFolder(L"before-url", {{L"folder.jpg", kRed}}))});
    // Drops what the first track logged; the counts below are then the radio's alone.
    HostClearLog();
    HostTrack radio = TrackAt(L"http://radio.invalid/stream", 0);
    PlayTracks({radio});
    EXPECT_EQ(HostGetLog().streamLookups, 0);
    EXPECT_EQ(HostGetLog().textQueries[0], 1) << "the path is still asked for";
    EXPECT_EQ(ArtCentre(), kWhite);
    EXPECT_FALSE(IsWindowEnabled(BarTrackbar(0))) << "a stream without length cannot seek";
}

// Switches off all three art sources.
class AlbumArtSourcesOff : public AlbumArt {
protected:
    AlbumArtSourcesOff() { settings_ = "[setting]\r\nalbumartapic=0\r\nalbumartarchive=0\r\nalbumartfile=0\r\n"; }
};

TEST_F(AlbumArtSourcesOff, ViewStaysWhite)
{
    // The folder holds a picture that the tests above show to be found, so a white view here comes
    // from the settings.
    PlayTracks({TrackAt(AlbumFolder(L"sources-off", {{L"folder.jpg", kRed}}))});
    EXPECT_EQ(ArtCentre(), kWhite);
}

class AlbumArtCoverNamesOnly : public AlbumArt {
protected:
    AlbumArtCoverNamesOnly() { settings_ = "[setting]\r\nalbumartfileflag=4\r\n"; }
};

TEST_F(AlbumArtCoverNamesOnly, JpegSpellingSharesItsJpgNamesBit)
{
    PlayTracks(
        {TrackAt(AlbumFolder(L"cover-bit", {{L"folder.jpeg", kRed}, {L"a.jpeg", kBlue}, {L"cover.jpeg", kGreen}}))});
    EXPECT_TRUE(NearColour(ArtCentre(), kGreen)) << std::hex << ArtCentre();
}

class AlbumArtDebug : public AlbumArt {
protected:
    AlbumArtDebug() { settings_ = "[setting]\r\ndebug=1\r\n"; }
};

TEST_F(AlbumArtDebug, LabelsAFolderPictureAndNothingElse)
{
    PlayTracks({TrackAt(AlbumFolder(L"debug", {{L"folder.png", kBlue}}))});
    HWND view = ArtViewWindow();
    RepaintNow(view);
    // The whole 10 by 10 corner must be red, the mark of a picture from the folder. The picture is
    // blue so that both the square and the text stand out from it.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(ScreenPixel(view, x, y), kRed) << x << ", " << y;
    // Row 10 is the first one below the square, and row 30 lies well under the text.
    EXPECT_EQ(ScreenPixel(view, 4, 10), kBlue) << "the square is 10 by 10";
    EXPECT_EQ(ScreenPixel(view, 10, 30), kBlue) << "the text stays in its line";
    // The glyphs depend on the font, so one pixel that is not blue within x 10 to 39 and y 0 to 15
    // is enough.
    bool textDrawn = false;
    for (int y = 0; y < 16 && !textDrawn; ++y)
        for (int x = 10; x < 40 && !textDrawn; ++x) textDrawn = ScreenPixel(view, x, y) != kBlue;
    EXPECT_TRUE(textDrawn) << "\"file\" right of the square";

    // Without a picture there must be no label either: the area that held the square and the text
    // has to be white throughout.
    PlayTracks({TrackAt(AlbumFolder(L"debug-none", {}))});
    RepaintNow(view);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(ScreenPixel(view, x, y), kWhite) << x << ", " << y;
}

}  // namespace
