// The album-art view without its worker, as it runs when the worker cannot be
// started or take a request: it renders on the player's thread, from a picture
// held in a stream or one still to be found in a folder, and reports a picture
// that does not decode to the bar with that picture's generation.
#include "art/art_view.h"

#include <wchar.h>

#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "art/picture_names.h"
#include "common/art_pending_property.h"
#include "common/gdiplus_session.h"
#include "tests/support/screen.h"
#include "tests/unit/win32/fixture_files.h"

namespace {

const int kViewSide = 60;
const COLORREF kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255);

// A PNG header that reads well and no image data: GDI+ decodes nothing of it.
const char kHeaderOnlyPng[] = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x0A\0\0\0\x0A\x08\x06\0\0\0";

// The bar the view lives in: shown once for the process and never hidden, as
// hiding a shown window costs seconds under Xvfb.
HWND ShownBar()
{
    static HWND bar = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 2 * kViewSide,
                                      2 * kViewSide, nullptr, nullptr, nullptr, nullptr);
    return bar;
}

class ArtViewWithoutWorker : public testing::Test {
protected:
    void SetUp() override
    {
        gdiplus_.Start();
        frame_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, kViewSide, kViewSide, ShownBar(),
                                 nullptr, nullptr, nullptr);
        view_ = CreateArtView(frame_, nullptr, 0);
        ASSERT_NE(view_, nullptr);
        MoveWindow(view_, 0, 0, kViewSide, kViewSide, FALSE);
        RenderArtViewWithoutWorker(view_);
    }
    void TearDown() override
    {
        DestroyWindow(frame_);
        gdiplus_.End();
    }
    COLORREF ShownCentre()
    {
        // The paint asks for the rendering, which arrives at once and is painted before the queue is idle.
        RepaintNow(view_);
        return ScreenPixel(view_, kViewSide / 2, kViewSide / 2);
    }
    GdiplusSession gdiplus_;
    HWND frame_ = nullptr, view_ = nullptr;
};

TEST_F(ArtViewWithoutWorker, ShowsALargePictureItFindsInTheFolder)
{
    TempFolder folder;
    std::vector<uint8_t> bytes = Expected("ffmpeg_id3v23_apic.mp3.apic.bin");
    ASSERT_FALSE(bytes.empty());
    bytes.resize(kLargePictureFileBytes, 0);
    ASSERT_TRUE(WriteFileBytes(folder.path + L"folder.jpg", bytes));
    ArtPicture picture;
    std::wstring path = folder.path.substr(0, folder.path.size() - 1);
    wcscpy(picture.folderSearch.folder, path.c_str());
    picture.folderSearch.names = AllPictureNames();
    picture.source = kArtSourceFolder;

    EXPECT_NE(SetArtViewPicture(view_, std::move(picture)), 0u);
    COLORREF centre = ShownCentre();
    EXPECT_TRUE(NearColour(centre, kRed)) << std::hex << centre;
    EXPECT_EQ(GetPropW(view_, kArtPendingProperty), nullptr);
}

TEST_F(ArtViewWithoutWorker, ReportsAnUndecodablePictureWithItsGeneration)
{
    ArtPicture first, undecodable;
    first.stream = CopyIntoStream(kHeaderOnlyPng, sizeof kHeaderOnlyPng - 1);
    undecodable.stream = CopyIntoStream(kHeaderOnlyPng, sizeof kHeaderOnlyPng - 1);
    first.source = undecodable.source = kArtSourceFolder;
    unsigned before = SetArtViewPicture(view_, std::move(first));
    unsigned generation = SetArtViewPicture(view_, std::move(undecodable));
    EXPECT_NE(generation, before);

    // Each picture reports with its own generation, so that the bar can tell the stale report.
    std::vector<WPARAM> reported;
    MSG report = {};
    while (PeekMessageW(&report, ShownBar(), kArtPictureUndecodable, kArtPictureUndecodable, PM_REMOVE))
        reported.push_back(report.wParam);
    EXPECT_EQ(reported, (std::vector<WPARAM>{before, generation}));
    EXPECT_EQ(ShownCentre(), kWhite);
}

}  // namespace
