// The album art drawn as a picture viewer draws it: turned upright by the JPEG's
// EXIF orientation, averaged down when larger than the view, and with edges
// that keep their colour however far the picture is enlarged.
#include <windows.h>
#include <gdiplus.h>

#include <gtest/gtest.h>
#include <vector>

#include "art/area_average.h"
#include "art/art_fit.h"
#include "tests/e2e/e2e_support.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0), kLime = RGB(0, 255, 0), kBlue = RGB(0, 0, 255), kYellow = RGB(255, 255, 0);
const COLORREF kMidGrey = RGB(128, 128, 128);
// Averaging rounds to the nearest step; the scaler leaves a solid picture solid.
const int kRoundingTolerance = 1;

// A folder holding a copy of a picture fixture under pictureName and a track; answers the track's path.
std::wstring TrackBesideFixture(const wchar_t *fixture, const wchar_t *folderName, const wchar_t *pictureName)
{
    std::wstring folder = TempFolder(folderName);
    EXPECT_TRUE(CopyFileW(FixturePath(fixture).c_str(), (folder + L"\\" + pictureName).c_str(), FALSE))
        << "fixture missing";
    return WriteTrackFile(folder + L"\\01 track.mp3");
}

// A copy of a media fixture in a folder of its own.
std::wstring FixtureTrack(const wchar_t *fixture, const wchar_t *folderName)
{
    std::wstring track = TempFolder(folderName) + L"\\01.mp3";
    EXPECT_TRUE(CopyFileW(FixturePath(fixture).c_str(), track.c_str(), FALSE)) << "fixture missing";
    return track;
}

class PictureViewerPaint : public PluginCase {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FixturesFound());
        ASSERT_TRUE(LoadPlugin());
    }
    // The view after a repaint, and where a picture of width x height shows in it.
    ScreenImage ShownView(int width, int height, ArtPlacement *at)
    {
        HWND view = ArtViewWindow();
        RepaintNow(view);
        ScreenImage shown = CaptureClient(view);
        *at = FitPicture(shown.width, shown.height, width, height);
        return shown;
    }
};

TEST_F(PictureViewerPaint, SmallEmbeddedPictureEnlargedKeepsItsEdges)
{
    // A 16 x 16 lime PNG in an ID3v2.4 tag, drawn many times its size.
    PlayTracks({TrackAt(FixtureTrack(L"ffmpeg_id3v24_apic.mp3", L"viewer-edges"))});
    ArtPlacement at;
    ScreenImage shown = ShownView(16, 16, &at);
    ASSERT_GT(at.width, 16);
    for (int y = at.top; y < at.top + at.height; ++y)
        for (int x = at.left; x < at.left + at.width; ++x)
            ASSERT_TRUE(NearColour(shown.At(x, y), kLime, kRoundingTolerance))
                << x << ", " << y << ": " << std::hex << shown.At(x, y) << ", no edge fades to white";
    if (at.left > 0) {
        EXPECT_EQ(shown.At(at.left - 1, shown.height / 2), kWhite) << "nothing spills over the strip";
    }
}

TEST_F(PictureViewerPaint, PhonePhotoShowsTurnedByItsOrientation)
{
    // Stored 80 x 40: red, blue above lime, yellow; orientation 6 shows it 40 x 80
    // turned a quarter right: lime, red above yellow, blue.
    PlayTracks({TrackAt(TrackBesideFixture(L"exiftool_orientation_6.jpg", L"viewer-turned", L"folder.jpg"))});
    ArtPlacement at;
    ScreenImage shown = ShownView(40, 80, &at);
    ASSERT_LT(at.width, at.height) << "fitted by the turned size";
    const struct {
        int quarterX, quarterY;
        COLORREF colour;
    } quarters[] = {{1, 1, kLime}, {3, 1, kRed}, {1, 3, kYellow}, {3, 3, kBlue}};
    for (const auto &q : quarters) {
        COLORREF pixel = shown.At(at.left + at.width * q.quarterX / 4, at.top + at.height * q.quarterY / 4);
        EXPECT_TRUE(NearColour(pixel, q.colour)) << q.quarterX << ", " << q.quarterY << ": " << std::hex << pixel;
    }
}

TEST_F(PictureViewerPaint, FineCheckerboardBecomesEvenGrey)
{
    PlayTracks({TrackAt(TrackBesideFixture(L"pictures\\checkerboard_3000.png", L"viewer-checker", L"folder.png"))});
    ArtPlacement at;
    ScreenImage shown = ShownView(3000, 3000, &at);
    for (int y = at.top; y < at.top + at.height; ++y)
        for (int x = at.left; x < at.left + at.width; ++x)
            ASSERT_TRUE(NearColour(shown.At(x, y), kMidGrey, kRoundingTolerance))
                << x << ", " << y << ": " << std::hex << shown.At(x, y) << ", not sampled into noise";
}

// A picture larger than the view shows its exact area average, drawn one to one.
TEST_F(PictureViewerPaint, LargePictureShowsItsAreaAverage)
{
    const int kWidth = 700, kHeight = 500;
    // One-pixel red stripes over a gradient, so that every target pixel averages a different mix.
    std::vector<uint32_t> source(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            source[size_t(y) * kWidth + x] =
                0xFF000000u | (x % 2 ? 0xFF0000u : 0) | uint32_t(y * 255 / kHeight) << 8 | uint32_t(x * 255 / kWidth);
    std::wstring folder = TempFolder(L"viewer-average");
    Gdiplus::GpBitmap *bitmap = nullptr;
    using namespace Gdiplus::DllExports;
    ASSERT_EQ(GdipCreateBitmapFromScan0(kWidth, kHeight, kWidth * 4, PixelFormat32bppARGB,
                                        reinterpret_cast<BYTE *>(source.data()), &bitmap),
              Gdiplus::Ok);
    CLSID png;
    ASSERT_TRUE(FindEncoder(L"image/png", &png));
    ASSERT_EQ(GdipSaveImageToFile(bitmap, (folder + L"\\folder.png").c_str(), &png, nullptr), Gdiplus::Ok);
    GdipDisposeImage(bitmap);
    PlayTracks({TrackAt(WriteTrackFile(folder + L"\\01 track.mp3"))});

    ArtPlacement at;
    ScreenImage shown = ShownView(kWidth, kHeight, &at);
    ASSERT_LT(at.width, kWidth) << "larger than its place";
    std::vector<uint32_t> expected(size_t(at.width) * at.height);
    ASSERT_TRUE(
        AreaAverage(PixelRows{source.data(), kWidth, kHeight}, PixelRows{expected.data(), at.width, at.height}));
    for (int y = 0; y < at.height; ++y)
        for (int x = 0; x < at.width; ++x) {
            uint32_t argb = expected[size_t(y) * at.width + x];
            COLORREF want = RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
            ASSERT_TRUE(NearColour(shown.At(at.left + x, at.top + y), want, kRoundingTolerance))
                << x << ", " << y << ": " << std::hex << shown.At(at.left + x, at.top + y) << " for " << want;
        }
}

}  // namespace
